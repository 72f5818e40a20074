// The main window of a real Quellwarden.exe, driven from outside.

#include "ProgramDriver.h"

#include "app/Appearance.h"
#include "app/ParametersKey.h"
#include "app/Settings.h"
#include "app/WindowPlacement.h"
#include "appearance/ExtSideBanner.h"
#include "platform/Gdi.h"
#include "process/ProcessNames.h"
#include "scan/ScanListCodec.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int kSplashTitle = 1024;
constexpr int kKill = 1000;
constexpr int kScanActive = 1147;

// Quellwarden.exe run from a test's own directory, past its splash.
class Program {
  public:
    Program(const TestDirectory& dir, const std::string& arguments = {})
        : process_(dir.CopyFromBin("Quellwarden.exe"), arguments) {
        // The splash closes at a click: no need to wait out its six seconds.
        if (HWND splash = WaitForWindowWithChild(process_.Id(), kSplashTitle, 10000))
            PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        main_ = WaitForMainWindow(process_.Id());
        EXPECT_NE(main_, nullptr) << "no main window";
    }
    ~Program() { Close(IDCANCEL); }

    HWND Main() const { return main_; }
    DWORD Id() const { return process_.Id(); }
    HWND Item(int id) const { return GetDlgItem(main_, id); }
    // Ends the window as Exit (IDOK) or Escape (IDCANCEL) would.
    bool Close(int command) {
        if (!process_.IsRunning())
            return true;
        PostMessageA(main_, WM_COMMAND, static_cast<WPARAM>(command), 0);
        return process_.WaitForExit(10000);
    }

  private:
    RunningProcess process_;
    HWND main_ = nullptr;
};

// The log is written right after the process ends: wait for the line itself.
bool LogGets(const TestDirectory& dir, const std::string& line) {
    return WaitUntil(
        [&] { return ReadFileBytes(dir.File("Quellwarden.log")).find(line) != std::string::npos; },
        5000);
}

std::optional<std::string> StoredWindowData() {
    std::string text;
    if (ReadString(HKEY_CURRENT_USER, ParametersKey, "WindowData", text) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

TEST(MainWindow, PlacementIsKeptOnExitOnlyAndAMaximisedWindowComesBackMaximised) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    {
        Program program(dir);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, ParametersKey, 0, KEY_READ, &key), ERROR_SUCCESS)
            << "the window makes its settings key";
        RegCloseKey(key);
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
    EXPECT_EQ(placement->normalPosition, (Rect{shown.left, shown.top, shown.right, shown.bottom}));

    // A window closed maximised comes back maximised. (Wine without a window
    // manager does not maximise a shown window on request, so the closing
    // side of this is left to the placement rules' own tests.)
    placement->flags = WindowPlacement::kRestoreToMaximized;
    WriteString(HKEY_CURRENT_USER, ParametersKey, "WindowData", REG_SZ,
                FormatWindowData(*placement));
    {
        Program program(dir);
        EXPECT_TRUE(WaitUntil([&] { return IsZoomed(program.Main()) != FALSE; }, 5000));
    }
}

TEST(MainWindow, OutOfRangeSettingsGiveTheDefaultsAndAFarPlacementLandsOnTheWorkArea) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    CreateBranch(HKEY_CURRENT_USER, ParametersKey);
    for (int i = 0; i < 7; ++i) // the seven appearance values, each at its extreme
        WriteDword(HKEY_CURRENT_USER, ParametersKey, kSettings[i].name, REG_DWORD, 0xFFFFFFFF);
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
        WriteString(HKEY_CURRENT_USER, ParametersKey, "WindowData", REG_SZ, stored);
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
        EXPECT_EQ(kept->normalPosition, (Rect{shown.left, shown.top, shown.right, shown.bottom}))
            << "Exit keeps where the window was seen";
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

    // Processes of the tests running beside this one may push the row out of sight.
    SendMessageA(program.Item(1018), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    ClickAt(CentreOf(grid.RowRect(row)));
    // The click waits behind the first paint, which fetches the shown rows'
    // icons: slow when the tests beside this one load the machine.
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Item(kKill)) != FALSE; }, 30000));
    PostMessageA(program.Item(kKill), BM_CLICK, 0, 0);

    ASSERT_TRUE(helper.WaitForExit(10000));
    EXPECT_TRUE(WaitUntil([&] { return grid.FindRow(1, name) < 0; }, 6000))
        << "refreshed two ticks later";
    EXPECT_FALSE(IsWindowEnabled(program.Item(kKill))) << "a refresh disables the button";
    EXPECT_TRUE(LogGets(dir, name + ": Kill Process using WM_CLOSE Message"));
}

TEST(MainWindow, ScanListWithAutoStartKillsAListedProcess) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    ScanList list;
    list.SetNames({ToUpperAscii(dir.HelperName("closer"))});
    list.frequency = 15;
    list.autoStart = 1;
    const auto bytes = EncodeScanList(list);
    WriteFileBytes(dir.File("Quellwarden.skl"), std::string(bytes.begin(), bytes.end()));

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
        DWORD value = 0;
        if (ReadDword(HKEY_CURRENT_USER, ParametersKey, kSettings[i].name, value) == ERROR_SUCCESS)
            stored[kSettings[i].name] = value;
    }
    return stored;
}

constexpr int kOptions = 1098;
constexpr int kTitleColour = 1036;
constexpr int kFontSize = 1046;
constexpr int kGrid = 1018;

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

// The pixels of a window of the program, as the screen shows them (its own surface
// belongs to its own process).
std::vector<COLORREF> ShownPixels(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    MemorySurface copy(place.right - place.left, place.bottom - place.top);
    BitBlt(copy.Dc(), 0, 0, copy.Width(), copy.Height(), WindowDc(nullptr).Dc(), place.left,
           place.top, SRCCOPY);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < copy.Height(); ++y)
        for (int x = 0; x < copy.Width(); ++x)
            pixels.push_back(copy.Pixel(x, y));
    return pixels;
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
            const auto pixels = ShownPixels(banner);
            return std::count(pixels.begin(), pixels.end(), kRed) > 20;
        },
        5000))
        << "the main window's banner title wears the new colour at once";
    EXPECT_EQ(SendMessageA(program.Item(kGrid), LVM_GETTEXTCOLOR, 0, 0), 0);
}

} // namespace
