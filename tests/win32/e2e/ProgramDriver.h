#pragma once
// Drives a running Quellwarden.exe from outside, as a user would: its windows
// found by title and control id, list-view rows read across the process
// boundary, clicks made with real mouse input.

#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

// The visible top-level window of the process (0: of any) that has a child with the id, or null.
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
    // The shown part of the row, in screen coordinates.
    RECT RowRect(int row) const;
    // Makes row the one selected row, as the program's own code would.
    void Select(int row) const;

  private:
    HWND listView_;
    UniqueHandle process_;
    char* remote_ = nullptr; // a page in the other process
};

// Quellwarden.exe run from a test's own directory, past its splash; ended with
// Escape's command when the object goes.
class Program {
  public:
    explicit Program(const TestDirectory& dir, const std::string& arguments = {});
    ~Program() { Close(IDCANCEL); }

    DWORD Id() const { return process_.Id(); }
    HWND Main() const { return main_; }
    HWND Item(int id) const { return GetDlgItem(main_, id); }
    // Ends the window as Exit (IDOK) or Escape (IDCANCEL) would.
    bool Close(int command);

  private:
    RunningProcess process_;
    HWND main_ = nullptr;
};

// Quellwarden.exe started in a Wine virtual desktop of its own, away from the
// windows of the tests that run beside: none covers it or takes its input.
// Its windows are seen, and real input reaches them, from a thread of the test
// that joins the desktop. (The program finds there only its own windows: the
// helpers' windows, on the test's desktop, get no WM_CLOSE from its kills.)
class DesktopProgram {
  public:
    explicit DesktopProgram(const TestDirectory& dir);

    // Runs script(main window) on the desktop's thread once the splash is gone;
    // ends the program afterwards with Escape's command.
    void Run(const std::function<void(HWND)>& script);

  private:
    std::string name_;
    RunningProcess explorer_;
};

// A drag with the left button, in a few steps, with real mouse input.
void DragFromTo(POINT from, POINT to);
// A press and release of a key with real keyboard input.
void PressKey(WORD virtualKey);
// Text typed as real keyboard input, one character after the other.
void TypeText(const std::string& text);
// The window that has the keyboard focus in the thread that owns window.
HWND FocusOf(HWND window);
// The texts of a list box of another process, in its order.
std::vector<std::string> ListBoxItems(HWND listBox);
int ListViewSelectedCount(HWND listView);
// The process's open popup menu, or null.
HWND WaitForPopupMenu(DWORD processId, DWORD timeoutMs);

// Keeps what is on the screen for QW_HOLD_MS milliseconds, if set, for a screenshot.
void HoldForScreenshot();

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
