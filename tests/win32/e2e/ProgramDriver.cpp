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

void HoldForScreenshot() {
    if (const char* hold = std::getenv("QW_HOLD_MS"))
        Sleep(static_cast<DWORD>(std::atoi(hold)));
}
