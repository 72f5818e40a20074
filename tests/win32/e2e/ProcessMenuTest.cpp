// The grid's process menu of a real Quellwarden.exe, opened and used with real
// mouse and keyboard input.

#include "ProgramDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int kOffered = 1001;
constexpr int kScanNames = 1136;
constexpr int kPropertiesName = 1050;

// The program with a helper's row in its grid, on a desktop of its own: no window of
// the tests running beside takes its keys or lies under its clicks.
class ProcessMenuTest : public ::testing::Test {
  protected:
    ProcessMenuTest() : helper(dir.Helper("closer")), name(dir.HelperName("closer")) {
        helper.WaitForWindow();
    }
    // Runs script on the desktop's thread once the grid shows the helper's row.
    void OnRow(const std::function<void()>& script) {
        DesktopProgram program(dir);
        program.Run([&](HWND main) {
            mainWindow = main;
            GetWindowThreadProcessId(main, &programId);
            grid.emplace(GetDlgItem(main, kGrid));
            row = WaitForRow(*grid, name);
            ASSERT_GE(row, 0);
            script();
        });
    }
    // A real right click on the row, which selects it and opens its menu. The list is
    // live: a process that started or ended since the row was found moves the rows,
    // so a click that selected another row (whose menu may be refused) is made again.
    void OpenMenuOnRow() {
        const auto selected = [&] { return SelectedName(*grid); };
        HWND menu = nullptr;
        for (int attempt = 0; attempt < 5 && !menu; ++attempt) {
            row = grid->FindRow(1, name);
            ASSERT_GE(row, 0);
            const std::string before = selected();
            RightClickAt(CentreOf(grid->RowRect(row)));
            // The program may still be handing the last command to the shell.
            WaitUntil(
                [&] {
                    menu = WaitForPopupMenu(programId, 0);
                    const std::string now = selected();
                    return menu || (now != before && now != name);
                },
                15000);
            if (menu && selected() != name) {
                PressKeys({VK_ESCAPE}); // the other row's menu
                WaitUntil([&] { return !IsWindowVisible(menu); }, 5000);
                menu = nullptr;
            }
        }
        ASSERT_NE(menu, nullptr) << "the row's menu";
        // The menu opens with its corner at the pointer, and any mouse move over a menu
        // takes its selection (even one that changes nothing, as the system makes when a
        // window appears under the pointer): off the menu, the keys alone choose.
        const RECT shown = WindowRect(menu);
        SetCursorPos(std::max(0L, shown.left - 20), std::max(0L, shown.top - 20));
    }

    TestDirectory dir;
    RunningProcess helper;
    std::string name;
    HWND mainWindow = nullptr;
    DWORD programId = 0;
    std::optional<RemoteListView> grid;
    int row = -1;
};

TEST_F(ProcessMenuTest, RightClickAndArrowKeysReachAddToScanListWhichOffersThatName) {
    OnRow([&] {
        OpenMenuOnRow();
        HoldForScreenshot();
        // Process Properties, Google Search, View from ..., Add to Scan List.
        PressKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
        HWND settings = WaitForWindowWithChild(programId, kOffered, 10000);
        ASSERT_NE(settings, nullptr) << "Add to Scan List opens the scan settings";
        EXPECT_EQ(ListBoxItems(GetDlgItem(settings, kOffered)), std::vector<std::string>{name});
        EXPECT_TRUE(ListBoxItems(GetDlgItem(settings, kScanNames)).empty());

        PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(settings); }, 5000));
        EXPECT_TRUE(
            WaitUntil([&] { return FocusOf(mainWindow) == GetDlgItem(mainWindow, kGrid); }, 5000))
            << "the grid has the focus again";
        EXPECT_TRUE(helper.IsRunning());
    });
}

TEST_F(ProcessMenuTest, RightClickAndArrowKeysReachTheRowsProperties) {
    OnRow([&] {
        OpenMenuOnRow();
        PressKeys({VK_DOWN, VK_RETURN});
        HWND properties = WaitForWindowWithChild(programId, kPropertiesName, 10000);
        ASSERT_NE(properties, nullptr) << "Process Properties opens the properties";
        char shown[256] = {};
        // An edit's text is its own: asked for, not read from the window.
        SendMessageA(GetDlgItem(properties, kPropertiesName), WM_GETTEXT, sizeof shown,
                     reinterpret_cast<LPARAM>(shown));
        EXPECT_EQ(std::string(shown), name);
        PostMessageA(properties, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(properties); }, 5000));
    });
}

TEST_F(ProcessMenuTest, MenuKeyAndShiftF10OpenTheSelectedRowsMenu) {
    OnRow([&] {
        ClickAt(CentreOf(grid->RowRect(row)));

        const struct {
            WORD key;
            std::initializer_list<WORD> modifiers;
        } openers[] = {{VK_APPS, {}}, {VK_F10, {VK_SHIFT}}};
        for (const auto& opener : openers) {
            PressKeys({opener.key}, opener.modifiers);
            HWND menu = WaitForPopupMenu(programId, 5000);
            EXPECT_NE(menu, nullptr) << opener.key;
            PressKeys({VK_ESCAPE});
            EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }, 5000));
        }
        EXPECT_TRUE(IsWindow(mainWindow)) << "Escape closed only the menu";
    });
}

TEST(ProcessMenu, RightClickOnTwoSelectedRowsTellsOnceThatTheMenuIsForOneRow) {
    TestDirectory dir;
    RunningProcess first(dir.Helper("closer"));
    RunningProcess second(dir.Helper("silent"));
    first.WaitForWindow();
    DesktopProgram program(dir);
    program.Run([&](HWND main) {
        DWORD programId = 0;
        GetWindowThreadProcessId(main, &programId);
        HWND gridWindow = GetDlgItem(main, kGrid);
        RemoteListView grid(gridWindow);
        const std::string silentName = dir.HelperName("silent");
        ASSERT_GE(WaitForRow(grid, silentName), 0);
        ASSERT_TRUE(ClickRow(grid, dir.HelperName("closer")));
        Sleep(700); // not a double click
        ClickAt(CentreOf(grid.RowRect(grid.FindRow(1, silentName))), VK_CONTROL);
        ASSERT_TRUE(WaitUntil([&] { return ListViewSelectedCount(gridWindow) == 2; }, 30000));

        std::vector<std::string> texts;
        {
            MessageBoxAnswerer answerer("Quellwarden", IDOK, programId);
            RightClickAt(CentreOf(grid.RowRect(grid.FindRow(1, silentName))));
            WaitUntil([&] { return !answerer.Texts().empty(); }, 5000);
            Sleep(1500); // a silentName box would be up by now
            texts = answerer.Texts();
        }
        EXPECT_EQ(texts, std::vector<std::string>{
                             "DropDow Menu Not Available for Multiple Selection ..."});
        EXPECT_EQ(WaitForPopupMenu(programId, 500), nullptr);
    });
}

} // namespace

namespace {

TEST_F(ProcessMenuTest, WebLookUpsHandTheirAddressesToTheShellAndKillProcessKills) {
    const std::string base = name.substr(0, name.size() - 4); // closer_<tag>
    ShellRecorder shell(dir);

    const struct {
        int downs;
        std::string address;
    } items[] = {{2, "http://www.websearch.example/search?as_q=" + name},
                 {3, "http://www.fileinfo.example/fileinfo/" + base + "-exe"}};
    OnRow([&] {
        for (const auto& item : items) {
            OpenMenuOnRow();
            for (int i = 0; i < item.downs; ++i)
                PressKeys({VK_DOWN});
            PressKeys({VK_RETURN});
            EXPECT_TRUE(shell.Opened(item.address)) << shell.Recorded();
        }
        OpenMenuOnRow();
        PressKeys({VK_UP, VK_RETURN}); // the last item
        EXPECT_TRUE(helper.WaitForExit(kKillEndsWithin)) << "Kill Process";
    });
}

} // namespace
