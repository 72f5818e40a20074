#include "ProgramDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>

int WaitForRow(const RemoteListView& grid, const std::string& name) {
    WaitUntil([&] { return grid.FindRow(1, name) >= 0; }, 10000);
    return grid.FindRow(1, name);
}

std::string SelectedName(const RemoteListView& grid) {
    const int row = SelectedRow(grid.Handle());
    return row < 0 ? std::string() : grid.Cell(row, 1);
}

bool ClickRow(const RemoteListView& grid, const std::string& name) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int row = grid.FindRow(1, name);
        if (row < 0)
            return false;
        const std::string before = SelectedName(grid);
        ClickAt(CentreOf(grid.RowRect(row)));
        // The click waits behind the first paint, which fetches the shown rows'
        // icons: slow when the tests beside this one load the machine.
        WaitUntil(
            [&] {
                const std::string now = SelectedName(grid);
                return now == name || now != before;
            },
            30000);
        if (SelectedName(grid) == name)
            return true;
    }
    return false;
}

Program::Program(const TestDirectory& dir, const std::string& arguments)
    : process_(dir.CopyFromBin("Quellwarden.exe"), arguments) {
    // The splash closes at a click: no need to wait out its six seconds.
    if (HWND splash = WaitForWindowWithChild(process_.Id(), kSplashTitle, 10000))
        PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    main_ = WaitForMainWindow(process_.Id());
    EXPECT_NE(main_, nullptr) << "no main window";
}

bool Program::Close(int command) {
    if (!process_.IsRunning())
        return true;
    PostMessageA(main_, WM_COMMAND, static_cast<WPARAM>(command), 0);
    return process_.WaitForExit(10000);
}

DesktopProgram::DesktopProgram(const TestDirectory& dir)
    : name_("qw" + std::to_string(GetCurrentProcessId())),
      explorer_(R"(C:\windows\explorer.exe)",
                "/desktop=" + name_ + ",1280x800 \"" + dir.CopyFromBin("Quellwarden.exe") + "\"") {
}

void DesktopProgram::Run(const std::function<void(HWND)>& script) {
    std::thread([&] {
        HDESK desktop = nullptr;
        WaitUntil(
            [&] {
                return (desktop = OpenDesktopA(name_.c_str(), 0, FALSE, GENERIC_ALL)) != nullptr;
            },
            20000);
        ASSERT_NE(desktop, nullptr) << "no desktop " << name_;
        ASSERT_TRUE(SetThreadDesktop(desktop));
        if (HWND splash = WaitForWindowWithChild(0, kSplashTitle, 10000))
            PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        HWND main = WaitForMainWindow(0);
        ASSERT_NE(main, nullptr) << "no main window";
        DWORD processId = 0;
        GetWindowThreadProcessId(main, &processId);
        UniqueHandle program(OpenProcess(SYNCHRONIZE, FALSE, processId));
        script(main);
        PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(WaitForSingleObject(program.Get(), 10000), WAIT_OBJECT_0) << "still running";
        CloseDesktop(desktop);
    }).join();
}

namespace {

void SetDefaultValue(HKEY key, const std::string& value) {
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

// As the recorder writes an address: in brackets, so that no digit of it stands right
// before the redirection (cmd would take "2>>" for the error stream's).
std::string RecordedLine(const std::string& address) {
    return "[" + address + "]\r\n";
}

} // namespace

ShellRecorder::ShellRecorder(const TestDirectory& dir) : file_(dir.File("opened.txt")) {
    for (const char* scheme : {"http", "mailto"}) {
        HKEY opened = nullptr;
        RegCreateKeyExA(HKEY_CLASSES_ROOT, (std::string(scheme) + "\\shell\\open\\command").c_str(),
                        0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &opened, nullptr);
        Handler handler{UniqueRegistryKey(opened), {}};
        char command[1024] = {};
        DWORD size = sizeof command - 1;
        if (RegQueryValueExA(opened, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(command),
                             &size) == ERROR_SUCCESS)
            handler.command = command;
        SetDefaultValue(opened, "C:\\windows\\system32\\cmd.exe /c echo [%1]>>\"" + file_ + "\"");
        handlers_.push_back(std::move(handler));
    }
}

ShellRecorder::~ShellRecorder() {
    for (const Handler& handler : handlers_)
        SetDefaultValue(handler.key.Get(), handler.command);
}

bool ShellRecorder::Opened(const std::string& address) const {
    // The shell starts a command interpreter for each: generous on a loaded machine.
    return WaitUntil([&] { return Count(address) > 0; }, 20000);
}

int ShellRecorder::Count(const std::string& address) const {
    const std::string text = Recorded();
    const std::string line = RecordedLine(address);
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

void HoldForScreenshot() {
    if (const char* hold = std::getenv("QW_HOLD_MS"))
        Sleep(static_cast<DWORD>(std::atoi(hold)));
}
