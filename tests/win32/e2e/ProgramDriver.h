#pragma once
// Drives a running Quellwarden.exe from outside, as a user would: its windows
// found by title and control id, list-view rows read across the process
// boundary, clicks made with real mouse input.

#include "TestSupport.h"

#include <string>
#include <vector>

// The visible top-level window of the process whose child id has the text, or null.
HWND WaitForWindowWithChild(DWORD processId, int childId, DWORD timeoutMs);

// The main window of the program: the one holding the process grid.
inline HWND WaitForMainWindow(DWORD processId, DWORD timeoutMs = 20000) {
    return WaitForWindowWithChild(processId, 1018, timeoutMs);
}

// Reads list views of another process.
class RemoteListView {
  public:
    explicit RemoteListView(HWND listView);
    ~RemoteListView();
    RemoteListView(const RemoteListView&) = delete;
    RemoteListView& operator=(const RemoteListView&) = delete;

    int RowCount() const;
    std::string Cell(int row, int column) const;
    // The row whose cell in column holds text, or -1.
    int FindRow(int column, const std::string& text) const;
    // The row's rectangle in screen coordinates.
    RECT RowRect(int row) const;

  private:
    HWND listView_;
    UniqueHandle process_;
    char* remote_ = nullptr; // a page in the other process
};

// Waits until condition holds, polling; false when it did not within the time.
template <typename Condition> bool WaitUntil(Condition condition, DWORD timeoutMs) {
    for (DWORD waited = 0;; waited += 100) {
        if (condition())
            return true;
        if (waited >= timeoutMs)
            return false;
        Sleep(100);
    }
}
