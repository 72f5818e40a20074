// The grid's process menu of a real Quellwarden.exe, opened and used with real
// mouse and keyboard input.

#include "ProgramDriver.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kOffered = 1001;
constexpr int kScanNames = 1136;
constexpr int kPropertiesName = 1050;

// The program with a helper's row in its grid.
class ProcessMenuTest : public ::testing::Test {
  protected:
    ProcessMenuTest() : helper(dir.Helper("closer")), name(dir.HelperName("closer")) {
        helper.WaitForWindow();
    }
    void SetUp() override {
        program.emplace(dir);
        grid.emplace(program->Item(kGrid));
        row = WaitForRow(*grid, name);
        ASSERT_GE(row, 0);
    }
    // A real right click on the row, which selects it and opens its menu.
    void OpenMenuOnRow() {
        RightClickAt(CentreOf(grid->RowRect(row)));
        // The program may still be handing the last command to the shell.
        ASSERT_NE(WaitForPopupMenu(program->Id(), 15000), nullptr);
    }

    TestDirectory dir;
    RunningProcess helper;
    std::string name;
    std::optional<Program> program;
    std::optional<RemoteListView> grid;
    int row = -1;
};

TEST_F(ProcessMenuTest, RightClickAndArrowKeysReachAddToScanListWhichOffersThatName) {
    OpenMenuOnRow();
    HoldForScreenshot();
    // Process Properties, Google Search, View from ..., Add to Scan List.
    PressKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    HWND settings = WaitForWindowWithChild(program->Id(), kOffered, 10000);
    ASSERT_NE(settings, nullptr) << "Add to Scan List opens the scan settings";
    EXPECT_EQ(ListBoxItems(GetDlgItem(settings, kOffered)), std::vector<std::string>{name});
    EXPECT_TRUE(ListBoxItems(GetDlgItem(settings, kScanNames)).empty());

    PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(settings); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(program->Main()) == program->Item(kGrid); }, 5000))
        << "the grid has the focus again";
    EXPECT_TRUE(helper.IsRunning());
}

TEST_F(ProcessMenuTest, RightClickAndArrowKeysReachTheRowsProperties) {
    OpenMenuOnRow();
    PressKeys({VK_DOWN, VK_RETURN});
    HWND properties = WaitForWindowWithChild(program->Id(), kPropertiesName, 10000);
    ASSERT_NE(properties, nullptr) << "Process Properties opens the properties";
    char shown[256] = {};
    // An edit's text is its own: asked for, not read from the window.
    SendMessageA(GetDlgItem(properties, kPropertiesName), WM_GETTEXT, sizeof shown,
                 reinterpret_cast<LPARAM>(shown));
    EXPECT_EQ(std::string(shown), name);
    PostMessageA(properties, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(properties); }, 5000));
}

TEST_F(ProcessMenuTest, MenuKeyAndShiftF10OpenTheSelectedRowsMenu) {
    ClickAt(CentreOf(grid->RowRect(row)));

    const struct {
        WORD key;
        std::initializer_list<WORD> modifiers;
    } openers[] = {{VK_APPS, {}}, {VK_F10, {VK_SHIFT}}};
    for (const auto& opener : openers) {
        PressKeys({opener.key}, opener.modifiers);
        HWND menu = WaitForPopupMenu(program->Id(), 5000);
        EXPECT_NE(menu, nullptr) << opener.key;
        PressKeys({VK_ESCAPE});
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); }, 5000));
    }
    EXPECT_TRUE(IsWindow(program->Main())) << "Escape closed only the menu";
}

TEST(ProcessMenu, RightClickOnTwoSelectedRowsTellsOnceThatTheMenuIsForOneRow) {
    TestDirectory dir;
    RunningProcess first(dir.Helper("closer"));
    RunningProcess second(dir.Helper("silent"));
    first.WaitForWindow();
    Program program(dir);
    RemoteListView grid(program.Item(kGrid));
    const int a = WaitForRow(grid, dir.HelperName("closer"));
    const int b = WaitForRow(grid, dir.HelperName("silent"));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ClickAt(CentreOf(grid.RowRect(a)));
    Sleep(700); // not a double click
    ClickAt(CentreOf(grid.RowRect(b)), VK_CONTROL);
    ASSERT_TRUE(WaitUntil([&] { return ListViewSelectedCount(program.Item(kGrid)) == 2; }, 5000));

    std::vector<std::string> texts;
    {
        MessageBoxAnswerer answerer("Quellwarden", IDOK, program.Id());
        RightClickAt(CentreOf(grid.RowRect(b)));
        WaitUntil([&] { return !answerer.Texts().empty(); }, 5000);
        Sleep(1500); // a second box would be up by now
        texts = answerer.Texts();
    }
    EXPECT_EQ(texts,
              std::vector<std::string>{"DropDow Menu Not Available for Multiple Selection ..."});
    EXPECT_EQ(WaitForPopupMenu(program.Id(), 500), nullptr);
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
}

} // namespace
