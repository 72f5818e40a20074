#pragma once
// The Windows tests' support kit, in one include: a directory of their own on
// drive C:, the helper programs started as real processes, files read whole,
// message boxes answered the way a user would; and, in the headers below,
// waits, window facts, real input and windows of other processes.

#include "MessagePump.h"
#include "RealInput.h"
#include "RemoteWindows.h"
#include "WindowFacts.h"

#include "platform/Handle.h"

#include <objbase.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The directory of the running test program (where the build puts every program).
std::string BinDirectory();

// A fresh, empty directory C:\qwtest\<suite>.<test>\ for the current test.
class TestDirectory {
  public:
    TestDirectory();
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }
    // Copies a program of the build into the directory, optionally renamed.
    std::string CopyFromBin(const std::string& fileName, const std::string& asName = {}) const;
    // The same under a name the ANSI code page may not hold.
    std::u16string CopyFromBin(const std::string& fileName, const std::u16string& asName) const;
    // Copies helper qw_<kind>.exe under a name no other test uses, since tests
    // run side by side and kill by name: "<kind>_<test tag>.exe".
    std::string Helper(const std::string& kind) const;
    // The executable name Helper gives that kind.
    std::string HelperName(const std::string& kind) const { return kind + "_" + tag_ + ".exe"; }
    // The same for a name the ANSI code page may not hold.
    std::u16string HelperName(const std::u16string& kind) const;

  private:
    std::string path_;
    std::string tag_;
};

// A started program, ended when the object goes if it still runs.
class RunningProcess {
  public:
    RunningProcess(const std::string& exePath, const std::string& arguments = {});
    RunningProcess(const std::u16string& exePath, const std::u16string& arguments = {});
    ~RunningProcess();
    RunningProcess(RunningProcess&&) = default;

    DWORD Id() const { return id_; }
    bool IsRunning() const;
    bool WaitForExit(DWORD milliseconds) const;
    DWORD ExitCode() const;
    // Wine ignores a priority class given to CreateProcess, but not one set afterwards.
    bool SetPriority(DWORD priorityClass) const;
    // For the windowed helpers: waits until the window titled "qw helper <id>" exists.
    HWND WaitForWindow(DWORD milliseconds = 10000) const;

  private:
    UniqueHandle process_;
    DWORD id_ = 0;
};

// The active services by the id of the process they run in, in the service manager's order.
using ServiceMap = std::map<DWORD, std::vector<std::string>>;
ServiceMap RunningServices();
// The executable name of a running process, or empty.
std::string ImageName(DWORD id);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::vector<std::string> SplitCrLf(const std::string& text);

// Answers the message boxes shown while it lives: every dialog of the process
// (this one unless named) with the given caption gets the button pressed, and
// its text is kept.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer(std::string caption, int button, DWORD processId = GetCurrentProcessId());
    ~MessageBoxAnswerer();
    std::vector<std::string> Texts();

  private:
    void Watch();

    std::string caption_;
    int button_;
    DWORD processId_;
    HDESK desktop_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<std::string> texts_;
    std::thread watcher_;
};

// COM initialised on the test thread while it lives, for the picture decoder.
struct ComScope {
    ComScope() { CoInitialize(nullptr); }
    ~ComScope() { CoUninitialize(); }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
};
