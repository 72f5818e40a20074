#include "platform/Control.h"

#include <commctrl.h>

namespace {
constexpr UINT_PTR kSubclassId = 0x5157; // "QW"
}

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
        return self->OnMessage(message, wParam, lParam);
    } catch (...) {
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

const char* PlainWindowClass() {
    static const char* name = [] {
        WNDCLASSA windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "QuellwardenPlain";
        RegisterClassA(&windowClass);
        return "QuellwardenPlain";
    }();
    return name;
}
