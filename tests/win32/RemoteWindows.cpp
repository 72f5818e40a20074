#include "RemoteWindows.h"

#include "MessagePump.h"

#include <commctrl.h>

#include <cstring>
#include <functional>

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
    // Processes of the tests running beside this one may push the row out of sight.
    SendMessageA(listView_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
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

int SelectedRow(HWND listView) {
    return static_cast<int>(
        SendMessageA(listView, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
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
