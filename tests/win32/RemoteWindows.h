#pragma once
// Windows of another process (or thread), found and read as a user's tools
// would: by title, class and control id, list contents copied across the
// process boundary.

#include "platform/Handle.h"

#include <string>
#include <vector>

// The visible top-level window of the process (0: of any) that has a child with the id, or null.
HWND WaitForWindowWithChild(DWORD processId, int childId, DWORD timeoutMs);
// The process's open popup menu, or null.
HWND WaitForPopupMenu(DWORD processId, DWORD timeoutMs);
// The window that has the keyboard focus in the thread that owns window.
HWND FocusOf(HWND window);

// Reads list views of another process.
class RemoteListView {
  public:
    explicit RemoteListView(HWND listView);
    ~RemoteListView();
    RemoteListView(const RemoteListView&) = delete;
    RemoteListView& operator=(const RemoteListView&) = delete;

    HWND Handle() const { return listView_; }
    int RowCount() const;
    std::string Cell(int row, int column) const;
    // The row whose cell in column holds text, or -1.
    int FindRow(int column, const std::string& text) const;
    // The shown part of the row, in screen coordinates, scrolled into view first
    // as a user would before clicking it.
    RECT RowRect(int row) const;
    // Makes row the one selected row, as the program's own code would.
    void Select(int row) const;

  private:
    HWND listView_;
    UniqueHandle process_;
    char* remote_ = nullptr; // a page in the other process
};

// The texts of a list box of another process, in its order.
std::vector<std::string> ListBoxItems(HWND listBox);
int ListViewSelectedCount(HWND listView);
// The first selected row of a list view, or -1.
int SelectedRow(HWND listView);
