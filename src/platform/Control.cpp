#include "platform/Control.h"

#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

// The subclassed windows and their objects. Kept here rather than in window
// properties: under Wine every property lookup is a round trip to the server,
// and the grid's paint alone sends hundreds of messages. Windows of several
// threads share it, so it is locked around its own reads and writes only,
// never across a call into a window.
struct Subclassed {
    Control* control; // null once detached while another procedure sat on top
    WNDPROC previous;
};

class SubclassTable {
  public:
    bool Add(HWND window, const Subclassed& entry) {
        const std::lock_guard lock(mutex_);
        return entries_.emplace(window, entry).second;
    }
    std::optional<Subclassed> Find(HWND window) const {
        const std::lock_guard lock(mutex_);
        const auto entry = entries_.find(window);
        return entry == entries_.end() ? std::nullopt : std::optional(entry->second);
    }
    void Orphan(HWND window) {
        const std::lock_guard lock(mutex_);
        if (const auto entry = entries_.find(window); entry != entries_.end())
            entry->second.control = nullptr;
    }
    void Remove(HWND window) {
        const std::lock_guard lock(mutex_);
        entries_.erase(window);
    }

  private:
    mutable std::mutex mutex_;
    std::unordered_map<HWND, Subclassed> entries_;
};

// Never destroyed: windows may still go after the program's statics.
SubclassTable& Table() {
    static auto* table = new SubclassTable;
    return *table;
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

bool Control::Subclass(HWND window) {
    // One object per window, and only a window of this process.
    if (!window || window_)
        return false;
    DWORD process = 0;
    if (!GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId())
        return false;
    const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    if (!previous || !Table().Add(window, {this, previous}))
        return false;
    // Messages may come as soon as the procedure is set: the table holds the window already.
    if (!SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure))) {
        Table().Remove(window);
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
        Table().Remove(window_);
    } else {
        Table().Orphan(window_);
    }
    window_ = nullptr;
}

Control* Control::FromHandle(HWND window) {
    const auto entry = Table().Find(window);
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

LRESULT Control::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT Control::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(previous_, window_, message, wParam, lParam);
}

LRESULT CALLBACK Control::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept {
    const auto entry = Table().Find(window);
    if (!entry)
        return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = entry->previous;
    Control* self = entry->control;
    if (message == WM_NCDESTROY) {
        if (self)
            self->window_ = nullptr;
        Table().Remove(window);
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
    if (!self)
        return CallWindowProcW(previous, window, message, wParam, lParam);
    try {
        if (LRESULT result = 0; Reflect(window, message, wParam, lParam, result))
            return result;
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        return CallWindowProcW(previous, window, message, wParam, lParam);
    }
}
