#pragma once
// Drives a running Quellwarden.exe from outside, as a user would, with the
// kit's remote windows and real input.

#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

// Controls by which the program's windows are told apart.
inline constexpr int kGrid = 1018;        // the main window's process grid
inline constexpr int kSplashTitle = 1024; // the splash's title

// The main window of the program: the one holding the process grid.
inline HWND WaitForMainWindow(DWORD processId, DWORD timeoutMs = 20000) {
    return WaitForWindowWithChild(processId, kGrid, timeoutMs);
}

// How long a kill may take to end a process whose window does not close: its five
// seconds of grace, then the force, on a machine the tests beside it load.
inline constexpr DWORD kKillEndsWithin = 30000;

// The grid's row of the named process once a tick has listed it, or -1.
int WaitForRow(const RemoteListView& grid, const std::string& name);

// The process name in the grid's selected row ("" for none).
std::string SelectedName(const RemoteListView& grid);

// The list is live: a process that started or ended since a row was found moves the
// rows under the pointer. A real click on the named process's row, made again while
// it selected another row; whether the row is the selected one.
bool ClickRow(const RemoteListView& grid, const std::string& name);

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

// Records what the shell is asked to open as a web or mail address: for the recorder's
// time the handlers of http and mailto addresses (the prefix's, which knows no per-user
// classes) append each address to a file; the prefix's own are put back afterwards.
class ShellRecorder {
  public:
    explicit ShellRecorder(const TestDirectory& dir);
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;
    // Waits for the address to be recorded.
    bool Opened(const std::string& address) const;
    // How often the address has been recorded so far.
    int Count(const std::string& address) const;
    std::string Recorded() const { return ReadFileBytes(file_); }

  private:
    struct Handler {
        UniqueRegistryKey key;
        std::string command; // the prefix's own
    };
    std::string file_;
    std::vector<Handler> handlers_;
};

// Keeps what is on the screen for QW_HOLD_MS milliseconds, if set, for a screenshot.
void HoldForScreenshot();
