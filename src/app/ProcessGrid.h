#pragma once
// The main window's list of running processes: its columns, font, icons and
// sort order, the refill from a process snapshot, and the selected rows that
// the kill commands take.

#include "app/GridRules.h"
#include "platform/Gdi.h"
#include "process/KillBatch.h"
#include "process/ProcessEntry.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <unordered_map>

struct ImageListTraits {
    static HIMAGELIST Invalid() { return nullptr; }
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};
using UniqueImageList = ScopedHandle<HIMAGELIST, ImageListTraits>;

class ProcessGrid {
  public:
    // listView: the window's report-mode list view. defaultIcon stands for the
    // rows that get no icon of their own; it is not destroyed here.
    ProcessGrid(HWND listView, HICON defaultIcon);
    ProcessGrid(const ProcessGrid&) = delete;
    ProcessGrid& operator=(const ProcessGrid&) = delete;

    HWND Window() const { return grid_; }

    // Once, when the window initialises: colours, columns, style, font, image list.
    void Setup(int fontWeight, int fontScale, COLORREF textColour);

    // Refills the rows from a fresh snapshot; the row count, 0 when the
    // snapshot failed (its message has then been shown).
    int ListProcesses();
    // Lays one enumeration pass into the rows, in its order; the row count.
    int Show(const ProcessSnapshot& snapshot);
    // Refills, sizes the columns and sorts by name; the row count.
    int RefreshList();

    void SortByColumn(int column);
    // A click on a column header.
    void HeaderClicked(int item);
    const GridSortOrder& SortOrder() const { return order_; }

    bool KillButtonShouldBeEnabled() const;
    // The selected rows, in row order, into the cleared batch, each with the
    // process's whole name and the start time it was listed with; how many
    // were taken. Rows past the batch's capacity are left out.
    int CollectSelection(KillBatch& batch) const;

    void SetTextColour(COLORREF colour);
    // Rebuilds the font from the initial font's height.
    void SetFontMetrics(int fontWeight, int fontScale);

    static constexpr int kColumns = 6;

  private:
    // What a row stands for, and its cells as shown.
    struct Row {
        ProcessEntry entry;
        std::array<std::string, kColumns> cells;
    };

    void SizeColumns();
    int AppendIcon(const ProcessEntry& entry);
    // The next selected row after row (-1: from the top); -1 when none.
    int NextSelected(int row) const;
    std::string CellText(int row, int column) const;

    HWND grid_;
    HICON defaultIcon_;
    UniqueImageList processImages_;
    UniqueGdiObject gridFont_;
    int baseFontHeight_ = 0;
    GridSortOrder order_;
    std::unordered_map<LPARAM, Row> rows_; // by the list view item's data
    LPARAM nextKey_ = 0;
};
