// The process grid on a real list view, filled from the real process list.

#include "TestSupport.h"

#include "app/ProcessGrid.h"
#include "process/ProcessNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using Texts = std::vector<std::string>;

// A popup window with the grid's list view, as the main window's template makes it.
struct GridWindow {
    GridWindow()
        : frame(CreateWindowExA(0, "STATIC", "grid test", WS_POPUP, 0, 0, 900, 600, nullptr,
                                nullptr, nullptr, nullptr)),
          list(CreateWindowExA(0, WC_LISTVIEWA, "",
                               WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                               0, 0, 900, 600, frame, reinterpret_cast<HMENU>(1018), nullptr,
                               nullptr)),
          grid(list, LoadIconA(nullptr, MAKEINTRESOURCEA(32512))) {}
    ~GridWindow() { DestroyWindow(frame); }

    int Rows() const { return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

    std::string Cell(int row, int column) const {
        char text[1024] = {};
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    Texts Column(int column) const {
        Texts texts;
        for (int row = 0; row < Rows(); ++row)
            texts.push_back(Cell(row, column));
        return texts;
    }
    int Image(int row) const {
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        return item.iImage;
    }
    int RowOf(DWORD processId) const {
        const Texts ids = Column(2);
        const auto it = std::find(ids.begin(), ids.end(), std::to_string(processId));
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    }

    // A row of our own: name, id and path.
    void AddRow(const std::string& name, const std::string& id = "1",
                const std::string& path = "p") {
        LVITEMA item{};
        item.iItem = Rows();
        const int row = static_cast<int>(
            SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        const std::string cells[] = {name, id, path};
        for (int column = 1; column <= 3; ++column) {
            LVITEMA text{};
            text.iSubItem = column;
            text.pszText = const_cast<char*>(cells[column - 1].c_str());
            SendMessageA(list, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&text));
        }
    }
    void Select(int row) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED;
        item.state = LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    int SelectedCount() const {
        return static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0));
    }

    HWND frame;
    HWND list;
    ProcessGrid grid;
};

// The list view's own font, before the grid replaces it.
LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return _stricmp(a.c_str(), b.c_str()) < 0;
}

std::vector<int> Numbers(const Texts& texts) {
    std::vector<int> numbers;
    for (const std::string& text : texts)
        numbers.push_back(std::atoi(text.c_str()));
    return numbers;
}

class ProcessGridTest : public ::testing::Test {
  protected:
    void SetUp() override { window.grid.Setup(400, 12, 0x00102030); }

    GridWindow window;
    ProcessGrid& grid = window.grid;
};

TEST(ProcessGridSetup, ColumnsStyleColoursFontAndImageList) {
    GridWindow window;
    const LOGFONTA initial = FontOf(window.list);
    window.grid.Setup(700, 15, 0x00445566);
    HWND list = window.list;

    Texts titles;
    for (int i = 0; i < 6; ++i) {
        char title[64] = {};
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column)));
        EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
        EXPECT_GT(column.cx, 0) << "sized to its title";
        titles.push_back(title);
    }
    EXPECT_EQ(titles, (Texts{"Icon", "Process Name", "Process Id", "Path", "Handle Count",
                             "Thread Count"}));
    LVCOLUMNA seventh{};
    seventh.mask = LVCF_WIDTH;
    EXPECT_FALSE(SendMessageA(list, LVM_GETCOLUMNA, 6, reinterpret_cast<LPARAM>(&seventh)));

    EXPECT_EQ(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), LVS_EX_FULLROWSELECT);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list, LVM_GETBKCOLOR, 0, 0)), CLR_NONE);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTBKCOLOR, 0, 0)), CLR_NONE);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0)), 0x00445566u);

    LOGFONTA font = FontOf(list);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfHeight, initial.lfHeight * 15 / 10);
    EXPECT_STREQ(font.lfFaceName, initial.lfFaceName);

    const auto normal =
        reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_NORMAL, 0));
    const auto small =
        reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal, small);
    int width = 0, height = 0;
    ImageList_GetIconSize(normal, &width, &height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_NE(GetWindowLongPtrA(list, GWL_STYLE) & LVS_SHAREIMAGELISTS, 0)
        << "the grid does not own it";

    // The options change height and weight from the initial height, not the current one.
    window.grid.SetFontMetrics(200, 18);
    font = FontOf(list);
    EXPECT_EQ(font.lfWeight, 200);
    EXPECT_EQ(font.lfHeight, initial.lfHeight * 18 / 10);
    window.grid.SetTextColour(0x000000FF);
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0)), 0x000000FFu);
}

TEST_F(ProcessGridTest, ListsAHelperWithItsIdThreadsPathAndIcon) {
    TestDirectory dir;
    const std::string exe = dir.Helper("closer");
    RunningProcess helper(exe);
    helper.WaitForWindow();

    const int rows = grid.RefreshList();
    ASSERT_GT(rows, 1);
    EXPECT_EQ(rows, window.Rows());
    const int row = window.RowOf(helper.Id());
    ASSERT_GE(row, 0);
    EXPECT_EQ(window.Cell(row, 1), dir.HelperName("closer"));
    EXPECT_EQ(window.Cell(row, 5), "1");
    EXPECT_GT(std::atoi(window.Cell(row, 4).c_str()), 0);
    const std::string path = window.Cell(row, 3);
    EXPECT_EQ(path.rfind("C:\\", 0), 0u) << path;
    EXPECT_TRUE(EqualsIgnoringAsciiCase(path, exe)) << path;
    EXPECT_EQ(window.Cell(row, 0), "") << "the icon column has no text";

    // One icon per row that has one; the helper's own comes from its file.
    const auto images =
        reinterpret_cast<HIMAGELIST>(SendMessageA(window.list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    int withIcon = 0;
    for (int r = 0; r < rows; ++r)
        withIcon += window.Image(r) >= 0;
    EXPECT_GE(window.Image(row), 0);
    EXPECT_EQ(ImageList_GetImageCount(images), withIcon);

    // Refilling empties the image list first rather than adding to it.
    const int again = grid.RefreshList();
    withIcon = 0;
    for (int r = 0; r < again; ++r)
        withIcon += window.Image(r) >= 0;
    EXPECT_EQ(ImageList_GetImageCount(images), withIcon);

    // Every row on drive C: has an icon: the default one where the shell has
    // none (Wine's built-in services have no file for it to read).
    for (int r = 0; r < again; ++r) {
        if (window.Cell(r, 3).rfind("C:\\", 0) == 0) {
            EXPECT_GE(window.Image(r), 0) << window.Cell(r, 3);
        }
    }
}

TEST_F(ProcessGridTest, RefreshSortsByNameIgnoringCaseAndClearsTheSelection) {
    TestDirectory dir;
    // Upper case sorts before lower case byte for byte; ignoring case it must not.
    RunningProcess lower(dir.CopyFromBin("qw_closer.exe", dir.HelperName("a")));
    RunningProcess upper(dir.CopyFromBin("qw_closer.exe", dir.HelperName("B")));
    lower.WaitForWindow();
    upper.WaitForWindow();

    grid.RefreshList();
    const Texts names = window.Column(1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), LessIgnoringCase));
    EXPECT_LT(window.RowOf(lower.Id()), window.RowOf(upper.Id()));
    EXPECT_EQ(grid.SortOrder().column, 1);
    EXPECT_TRUE(grid.SortOrder().ascending);

    window.Select(0);
    window.Select(1);
    grid.RefreshList();
    EXPECT_EQ(window.SelectedCount(), 0);
}

TEST_F(ProcessGridTest, HeaderClicksToggleTheDirectionAndTheIconColumnDoesNotSort) {
    TestDirectory dir;
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    grid.RefreshList();

    grid.HeaderClicked(2);
    std::vector<int> ids = Numbers(window.Column(2));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    grid.HeaderClicked(2);
    ids = Numbers(window.Column(2));
    EXPECT_TRUE(std::is_sorted(ids.rbegin(), ids.rend()));

    const Texts before = window.Column(2);
    grid.HeaderClicked(0);
    EXPECT_EQ(window.Column(2), before);
    EXPECT_EQ(grid.SortOrder().column, 2);
    EXPECT_FALSE(grid.SortOrder().ascending);

    // Another column starts ascending; a refresh sorts by name, so the next name click descends.
    grid.HeaderClicked(5);
    const std::vector<int> threads = Numbers(window.Column(5));
    EXPECT_TRUE(std::is_sorted(threads.begin(), threads.end()));
    grid.RefreshList();
    grid.HeaderClicked(1);
    const Texts names = window.Column(1);
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend(), LessIgnoringCase));
}

TEST_F(ProcessGridTest, NumbersSortByValueAndNamesByLowerCaseFolding) {
    for (const char* id : {"10", "9", "100", "-3", "abc", " 7"})
        window.AddRow("n", id);
    grid.HeaderClicked(2);
    EXPECT_EQ(window.Column(2), (Texts{"-3", "abc", " 7", "9", "10", "100"}));
    grid.HeaderClicked(2);
    EXPECT_EQ(window.Column(2), (Texts{"100", "10", "9", " 7", "abc", "-3"}));

    SendMessageA(window.list, LVM_DELETEALLITEMS, 0, 0);
    // '_' lies between the upper and the lower case letters: folding to lower case puts it first.
    for (const char* name : {"b", "aB", "a_"})
        window.AddRow(name);
    grid.HeaderClicked(1);
    EXPECT_EQ(window.Column(1), (Texts{"a_", "aB", "b"}));
}

TEST_F(ProcessGridTest, KillButtonNeedsASelectionWithoutSystemRows) {
    for (const char* name :
         {"System", "System Idle Process", "notepad.exe", "system", "winemine.exe"})
        window.AddRow(name);
    struct Case {
        std::vector<int> rows;
        bool enabled;
    };
    const Case cases[] = {
        {{}, false},  {{2}, true},        {{2, 4}, true},
        {{3}, true}, // only the exact name is protected
        {{0}, false}, {{2, 0, 4}, false}, {{1}, false},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < window.Rows(); ++row) {
            LVITEMA clear{};
            clear.stateMask = LVIS_SELECTED;
            SendMessageA(window.list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&clear));
        }
        for (int row : c.rows)
            window.Select(row);
        EXPECT_EQ(grid.KillButtonShouldBeEnabled(), c.enabled) << ::testing::PrintToString(c.rows);
    }
}

TEST_F(ProcessGridTest, CollectSelectionTakesTheSelectedRowsInRowOrder) {
    TestDirectory dir;
    std::vector<RunningProcess> helpers;
    for (const char* kind : {"x", "y", "z"}) {
        helpers.emplace_back(dir.CopyFromBin("qw_closer.exe", dir.HelperName(kind)));
        helpers.back().WaitForWindow();
    }
    grid.RefreshList();
    std::vector<int> rows;
    for (auto it = helpers.rbegin(); it != helpers.rend(); ++it) {
        rows.push_back(window.RowOf(it->Id()));
        ASSERT_GE(rows.back(), 0);
        window.Select(rows.back());
    }
    std::sort(rows.begin(), rows.end());

    KillBatch batch;
    batch.AddTarget("left over");
    ASSERT_EQ(grid.CollectSelection(batch), 3);
    ASSERT_EQ(batch.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const KillTarget& target = batch.Targets()[static_cast<size_t>(i)];
        EXPECT_EQ(target.name, window.Cell(rows[static_cast<size_t>(i)], 1));
        EXPECT_EQ(std::to_string(target.ids[0]), window.Cell(rows[static_cast<size_t>(i)], 2));
        EXPECT_EQ(target.ids[1], KillTarget::kEmpty);
        EXPECT_EQ(target.path, window.Cell(rows[static_cast<size_t>(i)], 3));
        EXPECT_EQ(target.path.rfind("C:\\", 0), 0u);
    }
}

TEST_F(ProcessGridTest, CollectSelectionStopsAtTheBatchCapacity) {
    const int rows = KillBatch::kMaxTargets + 5;
    for (int i = 0; i < rows; ++i)
        window.AddRow(std::to_string(i), std::to_string(1000 + i));
    for (int i = 0; i < rows; ++i)
        window.Select(i);

    KillBatch batch;
    EXPECT_EQ(grid.CollectSelection(batch), KillBatch::kMaxTargets);
    EXPECT_EQ(batch.Targets().back().name, "199");
    EXPECT_EQ(batch.Targets().back().ids[0], 1199);
}

} // namespace
