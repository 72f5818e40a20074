#pragma once
// The main window's list of running processes: its columns, font, icons and
// sort order, the refill from a process snapshot, and the selected rows that
// the kill commands take. It handles its own clicks and keys and tells its
// owner what the user asked for through GridEvents.

#include "app/GridRules.h"
#include "app/ShellIconFetcher.h"
#include "controls/ListView.h"
#include "platform/Control.h"
#include "platform/Gdi.h"
#include "platform/ImageList.h"
#include "process/ListedProcess.h"
#include "process/ProcessEntry.h"
#include "process/ProcessSnapshot.h"

#include <commctrl.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

// What the user asks of the grid; an event nobody listens to is dropped.
struct GridEvents {
    // A click on the rows, or the selection moved (by mouse or keys).
    std::function<void()> selectionChanged;
    // Delete on the grid.
    std::function<void()> killAsked;
    // A right click, the menu key or Shift+F10 with rows selected: the menu's
    // place on the screen (at the cursor, or at the first selected row).
    std::function<void(POINT)> menuAsked;
};

class ProcessGrid : public Control {
  public:
    // listView: the window's report-mode list view. defaultIcon stands for the
    // rows that get no icon of their own; it is not destroyed here.
    ProcessGrid(HWND listView, HICON defaultIcon);

    HWND Window() const { return list_.Window(); }
    void Listen(GridEvents events) { events_ = std::move(events); }

    // Once, when the window initialises: colours, columns, style, font, image list.
    void Setup(int fontWeight, int fontScale, COLORREF textColour);

    // Brings the rows to a fresh snapshot; the row count, 0 when the
    // snapshot failed (its message has then been shown).
    int ListProcesses();
    // Makes the rows those of one enumeration pass, changing only what
    // differs: rows of ended processes go, new ones come last, cells that
    // changed are rewritten, and the columns are sized again when a row came
    // or went or a cell outgrew its column. Nothing stays selected. The row count.
    int Show(const ProcessSnapshot& snapshot);
    // Brings the rows up to date and sorts them by name; the row count.
    int RefreshList();

    void SortByColumn(int column);
    // A click on a column header.
    void HeaderClicked(int item);
    const GridSortOrder& SortOrder() const { return order_; }

    bool KillButtonShouldBeEnabled() const;
    int SelectedCount() const;
    // The selected rows, in row order, each with the process's whole name and
    // the start time it was listed with.
    ProcessSelection Selection() const;

    void SetTextColour(COLORREF colour);
    // Rebuilds the font from the initial font's height, measures every cell in it and
    // sizes the columns anew.
    void SetFontMetrics(int fontWeight, int fontScale);

    static constexpr int kColumns = 6;

    // A row's icon is looked up when the grid first needs it, so a fill does
    // not wait for the shell on rows nobody sees; the shell is asked off the
    // user-interface thread and the row shows no icon until its own has come.
    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // Icons asked of the shell and not yet in the image list.
    int IconsPending() const { return icons_.Pending(); }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    // What a row stands for, and its cells as shown.
    struct Row {
        ProcessEntry entry;
        std::array<std::string, kColumns> cells;
        std::array<int, kColumns> widths; // of the cells' texts, measured once
        size_t systemOrder = 0;           // place in the last pass; breaks ties when sorting
    };
    using Identity = std::pair<ProcessId, uint64_t>; // id and start time

    // The grid's own notifications, turned into its events.
    bool OnNotification(const NMHDR& header);
    // Where a menu opened from the keyboard for the first selected row goes, on the screen.
    POINT SelectedRowMenuPoint() const;

    void SizeColumns();
    // From the widths the rows hold: no cell is measured again.
    void SizeColumn(int column);
    // A column is never narrower than its title.
    void WidenToTitle(int column);
    // The image of a row (-1: none), nothing while the shell's icon is on its
    // way: the shell is asked once per image path.
    std::optional<int> ImageFor(const ProcessEntry& entry);
    // Puts the icons that came into the image list and redraws their rows.
    void TakeIcons();
    void InsertRow(LPARAM key, const Row& row);

    ListView list_;
    GridEvents events_;
    HICON defaultIcon_;
    UniqueImageList processImages_;
    int defaultImage_ = -1;
    std::map<std::u16string, int> imagesByPath_;
    std::set<std::u16string> iconsAsked_;
    UniqueFont gridFont_;
    int baseFontHeight_ = 0;
    GridSortOrder order_;
    std::unordered_map<LPARAM, Row> rows_; // by the list view item's data
    std::map<Identity, LPARAM> keys_;
    bool rowsChanged_ = true; // by the last pass: rows came or went, or a name changed
    LPARAM nextKey_ = 0;
    ProcessLister lister_;
    ShellIconFetcher icons_;
};
