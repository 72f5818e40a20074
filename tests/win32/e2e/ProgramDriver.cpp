#include "ProgramDriver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace {

struct WindowSearch {
    DWORD processId; // 0: any process
    std::function<bool(HWND)> matches;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if ((search->processId == 0 || owner == search->processId) && IsWindowVisible(window) &&
        search->matches(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The first visible top-level window of the process that matches.
HWND WaitForProcessWindow(DWORD processId, std::function<bool(HWND)> matches, DWORD timeoutMs) {
    WindowSearch search{processId, std::move(matches)};
    WaitUntil(
        [&] {
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

constexpr int kSplashTitle = 1024;
constexpr size_t kRemoteSize = 4096;
constexpr size_t kTextOffset = 512;

} // namespace

HWND WaitForWindowWithChild(DWORD processId, int childId, DWORD timeoutMs) {
    return WaitForProcessWindow(
        processId, [&](HWND window) { return GetDlgItem(window, childId) != nullptr; }, timeoutMs);
}

RemoteListView::RemoteListView(HWND listView) : listView_(listView) {
    DWORD processId = 0;
    GetWindowThreadProcessId(listView, &processId);
    process_.Reset(
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
    if (process_)
        remote_ = static_cast<char*>(
            VirtualAllocEx(process_.Get(), nullptr, kRemoteSize, MEM_COMMIT, PAGE_READWRITE));
}

RemoteListView::~RemoteListView() {
    if (remote_)
        VirtualFreeEx(process_.Get(), remote_, 0, MEM_RELEASE);
}

int RemoteListView::RowCount() const {
    return static_cast<int>(SendMessageA(listView_, LVM_GETITEMCOUNT, 0, 0));
}

std::string RemoteListView::Cell(int row, int column) const {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iSubItem = column;
    item.pszText = remote_ + kTextOffset;
    item.cchTextMax = static_cast<int>(kRemoteSize - kTextOffset - 1);
    WriteProcessMemory(process_.Get(), remote_, &item, sizeof item, nullptr);
    SendMessageA(listView_, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(remote_));
    char text[kRemoteSize - kTextOffset] = {};
    ReadProcessMemory(process_.Get(), remote_ + kTextOffset, text, sizeof text - 1, nullptr);
    return text;
}

int RemoteListView::FindRow(int column, const std::string& text) const {
    for (int row = 0, rows = RowCount(); row < rows; ++row) {
        if (Cell(row, column) == text)
            return row;
    }
    return -1;
}

RECT RemoteListView::RowRect(int row) const {
    RECT rect{LVIR_BOUNDS, 0, 0, 0};
    WriteProcessMemory(process_.Get(), remote_, &rect, sizeof rect, nullptr);
    SendMessageA(listView_, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(remote_));
    ReadProcessMemory(process_.Get(), remote_, &rect, sizeof rect, nullptr);
    // Wide columns run a row past the right edge: clicks go to the part that shows.
    RECT client{};
    GetClientRect(listView_, &client);
    IntersectRect(&rect, &rect, &client);
    MapWindowPoints(listView_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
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

void RemoteListView::Select(int row) const {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    WriteProcessMemory(process_.Get(), remote_, &item, sizeof item, nullptr);
    SendMessageA(listView_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(remote_));
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    WriteProcessMemory(process_.Get(), remote_, &item, sizeof item, nullptr);
    SendMessageA(listView_, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(remote_));
}

void DragFromTo(POINT from, POINT to) {
    const auto button = [](DWORD flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
        SendInput(1, &input, sizeof input);
    };
    SetCursorPos(from.x, from.y);
    button(MOUSEEVENTF_LEFTDOWN);
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        Sleep(50);
        SetCursorPos(from.x + (to.x - from.x) * step / kSteps,
                     from.y + (to.y - from.y) * step / kSteps);
    }
    Sleep(50);
    button(MOUSEEVENTF_LEFTUP);
}

void PressKey(WORD virtualKey) {
    PressKeys({virtualKey});
}

void TypeText(const std::string& text) {
    for (const char c : text) {
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
        inputs[0].ki.wScan = inputs[1].ki.wScan = static_cast<unsigned char>(c);
        inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
        inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, inputs, sizeof(INPUT));
    }
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

std::vector<std::string> ListBoxItems(HWND listBox) {
    std::vector<std::string> items;
    const auto count = SendMessageA(listBox, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        // Across processes the text is passed on as the list box keeps it: wide.
        wchar_t wide[1024] = {};
        SendMessageW(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide));
        char text[2048] = {};
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        items.push_back(text);
    }
    return items;
}

int ListViewSelectedCount(HWND listView) {
    return static_cast<int>(SendMessageA(listView, LVM_GETSELECTEDCOUNT, 0, 0));
}

HWND WaitForPopupMenu(DWORD processId, DWORD timeoutMs) {
    return WaitForProcessWindow(
        processId,
        [](HWND window) {
            char className[16] = {};
            GetClassNameA(window, className, sizeof className);
            return std::strcmp(className, "#32768") == 0; // the system's menu class
        },
        timeoutMs);
}

void HoldForScreenshot() {
    if (const char* hold = std::getenv("QW_HOLD_MS"))
        Sleep(static_cast<DWORD>(std::atoi(hold)));
}
