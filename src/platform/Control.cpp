#include "platform/Control.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kSubclassId = 0x5157; // "QW"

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
    if (!window || window_)
        return false;
    if (!SetWindowSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    window_ = window;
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
    if (window_) {
        RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
        window_ = nullptr;
    }
}

Control* Control::FromHandle(HWND window) {
    DWORD_PTR object = 0;
    if (window && GetWindowSubclass(window, SubclassProc, kSubclassId, &object))
        return reinterpret_cast<Control*>(object);
    return nullptr;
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
    return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT CALLBACK Control::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR object) noexcept {
    auto* self = reinterpret_cast<Control*>(object);
    if (message == WM_NCDESTROY) {
        self->Detach();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    try {
        if (LRESULT result = 0; Reflect(window, message, wParam, lParam, result))
            return result;
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
}
