// The main window of a real Quellwarden.exe, driven from outside.

#include "ProgramDriver.h"

#include "app/ParametersKey.h"
#include "app/WindowPlacement.h"
#include "process/ProcessNames.h"
#include "scan/ScanListCodec.h"

#include <gtest/gtest.h>

#include <commctrl.h>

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
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Item(kKill)) != FALSE; }, 10000));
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

} // namespace
