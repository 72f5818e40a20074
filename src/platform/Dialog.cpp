#include "platform/Dialog.h"

#include "platform/Control.h"

namespace {

// Messages whose result a dialog procedure returns itself rather than
// through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT message) {
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
        return true;
    default:
        return false;
    }
}

} // namespace

Dialog::Dialog(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {
}

Dialog::~Dialog() {
    if (window_ && !modal_) {
        // A modeless dialog outliving its object must not call back into it.
        SetWindowLongPtrA(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

INT_PTR Dialog::DoModal() {
    modal_ = true;
    ended_ = false;
    result_ = -1;
    // The owner is the top-level window; it takes no input while the dialog runs.
    HWND owner = parent_ ? GetAncestor(parent_, GA_ROOT) : nullptr;
    const bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner)
        EnableWindow(owner, FALSE);
    HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_),
                                     owner, Procedure, reinterpret_cast<LPARAM>(this));
    MSG message{};
    bool quit = false;
    while (window && !ended_ && IsWindow(window)) {
        if (!IsWindowVisible(window) && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            ShowWindow(window, SW_SHOWNORMAL);
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got <= 0) {
            quit = got == 0;
            break;
        }
        if (!FilterMessage(message) && !IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // The owner first, so that the activation goes back to it.
    if (disabledOwner)
        EnableWindow(owner, TRUE);
    if (window && IsWindow(window))
        DestroyWindow(window);
    window_ = nullptr;
    // A quit request belongs to the loop outside.
    if (quit)
        PostQuitMessage(static_cast<int>(message.wParam));
    return window ? result_ : -1;
}

bool Dialog::Create() {
    modal_ = false;
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent_,
                              Procedure, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void Dialog::End(INT_PTR result) {
    if (!window_)
        return;
    if (modal_) {
        result_ = result;
        ended_ = true;
    } else
        DestroyWindow(window_);
}

bool Dialog::OnCommand(int id, int, HWND) {
    switch (id) {
    case IDOK:
        OnOK();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    default:
        return false;
    }
}

bool Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (Control::Reflect(window_, message, wParam, lParam, result))
        return true;
    if (OnMessage(message, wParam, lParam, result))
        return true;
    switch (message) {
    case WM_INITDIALOG:
        result = OnInitDialog();
        return true;
    case WM_COMMAND:
        result = 0;
        return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    default:
        return false;
    }
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept {
    // The object rides in the dialog's own user slot: a window property would
    // cost a round trip to the server for every message under Wine.
    Dialog* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        self->window_ = window;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    }
    if (!self)
        return FALSE;

    LRESULT result = 0;
    bool handled = false;
    try {
        handled = self->Dispatch(message, wParam, lParam, result);
    } catch (...) {
        handled = false;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        self->window_ = nullptr;
    }
    if (!handled)
        return FALSE;
    if (ReturnsDirectly(message))
        return static_cast<INT_PTR>(result);
    SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
    return TRUE;
}
