#include "controls/HyperLink.h"

#include "controls/HyperlinkErrors.h"
#include "controls/OpenHyperlink.h"
#include "platform/AppMessageBox.h"
#include "platform/WindowRect.h"
#include "platform/WindowText.h"

#include <commctrl.h>

HyperLink::HyperLink() : opener_(SystemShell(SW_SHOW)) {
}

bool HyperLink::Subclass(HWND label) {
    if (!Control::Subclass(label))
        return false;
    // A tab stop, so that the keyboard reaches the link as the mouse does.
    SetWindowLongPtrA(label, GWL_STYLE,
                      GetWindowLongPtrA(label, GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);
    const std::string text = WindowText(label);
    if (target_.empty())
        target_ = text;
    else if (text.empty())
        SetWindowTextA(label, target_.c_str());

    LOGFONTA font{};
    const auto current = reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0));
    GetObjectA(current ? current : GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfUnderline = TRUE;
    font_.Reset(CreateFontIndirectA(&font));
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), TRUE);
    FitToText();

    tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, label,
                               nullptr, nullptr, nullptr);
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // The tooltip watches the label's mouse messages itself.
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = label;
    tool.lpszText = target_.data();
    GetClientRect(label, &tool.rect);
    SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    return true;
}

void HyperLink::SetTarget(const std::string& target) {
    target_ = target;
    if (!Handle())
        return;
    FitToText();
    if (tooltip_) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = Handle();
        tool.lpszText = target_.data();
        SendMessageA(tooltip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void HyperLink::FitToText() {
    HWND label = Handle();
    const std::string text = WindowText(label);
    SIZE size{};
    {
        WindowDc dc(label);
        SelectionScope font(dc.Dc(), font_.Get());
        GetTextExtentPoint32A(dc.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    }
    HWND parent = GetParent(label);
    const RECT place = RectInParent(label, parent);
    const LONG_PTR style = GetWindowLongPtrA(label, GWL_STYLE);
    LONG left = place.left;
    if ((style & SS_TYPEMASK) == SS_CENTER)
        left = (place.left + place.right - size.cx) / 2;
    else if ((style & SS_TYPEMASK) == SS_RIGHT)
        left = place.right - size.cx;
    const LONG top =
        (style & SS_CENTERIMAGE) ? (place.top + place.bottom - size.cy) / 2 : place.top;
    // The parent's background shows again where the old rectangle was wider.
    InvalidateRect(parent, &place, TRUE);
    SetWindowPos(label, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    if (tooltip_) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = label;
        GetClientRect(label, &tool.rect);
        SendMessageA(tooltip_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void HyperLink::Open() {
    // The mouse is given back first: the target's window takes the pointer's next moves,
    // and a captured mouse would bring every later click of the dialog here.
    if (GetCapture() == Handle())
        ReleaseCapture();
    SetMouseOver(false);
    const std::optional<INT_PTR> result = OpenLink(target_, opener_);
    if (!result)
        return;
    if (*result > 32) {
        visited_ = true;
        Redraw();
        return;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    AppMessageBox(HyperlinkErrorMessage(*result), MB_OK | MB_ICONEXCLAMATION);
}

void HyperLink::SetMouseOver(bool over) {
    if (mouseOver_ == over)
        return;
    mouseOver_ = over;
    Redraw();
}

void HyperLink::Redraw() {
    // The label has no background of its own: the parent's is painted under it first.
    HWND label = Handle();
    HWND parent = GetParent(label);
    const RECT area = RectInParent(label, parent);
    RedrawWindow(parent, &area, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool HyperLink::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) != STN_CLICKED)
            return false;
        Open();
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, mouseOver_ ? kHoverColour : visited_ ? kVisitedColour : kLinkColour);
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    }
    default:
        return false;
    }
}

bool HyperLink::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_MOUSEMOVE: {
        result = Default(message, wParam, lParam);
        // Captured while the pointer is over the label, so that its leaving is heard; by
        // where the pointer is, not by the hover look, which a click or the focus changes.
        RECT client;
        GetClientRect(Handle(), &client);
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const bool inside = PtInRect(&client, point) != FALSE;
        const bool captured = GetCapture() == Handle();
        if (inside) {
            SetMouseOver(true);
            if (!captured)
                SetCapture(Handle());
        } else if (captured) {
            ReleaseCapture(); // WM_CAPTURECHANGED clears the hover look
        }
        return true;
    }
    case WM_DESTROY:
        // The tooltip belongs to the dialog, which destroys it with itself.
        tooltip_ = nullptr;
        break;
    case WM_CAPTURECHANGED:
        SetMouseOver(false);
        return false;
    case WM_SETCURSOR:
        SetCursor(cursor_.Get());
        result = TRUE;
        return true;
    // With the focus the link shows as under the mouse, and Enter or Space opens it.
    case WM_SETFOCUS: {
        result = Default(message, wParam, lParam);
        SetMouseOver(true);
        return true;
    }
    case WM_KILLFOCUS: {
        result = Default(message, wParam, lParam);
        SetMouseOver(false);
        return true;
    }
    case WM_GETDLGCODE: {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = Default(message, wParam, lParam);
        if (key && key->message == WM_KEYDOWN &&
            (key->wParam == VK_RETURN || key->wParam == VK_SPACE))
            result = code | DLGC_WANTMESSAGE;
        else
            result = code;
        return true;
    }
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            Open();
            result = 0;
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
