// The scan settings of a real Quellwarden.exe, opened from its "&Scan && Kill"
// button with a row selected, against real processes and the real list file.

#include "ProgramDriver.h"

#include "scan/ScanListCodec.h"

#include <gtest/gtest.h>

namespace {

constexpr int kScanSettings = 1006;
constexpr int kScanActive = 1147;
constexpr int kOffered = 1001;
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
        SendMessageA(offered, LB_SETCURSEL, 0, 0);
        SendMessageA(settings, WM_COMMAND, MAKEWPARAM(kOffered, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(offered));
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
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");
    WriteFileBytes(dir.File("Quellwarden.skl"), FileOf(AutoStartList(name, 3600)));

    Program program(dir);
    ASSERT_TRUE(WaitUntil([&] { return IndicatorShown(program); }, 5000));
    HWND settings = OpenSettingsWithRow(program, name);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(helper.IsRunning()) << "the next pass is an hour away";
    PostMessageA(settings, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(helper.WaitForExit(kKillEndsWithin)) << "closing with scanning on runs a pass";
    EXPECT_TRUE(IndicatorShown(program));
}

} // namespace
