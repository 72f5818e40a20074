#include "platform/Control.h"

#include <optional>
#include <unordered_map>

namespace {

// The subclassed windows of one thread and their objects. Kept here rather than
// in window properties: under Wine every property lookup is a round trip to the
// server, and the grid's paint alone sends hundreds of messages. A window's
// messages arrive on the thread that made it, so each thread has a table of its
// own and none needs a lock.
struct Subclassed {
    Control* control; // null once detached while another procedure sat on top
    WNDPROC previous;
};
using SubclassTable = std::unordered_map<HWND, Subclassed>;

// The slot that holds each thread's table. The tables live on the heap behind a
// plain TLS slot, not in a thread_local map: the C runtime's thread-local destructors
// at a thread's exit have crashed, and windows may still go after them.
DWORD TableSlot() {
    static const DWORD slot = TlsAlloc();
    return slot;
}

// TlsGetValue clears the last error; a call that fails while it sends a message to
// one of our windows must still give its own.
SubclassTable* ThreadTable() {
    const DWORD error = GetLastError();
    auto* table = static_cast<SubclassTable*>(TlsGetValue(TableSlot()));
    SetLastError(error);
    return table;
}

// Adds a window of the calling thread; Subclass calls it before the procedure is
// set, so the first message finds the window. False when the window is there already.
bool Add(HWND window, const Subclassed& entry) {
    SubclassTable* table = ThreadTable();
    if (!table) {
        table = new SubclassTable;
        if (!TlsSetValue(TableSlot(), table)) {
            delete table;
            return false;
        }
    }
    return table->emplace(window, entry).second;
}

// The entry of a window of the calling thread; none for a window that was never
// subclassed, has gone, or belongs to another thread.
std::optional<Subclassed> Find(HWND window) {
    const SubclassTable* table = ThreadTable();
    if (!table)
        return std::nullopt;
    const auto entry = table->find(window);
    return entry == table->end() ? std::nullopt : std::optional(entry->second);
}

// Detach calls it when another procedure sits on top of ours: the window stays, its
// messages pass on. Nothing for a window that is not there.
void Orphan(HWND window) {
    if (SubclassTable* table = ThreadTable())
        if (const auto entry = table->find(window); entry != table->end())
            entry->second.control = nullptr;
}

// Detach and WM_NCDESTROY call it; nothing for a window that is not there. The table
// goes with its last window, so a thread that ends after its windows leaves nothing.
void Remove(HWND window) {
    SubclassTable* table = ThreadTable();
    if (!table)
        return;
    table->erase(window);
    if (table->empty()) {
        TlsSetValue(TableSlot(), nullptr);
        delete table;
    }
}

// The child a notification or owner-draw request comes from, if any.
HWND SenderOf(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
        return wParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_MEASUREITEM:
        return wParam ? GetDlgItem(parent, static_cast<int>(wParam)) : nullptr;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return reinterpret_cast<HWND>(lParam);
    default:
        return nullptr;
    }
}

} // namespace

Control::~Control() {
    Detach();
}

// The W functions here, and only here: see platform/Win32.h.
bool Control::Subclass(HWND window) {
    // One object per window, and only a window of this thread: its messages come here,
    // and the table is this thread's.
    if (!window || window_ || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return false;
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (!previous || !Add(window, {this, previous}))
        return false;
    // Messages may come as soon as the procedure is set: the table holds the window already.
    if (!SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure))) {
        Remove(window);
        return false;
    }
    window_ = window;
    previous_ = previous;
    return true;
}

bool Control::Create(const char* className, const char* text, DWORD style, const RECT& rect,
                     HWND parent, int id, DWORD exStyle) {
    HWND window = CreateWindowExA(exStyle, className, text, style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window)
        return false;
    if (!Subclass(window)) {
        DestroyWindow(window);
        return false;
    }
    return true;
}

void Control::Detach() {
    if (!window_)
        return;
    // A procedure set on top of ours (a tooltip's, say) still calls ours: then
    // ours stays and passes every message on.
    if (GetWindowLongPtrW(window_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProcedure)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        Remove(window_);
    } else {
        Orphan(window_);
    }
    window_ = nullptr;
}

Control* Control::FromHandle(HWND window) {
    const auto entry = Find(window);
    return entry ? entry->control : nullptr;
}

bool Control::Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND sender = SenderOf(parent, message, wParam, lParam);
    if (!sender || GetParent(sender) != parent)
        return false;
    Control* control = FromHandle(sender);
    return control && control->OnReflected(message, wParam, lParam, result);
}

bool Control::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

LRESULT Control::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(previous_, window_, message, wParam, lParam);
}

LRESULT CALLBACK Control::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept {
    const auto entry = Find(window);
    if (!entry)
        return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = entry->previous;
    Control* self = entry->control;
    if (message == WM_NCDESTROY) {
        if (self)
            self->window_ = nullptr;
        Remove(window);
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
    if (!self)
        return CallWindowProcW(previous, window, message, wParam, lParam);
    try {
        if (LRESULT result = 0; Reflect(window, message, wParam, lParam, result))
            return result;
        if (LRESULT result = 0; self->OnMessage(message, wParam, lParam, result))
            return result;
        // What the message set off (a click closing the dialog, say) may have ended the window.
        return self->Handle() ? self->Default(message, wParam, lParam) : 0;
    } catch (...) {
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
}
