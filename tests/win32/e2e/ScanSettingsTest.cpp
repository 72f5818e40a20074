// The scan settings of a real Quellwarden.exe, opened from its "&Scan && Kill"
// button or its process menu with a row selected, and its scanning from the start,
// against real processes and the real list file.

#include "ProgramDriver.h"

#include "platform/AnsiText.h"
#include "platform/Dialog.h"
#include "platform/WindowText.h"
#include "scan/ScanListCodec.h"
#include "scan/ScanListRules.h"

#include <gtest/gtest.h>

namespace {

constexpr int kScanSettings = 1006;
constexpr int kRefresh = 1004;
constexpr int kProcessCount = 1019;
constexpr int kScanActive = 1147;
constexpr int kAddToScanList = 32791; // the process menu's command
constexpr int kOffered = 1001;
constexpr int kScanNames = 1136;
constexpr int kAdd = 1144;
constexpr int kFrequency = 1133;
constexpr int kAutoStart = 1090;
constexpr int kSave = 1132;

std::string FileOf(const ScanList& list) {
    const auto bytes = EncodeScanList(list);
    return std::string(bytes.begin(), bytes.end());
}

// Selects the row of name and opens the settings with it; the settings' window.
HWND OpenSettingsWithRow(const Program& program, const std::string& name) {
    RemoteListView grid(program.Item(kGrid));
    WaitUntil([&] { return grid.FindRow(1, name) >= 0; }, 10000);
    if (!ClickRow(grid, name))
        return nullptr;
    PostMessageA(program.Item(kScanSettings), BM_CLICK, 0, 0);
    return WaitForWindowWithChild(program.Id(), kOffered, 10000);
}

// A list of the one name that scans from the start.
ScanList AutoStartList(const std::string& name, int32_t frequency) {
    ScanList list;
    list.SetNames({name});
    list.frequency = frequency;
    list.autoStart = 1;
    return list;
}

bool IndicatorShown(const Program& program) {
    return IsWindowVisible(program.Item(kScanActive)) != FALSE;
}

// The first tick has filled the grid: the count shows a number. Read from the window
// itself, this does not wait for the tick to end.
bool FirstTickCame(const Program& program) {
    return WindowText(program.Item(kProcessCount)).find_first_of("0123456789") != std::string::npos;
}

// The first tick and all it does are over.
bool WaitForFirstTickDone(const Program& program) {
    DWORD_PTR answer = 0;
    return WaitUntil([&] { return FirstTickCame(program); }, 30000) &&
           SendMessageTimeoutA(program.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer) != 0;
}

// Selects an offered name as a click on it does.
void SelectOffered(HWND settings, int item) {
    HWND offered = GetDlgItem(settings, kOffered);
    SendMessageA(offered, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageA(settings, WM_COMMAND, MAKEWPARAM(kOffered, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(offered));
}

TEST(ScanSettings, SavedListIsScannedAtTheNextStartWhileCancelKeepsTheRunningOne) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");
    const ScanList expected = AutoStartList(name, 15);
    {
        Program program(dir);
        HWND settings = OpenSettingsWithRow(program, name);
        ASSERT_NE(settings, nullptr);
        HWND offered = GetDlgItem(settings, kOffered);
        EXPECT_EQ(ListBoxItems(offered), std::vector<std::string>{name});
        EXPECT_TRUE(WaitUntil([&] { return FocusOf(settings) == offered; }, 5000))
            << "the keys start on the offered names";
        SelectOffered(settings, 0);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(settings, kAdd)); }, 5000));
        PostMessageA(GetDlgItem(settings, kAdd), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(settings, kFrequency), CB_SETCURSEL, 0, 0); // 15 seconds
        PostMessageA(GetDlgItem(settings, kAutoStart), BM_CLICK, 0, 0);
        HoldForScreenshot();
        PostMessageA(GetDlgItem(settings, kSave), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitUntil(
            [&] { return ReadFileBytes(dir.File("Quellwarden.skl")) == FileOf(expected); }, 5000));
        PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }, 5000));

        Sleep(2000);
        EXPECT_FALSE(IndicatorShown(program)) << "cancelled: scanning stays off";
        EXPECT_TRUE(helper.IsRunning());
    }
    Program next(dir);
    EXPECT_TRUE(WaitUntil([&] { return IndicatorShown(next); }, 5000));
    EXPECT_TRUE(helper.WaitForExit((15 + 5 + 5) * 1000)) << "the saved list is scanned";
}

TEST(ScanSettings, OkWithScanningOnRunsAPassAtOnce) {
    TestDirectory dir;
    const std::string name = dir.HelperName("closer");
    WriteFileBytes(dir.File("Quellwarden.skl"), FileOf(AutoStartList(name, 3600)));

    Program program(dir);
    ASSERT_TRUE(WaitUntil([&] { return IndicatorShown(program); }, 5000));
    // Started past the first pass, which found nothing: the next is an hour away.
    ASSERT_TRUE(WaitForFirstTickDone(program));
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    PostMessageA(program.Item(kRefresh), BM_CLICK, 0, 0);
    HWND settings = OpenSettingsWithRow(program, name);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(helper.IsRunning()) << "the next pass is an hour away";
    PostMessageA(settings, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(helper.WaitForExit(kKillEndsWithin)) << "closing with scanning on runs a pass";
    EXPECT_TRUE(IndicatorShown(program));
}

TEST(ScanSettings, AutoStartWithAnHourBetweenPassesKillsAListedRunningProgramAtTheFirstTick) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");
    WriteFileBytes(dir.File("Quellwarden.skl"), FileOf(AutoStartList(name, 3600)));

    Program program(dir);
    ASSERT_TRUE(WaitUntil([&] { return FirstTickCame(program); }, 30000));
    const ULONGLONG firstTick = GetTickCount64();
    ASSERT_TRUE(helper.WaitForExit(kKillEndsWithin)) << "not left alone for an hour";
    EXPECT_LE(GetTickCount64() - firstTick, 3000u) << "killed at the first tick";
    const std::string log = ReadFileBytes(dir.File("Quellwarden.log"));
    EXPECT_NE(log.find(": Start Killing Process"), std::string::npos) << log;
    EXPECT_TRUE(IndicatorShown(program));
}

TEST(ScanSettings, AddToScanListOffersTheRowsNameSelectedAndRefusesOneTheCodePageCannotHold) {
    TestDirectory dir;
    const std::u16string nihon = dir.HelperName(u"\u65E5\u672C");
    RunningProcess helper(dir.CopyFromBin("qw_closer.exe", nihon));
    helper.WaitForWindow();
    const std::string shown = ToAnsi(nihon);
    ASSERT_EQ(shown.substr(0, 3), "??_") << "a western code page";

    Program program(dir);
    RemoteListView grid(program.Item(kGrid));
    const int row = WaitForRow(grid, shown);
    ASSERT_GE(row, 0);
    grid.Select(row);
    PostMessageA(program.Main(), WM_COMMAND, kAddToScanList, 0);
    HWND settings = WaitForWindowWithChild(program.Id(), kOffered, 10000);
    ASSERT_NE(settings, nullptr);
    HWND offered = GetDlgItem(settings, kOffered);
    EXPECT_EQ(ListBoxItems(offered), std::vector<std::string>{shown});
    EXPECT_EQ(SendMessageA(offered, LB_GETCURSEL, 0, 0), 0) << "offered selected";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(settings, kAdd))) << "one press adds it";

    std::vector<std::string> told;
    {
        MessageBoxAnswerer answerer("Quellwarden", IDOK, program.Id());
        PostMessageA(GetDlgItem(settings, kAdd), BM_CLICK, 0, 0);
        WaitUntil([&] { return !answerer.Texts().empty(); }, 10000);
        told = answerer.Texts();
    }
    EXPECT_EQ(told, std::vector<std::string>{RefusalMessage(AddRefusal::BeyondCodePage)});
    EXPECT_TRUE(ListBoxItems(GetDlgItem(settings, kScanNames)).empty()) << "no dead entry";
    EXPECT_EQ(ListBoxItems(offered), std::vector<std::string>{shown});
    PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(settings); }, 5000));
}

TEST(ScanSettings, ASaveWhileAnotherProgramHoldsTheFileKeepsTheOldListWhole) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");
    const std::string path = dir.File("Quellwarden.skl");
    ScanList old;
    old.SetNames({"old.exe"});
    WriteFileBytes(path, FileOf(old));
    ScanList both;
    both.SetNames({name, "old.exe"});

    Program program(dir);
    HWND settings = OpenSettingsWithRow(program, name);
    ASSERT_NE(settings, nullptr);
    SelectOffered(settings, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(settings, kAdd)); }, 5000));
    PostMessageA(GetDlgItem(settings, kAdd), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil(
        [&] { return ListBoxItems(GetDlgItem(settings, kScanNames)).size() == 2; }, 5000));

    std::vector<std::string> told;
    {
        // Another program reads the file and lets others only read it meanwhile.
        UniqueFile held(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(held);
        MessageBoxAnswerer answerer("Quellwarden", IDOK, program.Id());
        PostMessageA(GetDlgItem(settings, kSave), BM_CLICK, 0, 0);
        WaitUntil([&] { return !answerer.Texts().empty(); }, 10000);
        told = answerer.Texts();
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(path + ": ", 0), 0u) << told[0];
    EXPECT_EQ(ReadFileBytes(path), FileOf(old)) << "the old list, byte for byte";
    EXPECT_EQ(GetFileAttributesA((path + ".new").c_str()), INVALID_FILE_ATTRIBUTES);

    PostMessageA(GetDlgItem(settings, kSave), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(path) == FileOf(both); }, 5000))
        << "saved once the file is free";
    PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(settings); }, 5000));
}

} // namespace
