// The process grid on a real list view, filled from the real process list.

#include "GridHost.h"
#include "KillDoubles.h"
#include "TestSupport.h"

#include "app/ProcessGrid.h"
#include "platform/AnsiText.h"
#include "process/KillProcedure.h"
#include "process/ProcessKiller.h"
#include "process/ProcessNames.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using Texts = std::vector<std::string>;

// The grid in its window.
struct GridWindow : GridHost {
    GridWindow()
        : GridHost("grid test", 0, 900, 600),
          grid(list, LoadIconA(nullptr, MAKEINTRESOURCEA(32512))) {}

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
    // Asks every row for its icon and waits until the shell's icons have come.
    void WaitForIcons() {
        for (int row = 0; row < Rows(); ++row)
            Image(row);
        EXPECT_TRUE(PumpMessagesUntil([&] { return grid.IconsPending() == 0; }, 60000));
    }
    int RowOf(DWORD processId) const {
        const Texts ids = Column(2);
        const auto it = std::find(ids.begin(), ids.end(), std::to_string(processId));
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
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

    ProcessGrid grid;
};

// A row of our own, as a listing would give it.
ProcessEntry Entry(const std::u16string& name, uint32_t id = 1) {
    ProcessEntry entry;
    entry.name = name;
    entry.processId = id;
    entry.creationTime = 1000 + id;
    entry.path.assign(1, u'p');
    return entry;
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
    EXPECT_TRUE(EqualsIgnoringAsciiCase(FromAnsi(path), FromAnsi(exe))) << path;
    EXPECT_EQ(window.Cell(row, 0), "") << "the icon column has no text";
    window.WaitForIcons();

    // One image for the default icon and at most one per image path.
    const auto images =
        reinterpret_cast<HIMAGELIST>(SendMessageA(window.list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    std::set<std::string> paths;
    for (int r = 0; r < rows; ++r) {
        if (window.Image(r) >= 0)
            paths.insert(window.Cell(r, 3));
    }
    EXPECT_GE(window.Image(row), 0);
    const int held = ImageList_GetImageCount(images);
    EXPECT_LE(held, static_cast<int>(1 + paths.size()));

    // The shell is asked once per path: a refresh adds images only for paths
    // not seen before (other programs start meanwhile).
    const int again = grid.RefreshList();
    window.WaitForIcons();
    std::set<std::string> newPaths;
    for (int r = 0; r < again; ++r) {
        if (window.Image(r) >= 0 && !paths.count(window.Cell(r, 3)))
            newPaths.insert(window.Cell(r, 3));
    }
    EXPECT_LE(ImageList_GetImageCount(images), held + static_cast<int>(newPaths.size()));

    // Every row on drive C: has an icon: the default one where the shell has
    // none (Wine's built-in services have no file for it to read).
    for (int r = 0; r < again; ++r) {
        if (window.Cell(r, 3).rfind("C:\\", 0) == 0) {
            EXPECT_GE(window.Image(r), 0) << window.Cell(r, 3);
        }
    }
}

// The pixels of a 32 x 32 icon drawn over white.
std::vector<COLORREF> Pixels(const std::function<void(HDC)>& draw) {
    const WindowDc screen(nullptr);
    const UniqueMemoryDc memory(CreateCompatibleDC(screen.Dc()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.Dc(), 32, 32));
    const HDC dc = memory.Get();
    const SelectionScope selected(dc, bitmap.Get());
    FillSolid(dc, {0, 0, 32, 32}, RGB(255, 255, 255));
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    return pixels;
}

std::vector<COLORREF> ImagePixels(HIMAGELIST images, int image) {
    return Pixels([&](HDC dc) { ImageList_Draw(images, image, dc, 0, 0, ILD_NORMAL); });
}

// An icon as an image list of the grid's kind holds it.
std::vector<COLORREF> IconPixels(HICON icon) {
    const UniqueImageList images(ImageList_Create(32, 32, ILC_COLOR32, 1, 1));
    const int image = ImageList_ReplaceIcon(images.Get(), -1, icon);
    return ImagePixels(images.Get(), image);
}

// The icon a row of this path should show: the shell's for a file on drive C:,
// else the default one; none off drive C:.
std::optional<std::vector<COLORREF>> ExpectedIcon(const ProcessEntry& entry, HICON defaultIcon) {
    if (entry.icon == ProcessEntry::Icon::None)
        return std::nullopt;
    SHFILEINFOW info{};
    if (entry.icon == ProcessEntry::Icon::FromFile &&
        SHGetFileInfoW(AsWide(entry.path), 0, &info, sizeof info, SHGFI_ICON) && info.hIcon) {
        const UniqueIcon icon(info.hIcon);
        return IconPixels(icon.Get());
    }
    return IconPixels(defaultIcon);
}

// Id and name as shown. (A process that has just started may not tell its
// path yet: the grid asks again at the next refresh.)
using Listed = std::pair<std::string, std::string>;

std::set<Listed> Shown(const ProcessSnapshot& snapshot) {
    std::set<Listed> shown;
    for (const ProcessEntry& e : snapshot)
        shown.emplace(std::to_string(e.processId), ToAnsi(e.name));
    return shown;
}

bool StillRuns(DWORD processId) {
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    return process && WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

TEST_F(ProcessGridTest, RefreshAfterProcessesStartAndEndShowsTheSystemsProcessesWithTheirIcons) {
    TestDirectory dir;
    std::optional<RunningProcess> ending(std::in_place, dir.Helper("closer"));
    RunningProcess staying(dir.Helper("stubborn"));
    RunningProcess notepad("C:\\windows\\notepad.exe");
    ending->WaitForWindow();
    staying.WaitForWindow();
    grid.RefreshList();
    grid.HeaderClicked(2);
    window.Select(0);

    const DWORD endedId = ending->Id();
    ending.reset();
    RunningProcess started(dir.Helper("silent"));
    // Other tests start and end processes meanwhile: the grid must hold every
    // process listed both before and after its refresh, and only processes
    // listed in one of the two.
    const std::set<Listed> before = Shown(TakeProcessSnapshot().entries);
    const int rows = grid.RefreshList();
    const ProcessSnapshot after = TakeProcessSnapshot().entries;

    std::set<Listed> inGrid;
    for (int r = 0; r < rows; ++r)
        inGrid.emplace(window.Cell(r, 2), window.Cell(r, 1));
    EXPECT_EQ(static_cast<int>(inGrid.size()), rows) << "each process once";
    const std::set<Listed> listedAfter = Shown(after);
    for (const Listed& listed : listedAfter) {
        if (before.count(listed)) {
            EXPECT_TRUE(inGrid.count(listed)) << listed.second;
        }
    }
    // A row listed in neither pass belongs to a process that lived only
    // between them, or to one that was starting and had no name yet. Its id
    // may still be in a pass under another name (Wine hands ended ids out
    // again at once), but not in both passes under one name: that process
    // lived across the refresh, and the grid would show it wrongly.
    std::map<std::string, std::string> namedBefore;
    for (const Listed& listed : before)
        namedBefore[listed.first] = listed.second;
    std::set<std::string> livedAcross;
    for (const Listed& listed : listedAfter) {
        const auto was = namedBefore.find(listed.first);
        if (was != namedBefore.end() && was->second == listed.second)
            livedAcross.insert(listed.first);
    }
    for (const Listed& row : inGrid) {
        if (!before.count(row) && !listedAfter.count(row) && !row.second.empty()) {
            EXPECT_FALSE(livedAcross.count(row.first)) << row.first << " " << row.second;
        }
    }
    EXPECT_LT(window.RowOf(endedId), 0);
    EXPECT_GE(window.RowOf(started.Id()), 0);
    EXPECT_GE(window.RowOf(notepad.Id()), 0);
    EXPECT_EQ(window.SelectedCount(), 0);

    // Sorted by name again, equal names in the system's order.
    const Texts names = window.Column(1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), LessIgnoringCase));
    std::map<std::string, size_t> place;
    for (size_t i = 0; i < after.size(); ++i)
        place[std::to_string(after[i].processId)] = i;
    for (int r = 1; r < rows; ++r) {
        if (_stricmp(window.Cell(r - 1, 1).c_str(), window.Cell(r, 1).c_str()) == 0 &&
            place.count(window.Cell(r - 1, 2)) && place.count(window.Cell(r, 2))) {
            EXPECT_LT(place[window.Cell(r - 1, 2)], place[window.Cell(r, 2)]);
        }
    }

    // Every row shows the icon of its own image, once the shell's icons have come.
    window.WaitForIcons();
    const auto images =
        reinterpret_cast<HIMAGELIST>(SendMessageA(window.list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    const HICON defaultIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    for (const ProcessEntry& entry : after) {
        const int row = window.RowOf(entry.processId);
        if (row < 0 || window.Cell(row, 3) != ToAnsi(entry.path))
            continue; // started or ended meanwhile
        const auto expected = ExpectedIcon(entry, defaultIcon);
        if (!StillRuns(entry.processId))
            continue; // its test ended meanwhile and took the file with it
        if (!expected) {
            EXPECT_EQ(window.Image(row), -1) << ToAnsi(entry.path);
            continue;
        }
        ASSERT_GE(window.Image(row), 0) << ToAnsi(entry.path);
        const int image = window.Image(row);
        EXPECT_EQ(ImagePixels(images, image), *expected) << ToAnsi(entry.path);
    }
}

uint32_t OwnThreads() {
    for (const ProcessEntry& entry : TakeProcessSnapshot().entries) {
        if (entry.processId == GetCurrentProcessId())
            return entry.threadCount;
    }
    return 0;
}

TEST(ProcessGridClosing, TheWindowClosingWhileIconsAreOnTheirWayStopsTheFetchingAndKeepsNoIcon) {
    const uint32_t threads = OwnThreads();
    GridWindow window;
    window.grid.Setup(400, 12, 0);
    EXPECT_EQ(OwnThreads(), threads + 1) << "the grid's icon worker";
    ASSERT_GT(window.grid.RefreshList(), 1);
    for (int row = 0; row < window.Rows(); ++row)
        window.Image(row);
    ASSERT_GT(window.grid.IconsPending(), 0);

    DestroyWindow(window.frame);
    // The worker has been joined and what it answered has gone with it; the
    // messages it posted find no window.
    EXPECT_EQ(window.grid.IconsPending(), 0);
    EXPECT_EQ(OwnThreads(), threads);
    PumpMessagesUntil([] { return false; }, 200);
}

TEST_F(ProcessGridTest, NamesOutsideAsciiAndLongNamesShowWholeAndTheirRowsAreKilled) {
    TestDirectory dir;
    const std::u16string names[] = {dir.HelperName(u"Ab\u20AC"), dir.HelperName(u"\u65E5\u672C"),
                                    dir.HelperName(std::u16string(110, u'x').append(u"\u4E2D"))};
    std::vector<RunningProcess> helpers;
    for (const std::u16string& name : names) {
        helpers.emplace_back(dir.CopyFromBin("qw_closer.exe", name));
        helpers.back().WaitForWindow();
    }
    grid.RefreshList();
    window.WaitForIcons();
    for (size_t i = 0; i < helpers.size(); ++i) {
        const int row = window.RowOf(helpers[i].Id());
        ASSERT_GE(row, 0);
        EXPECT_EQ(window.Cell(row, 1), ToAnsi(names[i])) << "whole, in the ANSI code page";
        EXPECT_EQ(window.Cell(row, 3).size(), dir.Path().size() + ToAnsi(names[i]).size());
        EXPECT_GE(window.Image(row), 0);
        window.Select(row);
    }

    ProcessKiller killer;
    KillBatch batch = KillBatch::Of(grid.Selection());
    ASSERT_EQ(batch.Count(), 3);
    RecordingLog log;
    AnsweringQuestions questions{false};
    EXPECT_EQ(killer.KillTargets(batch, {.confirm = true}, questions, log), 3);
    for (const RunningProcess& helper : helpers)
        EXPECT_TRUE(helper.WaitForExit(5000));
    std::vector<std::string> expected;
    for (int row = -1; (row = static_cast<int>(SendMessageA(window.list, LVM_GETNEXTITEM, row,
                                                            LVNI_SELECTED))) >= 0;) {
        const std::string name = window.Cell(row, 1);
        for (const char* step :
             {": Start Killing Process", ": Kill Process using WM_CLOSE Message"})
            expected.push_back(name + step);
    }
    EXPECT_EQ(log.lines, expected);
}

// The columns run exactly to the right edge, beside the vertical scroll bar
// when the rows need one: never a horizontal bar for a column that only fills.
void ExpectColumnsFillTheWidth(const GridWindow& window) {
    EXPECT_EQ(GetWindowLongA(window.list, GWL_STYLE) & WS_HSCROLL, 0);
    RECT client{};
    GetClientRect(window.list, &client);
    int total = 0;
    for (int column = 0; column < ProcessGrid::kColumns; ++column)
        total += static_cast<int>(SendMessageA(window.list, LVM_GETCOLUMNWIDTH, column, 0));
    EXPECT_EQ(total, client.right);
}

TEST_F(ProcessGridTest, AfterAFontChangeEveryColumnStillHoldsItsWidestCell) {
    ProcessSnapshot rows = {Entry(u"Quellwarden.exe", 4), Entry(u"a.exe", 2147483647)};
    rows[0].path = u"C:\\Program Files\\Quellwarden\\Quellwarden.exe";
    rows[0].handleCount = 123456;
    rows[1].threadCount = 4000000000u;
    grid.Show(rows);
    // Larger and bolder, then back to the smallest, then between.
    for (const auto& [weight, scale] : {std::pair{800, 18}, {200, 10}, {600, 15}}) {
        SCOPED_TRACE(std::to_string(weight) + " " + std::to_string(scale));
        grid.SetFontMetrics(weight, scale);
        for (int column = 1; column < ProcessGrid::kColumns; ++column) {
            int widest = 0;
            for (int row = 0; row < window.Rows(); ++row) {
                const std::string cell = window.Cell(row, column);
                // In the list view's own font, as it draws the cell.
                widest = std::max(
                    widest, static_cast<int>(SendMessageA(window.list, LVM_GETSTRINGWIDTHA, 0,
                                                          reinterpret_cast<LPARAM>(cell.c_str()))));
            }
            EXPECT_GE(SendMessageA(window.list, LVM_GETCOLUMNWIDTH, column, 0), widest + 12)
                << "column " << column;
        }
    }
}

TEST_F(ProcessGridTest, FiveHundredProcessesAreListedEachOnceInNameOrder) {
    TestDirectory dir;
    const std::string exe = dir.Helper("silent");
    std::vector<RunningProcess> helpers;
    for (int i = 0; i < 500; ++i)
        helpers.emplace_back(exe);
    // Wide enough for the long names and paths of the tests running beside
    // (a name of over 100 characters among them) and the last column.
    MoveWindow(window.list, 0, 0, 4000, 600, FALSE);

    const int rows = grid.RefreshList();
    EXPECT_EQ(rows, window.Rows());
    EXPECT_GE(rows, 500);
    const Texts ids = window.Column(2);
    for (const RunningProcess& helper : helpers) {
        ASSERT_EQ(std::count(ids.begin(), ids.end(), std::to_string(helper.Id())), 1)
            << helper.Id();
        EXPECT_EQ(window.Cell(window.RowOf(helper.Id()), 1), dir.HelperName("silent"));
    }
    const Texts names = window.Column(1);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), LessIgnoringCase));
    EXPECT_NE(GetWindowLongA(window.list, GWL_STYLE) & WS_VSCROLL, 0);
    ExpectColumnsFillTheWidth(window);

    // Back to about a page of rows: if the bar goes, the last column takes its place.
    helpers.clear();
    grid.RefreshList();
    ExpectColumnsFillTheWidth(window);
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
    ProcessSnapshot rows;
    for (uint32_t id : {10, 9, 100, 7})
        rows.push_back(Entry(u"n", id));
    grid.Show(rows);
    grid.HeaderClicked(2);
    EXPECT_EQ(window.Column(2), (Texts{"7", "9", "10", "100"}));
    grid.HeaderClicked(2);
    EXPECT_EQ(window.Column(2), (Texts{"100", "10", "9", "7"}));

    // '_' lies between the upper and the lower case letters: folding to lower case puts it first.
    grid.Show({Entry(u"b"), Entry(u"aB"), Entry(u"a_")});
    grid.HeaderClicked(1);
    EXPECT_EQ(window.Column(1), (Texts{"a_", "aB", "b"}));
}

TEST_F(ProcessGridTest, KillButtonNeedsASelectionWithoutSystemRows) {
    ProcessSnapshot rows;
    for (const char16_t* name :
         {u"System", u"System Idle Process", u"notepad.exe", u"system", u"winemine.exe"})
        rows.push_back(Entry(name));
    grid.Show(rows);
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

TEST_F(ProcessGridTest, SelectionTakesTheSelectedRowsInRowOrder) {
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

    const KillBatch batch = KillBatch::Of(grid.Selection());
    ASSERT_EQ(batch.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const KillTarget& target = batch.Targets()[static_cast<size_t>(i)];
        EXPECT_EQ(ToAnsi(target.name), window.Cell(rows[static_cast<size_t>(i)], 1));
        ASSERT_EQ(target.processes.size(), 1u);
        EXPECT_EQ(std::to_string(target.processes[0].id),
                  window.Cell(rows[static_cast<size_t>(i)], 2));
        EXPECT_NE(target.processes[0].startTime, TargetProcess::kFoundByName) << "as listed";
        EXPECT_EQ(ToAnsi(target.path), window.Cell(rows[static_cast<size_t>(i)], 3));
        EXPECT_EQ(target.path.rfind(u"C:\\", 0), 0u);
    }
}

TEST_F(ProcessGridTest, SelectionStopsAtTheBatchCapacity) {
    const int rows = KillBatch::kMaxTargets + 5;
    ProcessSnapshot entries;
    for (int i = 0; i < rows; ++i)
        entries.push_back(Entry(u"n", static_cast<uint32_t>(1000 + i)));
    grid.Show(entries);
    for (int i = 0; i < rows; ++i)
        window.Select(i);

    const KillBatch batch = KillBatch::Of(grid.Selection());
    EXPECT_EQ(batch.Count(), KillBatch::kMaxTargets);
    EXPECT_EQ(batch.Targets().back().processes, (std::vector<TargetProcess>{{1199, 2199}}));
}

TEST_F(ProcessGridTest, SelectionDeleteAndTheMenuKeyReachTheListener) {
    ProcessSnapshot rows;
    uint32_t id = 0;
    for (const char16_t* name : {u"n1", u"n2", u"n3"})
        rows.push_back(Entry(name, ++id));
    grid.Show(rows);
    int changes = 0;
    int kills = 0;
    std::vector<POINT> menus;
    grid.Listen({.selectionChanged = [&] { ++changes; },
                 .killAsked = [&] { ++kills; },
                 .menuAsked = [&](POINT at) { menus.push_back(at); }});
    const auto menuKey = [&] {
        SendMessageA(window.list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.list), -1);
    };

    menuKey();
    EXPECT_TRUE(menus.empty()) << "no row selected, no menu";
    window.Select(1);
    EXPECT_EQ(changes, 1);
    menuKey();
    ASSERT_EQ(menus.size(), 1u);
    RECT label{LVIR_LABEL, 0, 0, 0};
    SendMessageA(window.list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
    POINT below{label.left, label.bottom};
    ClientToScreen(window.list, &below);
    EXPECT_EQ(menus[0].x, below.x) << "at the selected row";
    EXPECT_EQ(menus[0].y, below.y);

    SendMessageA(window.list, WM_KEYDOWN, VK_F3, 0);
    EXPECT_EQ(kills, 0);
    SendMessageA(window.list, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(window.Rows(), 3) << "the grid itself kills nothing";

    const ProcessSelection selection = grid.Selection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0], (ListedProcess{u"n2", u"p", 2, 1002}));
}

} // namespace
