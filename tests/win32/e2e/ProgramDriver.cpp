#include "ProgramDriver.h"

#include <commctrl.h>

#include <cstring>

namespace {

struct WindowSearch {
    DWORD processId;
    int childId;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        GetDlgItem(window, search->childId)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

constexpr size_t kRemoteSize = 4096;
constexpr size_t kTextOffset = 512;

} // namespace

HWND WaitForWindowWithChild(DWORD processId, int childId, DWORD timeoutMs) {
    WindowSearch search{processId, childId};
    WaitUntil(
        [&] {
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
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
    MapWindowPoints(listView_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
