#pragma once
// Typed calls on a report-mode list view, in place of raw messages: rows with
// an item datum whose texts and images the parent gives, selection, columns
// and the image list.

#include "platform/Win32.h"

#include <commctrl.h>

class ListView {
  public:
    explicit ListView(HWND window) : window_(window) {}

    HWND Window() const { return window_; }
    HFONT Font() const { return reinterpret_cast<HFONT>(SendMessageA(window_, WM_GETFONT, 0, 0)); }
    // The font stays the caller's.
    void SetFont(HFONT font) {
        SendMessageA(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }

    int Count() const { return ListView_GetItemCount(window_); }
    // Makes room for rows beforehand, so a long fill does not grow the list piecemeal.
    void Reserve(int rows) { ListView_SetItemCountEx(window_, rows, LVSICF_NOINVALIDATEALL); }
    // A row with the datum whose texts and image are asked of the parent
    // (LVN_GETDISPINFO); its index, -1 when it failed.
    int InsertCallbackRow(int index, LPARAM data);
    void Delete(int row) { ListView_DeleteItem(window_, row); }
    LPARAM Data(int row) const;
    // The row's image is asked from the parent again.
    void ResetImage(int row);
    void RedrawRows(int first, int last) { ListView_RedrawItems(window_, first, last); }
    int TopRow() const { return ListView_GetTopIndex(window_); }
    int RowsPerPage() const { return ListView_GetCountPerPage(window_); }
    RECT LabelRect(int row) const;
    void Sort(PFNLVCOMPARE compare, LPARAM context) {
        ListView_SortItems(window_, compare, context);
    }
    void SetRedraw(bool on) { SendMessageA(window_, WM_SETREDRAW, on, 0); }

    int SelectedCount() const { return static_cast<int>(ListView_GetSelectedCount(window_)); }
    // The next selected row after row (-1: from the top); -1 when none.
    int NextSelected(int row) const { return ListView_GetNextItem(window_, row, LVNI_SELECTED); }
    void ClearSelection() { ListView_SetItemState(window_, -1, 0, LVIS_SELECTED); }

    void InsertColumn(int column, const char* title);
    // The width the header needs for a column title; 0 without a header.
    int TitleWidth(const char* title) const;
    int ColumnWidth(int column) const { return ListView_GetColumnWidth(window_, column); }
    void SetColumnWidth(int column, int width) { ListView_SetColumnWidth(window_, column, width); }

    // One list for both the normal and the small icons; it stays the caller's.
    void ShareImageList(HIMAGELIST images);
    // The background behind the rows and behind their texts.
    void SetBackground(COLORREF colour);
    void SetTextColour(COLORREF colour) { ListView_SetTextColor(window_, colour); }
    void SetExtendedStyle(DWORD style) { ListView_SetExtendedListViewStyle(window_, style); }

  private:
    HWND window_;
};
