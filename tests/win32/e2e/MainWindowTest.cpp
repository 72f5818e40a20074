// The main window of a real Quellwarden.exe, driven from outside.

#include "ProgramDriver.h"

#include "app/Appearance.h"
#include "platform/Registry.h"
#include "res/ProductInfo.h"
#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "appearance/ExtSideBanner.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/WindowText.h"
#include "process/ProcessNames.h"
#include "scan/ScanListCodec.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int kProcessCount = 1019;
constexpr int kKill = 1000;
constexpr int kViewLog = 1021; // the button, and the viewer's text
constexpr int kLogFrame = 1048;
constexpr int kScanActive = 1147;
constexpr int kCriticalHeading = 1141;

// The log is written right after the process ends: wait for the line itself.
bool LogGets(const TestDirectory& dir, const std::string& line) {
    return WaitUntil(
        [&] { return ReadFileBytes(dir.File("Quellwarden.log")).find(line) != std::string::npos; },
        5000);
}

std::optional<std::string> StoredWindowData() {
    return RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read)
        .ReadString("WindowData");
}

TEST(MainWindow, PlacementIsKeptOnExitOnlyAndAMaximisedWindowComesBackMaximised) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    {
        Program program(dir);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, ParametersKey, 0, KEY_READ, &key), ERROR_SUCCESS)
            << "the window makes its settings key";
        UniqueRegistryKey(key).Reset();
        ASSERT_TRUE(program.Close(IDCANCEL));
    }
    EXPECT_FALSE(StoredWindowData()) << "Escape keeps no placement";
    RECT shown{};
    {
        Program program(dir);
        GetWindowRect(program.Main(), &shown);
        ASSERT_TRUE(program.Close(IDOK));
    }
    const auto stored = StoredWindowData();
    ASSERT_TRUE(stored) << "Exit keeps the placement";
    auto placement = ParseWindowData(*stored);
    ASSERT_TRUE(placement) << *stored;
    EXPECT_EQ(placement->flags, 0u);
    EXPECT_EQ(placement->normalPosition, FromRECT(shown));

    // A window closed maximised comes back maximised. (Wine without a window
    // manager does not maximise a shown window on request, so the closing
    // side of this is left to the placement rules' own tests.)
    placement->flags = WindowPlacement::kRestoreToMaximized;
    RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
        .WriteString("WindowData", FormatWindowData(*placement));
    {
        Program program(dir);
        EXPECT_TRUE(WaitUntil([&] { return IsZoomed(program.Main()) != FALSE; }, 5000));
        // The first show of the window must not undo it, nor anything later.
        Sleep(1500);
        EXPECT_TRUE(IsZoomed(program.Main())) << "still maximised a second later";
        ASSERT_TRUE(program.Close(IDOK));
    }
    placement = ParseWindowData(StoredWindowData().value_or(""));
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->flags, WindowPlacement::kRestoreToMaximized) << "closed maximised";
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
}

TEST(MainWindow, OutOfRangeSettingsGiveTheDefaultsAndAFarPlacementLandsOnTheWorkArea) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    CreateBranch(HKEY_CURRENT_USER, ParametersKey);
    for (int i = 0; i < 7; ++i) // the seven appearance values, each at its extreme
        RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
            .WriteDword(kSettings[i].name, 0xFFFFFFFF);
    const AppearanceSettings read = ReadAppearance();
    EXPECT_EQ(read.bannerTitleColour, 0x008B0000u);
    EXPECT_EQ(read.gridTextColour, 0u);
    EXPECT_EQ(read.bannerTextureNdx, 2u);
    EXPECT_EQ(read.gridTextureNdx, 10u);
    EXPECT_EQ(read.fontWeightIndex, 1u);
    EXPECT_EQ(read.fontSizeIndex, 1u);

    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    for (const char* stored : {
             "0,1,-2147483648,-2147483648,2147483647,2147483647,-2147483648,-2147483648,"
             "2147483647,2147483647",
             "0,1,-1,-1,-1,-1,-2147483648,-2147483648,-2147483648,-2147483648",
             "0,1,-1,-1,-1,-1,-32768,-32768,-32018,-32208",
             "0,1,-1,-1,-1,-1,90000,70000,90750,70560",
         }) {
        SCOPED_TRACE(stored);
        RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
            .WriteString("WindowData", stored);
        Program program(dir);
        RECT shown{};
        GetWindowRect(program.Main(), &shown);
        EXPECT_GE(shown.left, work.left);
        EXPECT_GE(shown.top, work.top);
        EXPECT_LE(shown.right, work.right);
        EXPECT_LE(shown.bottom, work.bottom);
        EXPECT_GT(shown.right - shown.left, 100);
        EXPECT_EQ(ListView_GetTextColor(program.Item(1018)), 0u) << "the default text colour";
        ASSERT_TRUE(program.Close(IDOK));
        const auto kept = ParseWindowData(StoredWindowData().value_or(""));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->normalPosition, FromRECT(shown)) << "Exit keeps where the window was seen";
    }
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
}

// "Automatic" (CLR_DEFAULT), as the options' OK stores it, is what the next start uses.
TEST(MainWindow, AutomaticColoursStoredByTheOptionsAreKeptAtTheNextStart) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    CreateBranch(HKEY_CURRENT_USER, ParametersKey);
    WriteAppearance({CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, 2, 10, 1, 1});
    EXPECT_EQ(ReadAppearance(),
              (AppearanceSettings{CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, 2, 10, 1, 1}));
    {
        Program program(dir);
        EXPECT_EQ(ListView_GetTextColor(program.Item(1018)), CLR_DEFAULT);
        ASSERT_TRUE(program.Close(IDOK));
    }
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
}

TEST(MainWindow, ClickedRowIsKilledAndTheGridRefreshes) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");

    Program program(dir);
    RemoteListView grid(program.Item(1018));
    ASSERT_TRUE(WaitUntil([&] { return grid.FindRow(1, name) >= 0; }, 10000))
        << "the first tick fills the grid";
    const int row = grid.FindRow(1, name);
    EXPECT_EQ(grid.Cell(row, 2), std::to_string(helper.Id()));
    EXPECT_EQ(grid.Cell(row, 5), "1");
    EXPECT_EQ(grid.Cell(row, 3).rfind("C:\\qwtest\\", 0), 0u) << grid.Cell(row, 3);
    EXPECT_FALSE(IsWindowEnabled(program.Item(kKill))) << "nothing clicked yet";

    ASSERT_TRUE(ClickRow(grid, name));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Item(kKill)) != FALSE; }, 30000));
    PostMessageA(program.Item(kKill), BM_CLICK, 0, 0);

    ASSERT_TRUE(helper.WaitForExit(kKillEndsWithin));
    EXPECT_TRUE(WaitUntil([&] { return grid.FindRow(1, name) < 0; }, 15000))
        << "refreshed two ticks later";
    EXPECT_FALSE(IsWindowEnabled(program.Item(kKill))) << "a refresh disables the button";
    EXPECT_TRUE(LogGets(dir, name + ": Kill Process using WM_CLOSE Message"));
}

// A scan list beside the program that names one process and starts at once,
// with the shortest interval.
void WriteScanList(const TestDirectory& dir, const std::string& name) {
    ScanList list;
    list.SetNames({ToUpperAscii(name)});
    list.frequency = 15;
    list.autoStart = 1;
    const auto bytes = EncodeScanList(list);
    WriteFileBytes(dir.File("Quellwarden.skl"), std::string(bytes.begin(), bytes.end()));
}

TEST(MainWindow, ScanListWithAutoStartKillsAListedProcess) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    WriteScanList(dir, dir.HelperName("closer"));

    Program program(dir);
    EXPECT_TRUE(
        WaitUntil([&] { return IsWindowVisible(program.Item(kScanActive)) != FALSE; }, 5000));
    EXPECT_TRUE(helper.WaitForExit((15 + 5 + 5) * 1000)) << "killed at the first pass";
    EXPECT_TRUE(LogGets(dir, ToUpperAscii(dir.HelperName("closer")) +
                                 ": Kill Process using WM_CLOSE Message"))
        << ReadFileBytes(dir.File("Quellwarden.log"));
}

// The appearance values the registry holds, by name; missing ones left out.
std::map<std::string, DWORD> StoredAppearance() {
    std::map<std::string, DWORD> stored;
    for (size_t i = 0; i <= static_cast<size_t>(Setting::GridTextFontSize); ++i) {
        if (const auto value = RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read)
                                   .ReadDword(kSettings[i].name))
            stored[kSettings[i].name] = *value;
    }
    return stored;
}

constexpr int kOptions = 1098;
constexpr int kTitleColour = 1036;
constexpr int kFontSize = 1046;

// Opens the options dialog as a click on "Options" does; null when it did not show.
HWND OpenOptions(const Program& program) {
    PostMessageA(program.Main(), WM_COMMAND, MAKEWPARAM(kOptions, BN_CLICKED),
                 reinterpret_cast<LPARAM>(program.Item(kOptions)));
    return WaitForWindowWithChild(program.Id(), 1035, 10000);
}

// Picks "Small" in the font size combo, as the keyboard would.
void PickSmallFont(HWND options) {
    HWND combo = GetDlgItem(options, kFontSize);
    SendMessageA(combo, CB_SETCURSEL, 3, 0);
    SendMessageA(options, WM_COMMAND, MAKEWPARAM(kFontSize, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
}

TEST(MainWindow, OptionsStoreAllSevenValuesOnOkNoneOnCancelAndRestyleTheWindow) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    Program program(dir);

    HWND options = OpenOptions(program);
    ASSERT_NE(options, nullptr);
    PickSmallFont(options);
    PostMessageA(options, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }, 10000));
    EXPECT_TRUE(StoredAppearance().empty()) << "Cancel stores nothing";

    options = OpenOptions(program);
    ASSERT_NE(options, nullptr);
    PostMessageA(options, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }, 10000));
    EXPECT_EQ(StoredAppearance(), (std::map<std::string, DWORD>{{"BannerTitleColour", 0x008B0000},
                                                                {"BannerSubTitleColour", 0},
                                                                {"GridTextColour", 0},
                                                                {"BannerTextureNdx", 2},
                                                                {"GridTextureNdx", 10},
                                                                {"GridTextFontWeight", 1},
                                                                {"GridTextFontSize", 1}}))
        << "OK stores all seven, changed or not";

    // A title colour from the popup, with the keys: from "Dark blue" (5) to "Red" (16).
    options = OpenOptions(program);
    ASSERT_NE(options, nullptr);
    PickSmallFont(options);
    PostMessageA(GetDlgItem(options, kTitleColour), BM_CLICK, 0, 0);
    HWND popup = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (popup = FindWindowA("QuellwardenColourPopup", nullptr)) != nullptr; },
        10000));
    for (WPARAM key : {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT})
        PostMessageA(popup, WM_KEYDOWN, key, 0);
    PostMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(popup); }, 10000));
    PostMessageA(options, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(options); }, 10000));
    constexpr COLORREF kRed = 0x000000FF;
    const auto stored = StoredAppearance();
    EXPECT_EQ(stored.at("BannerTitleColour"), kRed);
    EXPECT_EQ(stored.at("GridTextFontSize"), 3u);

    HWND banner = GetDlgItem(program.Main(), kBannerControlId);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto pixels = ScreenPixels(banner);
            return std::count(pixels.begin(), pixels.end(), kRed) > 20;
        },
        5000))
        << "the main window's banner title wears the new colour at once";
    EXPECT_EQ(SendMessageA(program.Item(kGrid), LVM_GETTEXTCOLOR, 0, 0), 0);
}

// The program's cursor: its handle tells cursors apart, although it means nothing here.
HCURSOR ShownCursor() {
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    GetCursorInfo(&cursor);
    return cursor.hCursor;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Real input goes to a program of a desktop of its own, where no window of the tests
// running beside covers it or takes the keyboard.
TEST(MainWindow, KeysReachTheGridAfterAKillAndDeleteKillsWhatTheKeyboardSelected) {
    TestDirectory dir;
    RunningProcess first(dir.Helper("closer"));
    RunningProcess second(dir.Helper("silent"));
    first.WaitForWindow();
    const std::string firstName = dir.HelperName("closer");
    const std::string secondName = dir.HelperName("silent");

    DesktopProgram program(dir);
    program.Run([&](HWND main) {
        const auto item = [&](int id) { return GetDlgItem(main, id); };
        HWND gridWindow = item(kGrid);
        RemoteListView grid(gridWindow);
        ASSERT_GE(WaitForRow(grid, firstName), 0);
        ASSERT_TRUE(ClickRow(grid, firstName));
        // The click waits behind the first paint, which fetches the shown rows'
        // icons: slow when the tests beside this one load the machine.
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(item(kKill)) != FALSE; }, 30000));
        // A window of the tests running beside may lie over the button for a moment: the
        // click is made again until the kill has started (input during a kill is dropped).
        bool started = false;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            ClickAt(CentreOf(WindowRect(item(kKill))));
            started = LogGets(dir, firstName + ": Start Killing Process");
        }
        ASSERT_TRUE(started) << "Kill Process took the click";
        ASSERT_TRUE(first.WaitForExit(kKillEndsWithin));
        ASSERT_TRUE(WaitUntil([&] { return grid.FindRow(1, firstName) < 0; }, 15000));
        EXPECT_EQ(FocusOf(main), gridWindow) << "the disabled Kill button gave the focus up";

        // A selection made with the keyboard enables Kill as a click would, and Delete kills it.
        const int target = grid.FindRow(1, secondName);
        ASSERT_GE(target, 0);
        PressKey(VK_HOME);
        for (int i = 0; i < target; ++i)
            PressKey(VK_DOWN);
        ASSERT_TRUE(WaitUntil([&] { return SelectedRow(gridWindow) == target; }, 5000))
            << "the arrows select its row";
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(item(kKill)) != FALSE; }, 5000));
        PressKey(VK_DELETE);
        EXPECT_TRUE(second.WaitForExit(kKillEndsWithin)) << "Delete kills the selection";
        EXPECT_TRUE(LogGets(dir, secondName + ": Start Killing Process"));

        // F5 refreshes wherever the focus is: a program started since shows at once.
        ASSERT_TRUE(WaitUntil([&] { return grid.FindRow(1, secondName) < 0; }, 15000));
        RunningProcess third(dir.Helper("stubborn"));
        third.WaitForWindow();
        PostMessageA(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item(IDOK)), TRUE);
        ASSERT_TRUE(WaitUntil([&] { return FocusOf(main) == item(IDOK); }, 5000));
        PressKey(VK_F5);
        EXPECT_TRUE(
            WaitUntil([&] { return grid.FindRow(1, dir.HelperName("stubborn")) >= 0; }, 10000));
    });
}

TEST(MainWindow, AKillWaitsUnderTheWaitCursorAndIsNotStartedTwice) {
    TestDirectory dir;
    RunningProcess stubborn(dir.Helper("stubborn"));
    stubborn.WaitForWindow();
    const std::string name = dir.HelperName("stubborn");

    DesktopProgram program(dir);
    program.Run([&](HWND main) {
        HWND kill = GetDlgItem(main, kKill);
        RemoteListView grid(GetDlgItem(main, kGrid));
        const int row = WaitForRow(grid, name);
        ASSERT_GE(row, 0);
        const POINT rowPoint = CentreOf(grid.RowRect(row));
        ClickAt(rowPoint);
        // As above: the click may wait behind the first paint on a loaded machine.
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(kill) != FALSE; }, 30000));
        const HCURSOR idle = ShownCursor();
        ClickAt(CentreOf(WindowRect(kill)));
        ASSERT_TRUE(LogGets(dir, name + ": Start Killing Process"));

        // Five seconds of grace before the force, while the user clicks on.
        EXPECT_NE(ShownCursor(), idle) << "the wait cursor";
        ClickAt(rowPoint);
        ClickAt(CentreOf(WindowRect(kill)));
        PressKey(VK_DELETE);
        ASSERT_TRUE(stubborn.WaitForExit(kKillEndsWithin));
        EXPECT_TRUE(WaitUntil([&] { return ShownCursor() == idle; }, 10000))
            << "the cursor of before";
        EXPECT_EQ(
            Count(ReadFileBytes(dir.File("Quellwarden.log")), name + ": Start Killing Process"), 1)
            << ReadFileBytes(dir.File("Quellwarden.log"));
    });
}

TEST(MainWindow, EveryColumnIsAtLeastAsWideAsItsTitleInTheLargestBoldestFont) {
    TestDirectory dir;
    const RegistryKey settings(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write);
    settings.WriteDword("GridTextFontWeight", 4);
    settings.WriteDword("GridTextFontSize", 3);
    Program program(dir);
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    HWND gridWindow = program.Item(kGrid);
    RemoteListView grid(gridWindow);
    // The count is written once the refresh has sized the columns.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return WindowText(program.Item(kProcessCount)) ==
                   "Number of Processes: " + std::to_string(grid.RowCount());
        },
        10000));

    // The grid's font as the window makes it: the dialog's, 1.8 times as high, weight 800.
    HWND header = reinterpret_cast<HWND>(SendMessageA(gridWindow, LVM_GETHEADER, 0, 0));
    LOGFONTA described{};
    WindowDc screen(nullptr);
    described.lfHeight = -MulDiv(8, GetDeviceCaps(screen.Dc(), LOGPIXELSY), 72) * 18 / 10;
    described.lfWeight = 800;
    lstrcpyA(described.lfFaceName, "MS Sans Serif");
    UniqueFont font(CreateFontIndirectA(&described));
    SelectionScope selected(screen.Dc(), font.Get());
    const int margins = 2 * static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    const char* titles[] = {"Icon", "Process Name", "Process Id",
                            "Path", "Handle Count", "Thread Count"};
    for (int column = 0; column < 6; ++column) {
        SIZE title{};
        GetTextExtentPoint32A(screen.Dc(), titles[column], lstrlenA(titles[column]), &title);
        EXPECT_GE(SendMessageA(gridWindow, LVM_GETCOLUMNWIDTH, column, 0), title.cx + margins)
            << titles[column];
    }
}

TEST(MainWindow, BanneredWindowsShrinkNoFurtherThanTheyOpenAndTheViewerShowsItsNewestLines) {
    TestDirectory dir;
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    WriteFileBytes(dir.File("Quellwarden.log"), lines);
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey); // opens at its first size, centred
    Program program(dir);
    RECT openedAt;
    GetWindowRect(program.Main(), &openedAt);
    SetWindowPos(program.Main(), nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT shrunk;
    GetWindowRect(program.Main(), &shrunk);
    EXPECT_EQ(shrunk.right - shrunk.left, openedAt.right - openedAt.left)
        << "no smaller than opened";
    EXPECT_EQ(shrunk.bottom - shrunk.top, openedAt.bottom - openedAt.top);

    PostMessageA(program.Item(kViewLog), BM_CLICK, 0, 0);
    HWND viewer = WaitForWindowWithChild(program.Id(), kLogFrame, 10000);
    ASSERT_NE(viewer, nullptr);
    HWND text = GetDlgItem(viewer, kViewLog);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(viewer) == text; }, 5000))
        << "the text has the focus";
    // Sent, not asked of the system: that gives only the title of another program's window.
    const auto length = static_cast<int>(SendMessageA(text, WM_GETTEXTLENGTH, 0, 0));
    ASSERT_GT(length, 0);
    const auto selection = static_cast<DWORD>(SendMessageA(text, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(selection), length) << "the caret stands at the end";
    EXPECT_EQ(HIWORD(selection), length) << "nothing selected";
    const auto lastLine = SendMessageA(text, EM_GETLINECOUNT, 0, 0) - 1;
    EXPECT_GT(SendMessageA(text, EM_GETFIRSTVISIBLELINE, 0, 0), lastLine - 30)
        << "scrolled to the newest lines";

    RECT viewerOpenedAt;
    GetWindowRect(viewer, &viewerOpenedAt);
    SetWindowPos(viewer, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT viewerShrunk;
    GetWindowRect(viewer, &viewerShrunk);
    EXPECT_EQ(viewerShrunk.bottom - viewerShrunk.top, viewerOpenedAt.bottom - viewerOpenedAt.top)
        << "the banner's height counts in the smallest size";
    PostMessageA(viewer, WM_COMMAND, IDOK, 0);
}

TEST(MainWindow, NoScanPassRunsWhileAManualKillWaitsForItsAnswer) {
    TestDirectory dir;
    // A program with a critical process's name: its kill asks first, in a dialog of its own.
    RunningProcess critical(dir.CopyFromBin("qw_closer.exe", "lsass.exe"));
    critical.WaitForWindow();
    WriteScanList(dir, dir.HelperName("closer"));

    Program program(dir);
    ASSERT_TRUE(
        WaitUntil([&] { return IsWindowVisible(program.Item(kScanActive)) != FALSE; }, 5000));
    RemoteListView grid(program.Item(kGrid));
    const int row = WaitForRow(grid, "lsass.exe");
    ASSERT_GE(row, 0);
    grid.Select(row);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Item(kKill)) != FALSE; }, 5000));
    PostMessageA(program.Item(kKill), BM_CLICK, 0, 0);
    HWND warning = WaitForWindowWithChild(program.Id(), kCriticalHeading, 10000);
    ASSERT_NE(warning, nullptr);

    // Listed only now, past the first pass: the next was due 15 seconds after it, and the
    // question is still open.
    RunningProcess listed(dir.Helper("closer"));
    listed.WaitForWindow();
    EXPECT_FALSE(listed.WaitForExit(20000)) << "a scan pass ran inside the kill";
    EXPECT_TRUE(critical.IsRunning());
    PostMessageA(warning, WM_COMMAND, IDCANCEL, 0);
}

} // namespace
