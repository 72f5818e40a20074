#include "controls/FlatButton.h"

#include "platform/Gdi.h"
#include "platform/MouseLeave.h"
#include "platform/WindowText.h"

#include <utility>

namespace {} // namespace

bool FlatButton::Subclass(HWND button) {
    if (!Control::Subclass(button))
        return false;
    const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    default_ = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    checkBox_ = (style & BS_TYPEMASK) == BS_CHECKBOX || (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
    SetWindowLongPtrA(button, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
    Repaint();
    return true;
}

FlatButton::ButtonIcon FlatButton::LoadButtonIcon(int id, Size size) {
    ButtonIcon icon;
    icon.handle.Reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id),
                                                    IMAGE_ICON, size.cx, size.cy, 0)));
    if (icon.handle)
        icon.size = IconSize(icon.handle.Get());
    return icon;
}

bool FlatButton::SetIcon(int normalId, int hoverId, Size size) {
    ButtonIcon normal = LoadButtonIcon(normalId, size);
    ButtonIcon hover = hoverId ? LoadButtonIcon(hoverId, size) : ButtonIcon{};
    if (!normal.handle || (hoverId && !hover.handle))
        return false;
    icon_ = std::move(normal);
    hoverIcon_ = std::move(hover);
    Repaint();
    return true;
}

bool FlatButton::SetAlignment(int alignment) {
    if (alignment < 0 || alignment > static_cast<int>(IconAlignment::Corner))
        return false;
    alignment_ = static_cast<IconAlignment>(alignment);
    Repaint();
    return true;
}

bool FlatButton::SetSwatchMode(int mode) {
    if (mode < 0 || mode > static_cast<int>(SwatchSide::Right))
        return false;
    swatch_ = static_cast<SwatchSide>(mode);
    Repaint();
    return true;
}

void FlatButton::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Repaint();
}

void FlatButton::SetColour(StateColour which, COLORREF colour) {
    colours_[static_cast<size_t>(which)] = colour;
    Repaint();
}

COLORREF FlatButton::GetColour(StateColour which) const {
    const COLORREF colour = colours_[static_cast<size_t>(which)];
    if (colour != kSystemColour)
        return colour;
    // Even entries are backgrounds, odd ones captions.
    return GetSysColor(static_cast<size_t>(which) % 2 ? COLOR_BTNTEXT : COLOR_BTNFACE);
}

COLORREF FlatButton::StateColourOf(const ItemState& state, bool text) const {
    const int first = state.mouseOver || state.pressed ? 0 : state.focused ? 2 : 4;
    return GetColour(static_cast<StateColour>(first + (text ? 1 : 0)));
}

void FlatButton::SetCheck(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Repaint();
}

void FlatButton::Repaint() {
    if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

bool FlatButton::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        if (checkBox_ && HIWORD(wParam) == BN_CLICKED)
            SetCheck(!checked_);
        return false; // the parent hears of the click too
    case WM_DRAWITEM:
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    case WM_CTLCOLORBTN:
        // The button paints every pixel itself: nothing to erase beforehand.
        result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    default:
        return false;
    }
}

bool FlatButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_MOUSEMOVE: {
        result = Default(message, wParam, lParam);
        // A press that started elsewhere does not light the button up.
        if ((wParam & MK_LBUTTON) && !mouseOver_)
            return true;
        POINT cursor{};
        GetCursorPos(&cursor);
        SetMouseOver(WindowFromPoint(cursor) == Handle());
        return true;
    }
    case WM_MOUSELEAVE:
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        SetMouseOver(false);
        return false;
    case WM_ENABLE: {
        if (!wParam)
            SetMouseOver(false);
        result = Default(message, wParam, lParam);
        Repaint();
        return true;
    }
    case WM_SYSCOLORCHANGE:
        Repaint();
        return false;
    case BM_SETCHECK:
        SetCheck(wParam == BST_CHECKED);
        result = 0;
        return true;
    case BM_GETCHECK:
        result = checked_ ? BST_CHECKED : BST_UNCHECKED;
        return true;
    case WM_GETDLGCODE:
        if (checkBox_) {
            result =
                Default(message, wParam, lParam) & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
            return true;
        }
        // An owner-drawn button is no push button to the dialog manager unless it says so;
        // then Enter and the focus moving between buttons find the default one.
        result = Default(message, wParam, lParam) |
                 (default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        return true;
    case BM_SETSTYLE:
        // The dialog manager switches buttons between default and not; stay owner-drawn.
        default_ = (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        result = Default(message, (wParam & ~BS_TYPEMASK) | BS_OWNERDRAW, lParam);
        return true;
    default:
        return false;
    }
}

void FlatButton::SetMouseOver(bool over) {
    if (over == mouseOver_)
        return;
    mouseOver_ = over;
    if (over)
        TrackMouseLeave(Handle());
    Repaint();
}

void FlatButton::Draw(const DRAWITEMSTRUCT& item) {
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    // Drawn off-screen and copied at once, so the button never flickers.
    MemorySurface buffer(width, height);
    if (!buffer.IsValid())
        return;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const ItemState state{{0, 0, width, height},
                          (item.itemState & ODS_SELECTED) != 0 || (checkBox_ && checked_),
                          (item.itemState & ODS_FOCUS) != 0,
                          disabled,
                          mouseOver_ && !disabled};
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0));
    const SelectionScope fontScope(buffer.Dc(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
    DrawItem(buffer.Dc(), state);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, buffer.Dc(), 0, 0, SRCCOPY);
}

void FlatButton::DrawItem(HDC dc, const ItemState& state) {
    SetBkMode(dc, TRANSPARENT);
    if (transparent_)
        CopyParentBackground(dc);
    else
        DrawBackground(dc, state);
    DrawBorder(dc, state);

    const std::string caption = WindowText(Handle());
    const ButtonContent content =
        LayOutButton({state.rect.right, state.rect.bottom}, icon_.size, alignment_,
                     !caption.empty(), swatch_, state.pressed);
    if (icon_.handle)
        DrawIcon(dc, state, content.icon);
    if (!caption.empty())
        DrawCaption(dc, state, caption, content.caption);
}

void FlatButton::DrawBackground(HDC dc, const ItemState& state) {
    FillSolid(dc, state.rect, StateColourOf(state, false));
}

// The parent paints its own background into the button's place, whatever it is made of
// (a gradient, a texture).
void FlatButton::CopyParentBackground(HDC dc) {
    HWND parent = GetParent(Handle());
    RECT client{};
    GetClientRect(Handle(), &client);
    // What a parent leaves unpainted shows the face colour rather than garbage.
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    POINT origin{0, 0};
    MapWindowPoints(Handle(), parent, &origin, 1);
    const SavedDcScope saved(dc);
    SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
    SendMessageA(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}

void FlatButton::DrawBorder(HDC dc, const ItemState& state) {
    if (state.pressed)
        Frame3d(dc, state.rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    else if (state.mouseOver)
        Frame3d(dc, state.rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void FlatButton::DrawIcon(HDC dc, const ItemState& state, const Rect& place) {
    const ButtonIcon& icon =
        hoverIcon_.handle && (state.mouseOver || state.pressed) ? hoverIcon_ : icon_;
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.handle.Get()), 0, place.left,
               place.top, icon.size.cx, icon.size.cy,
               DST_ICON | (state.disabled ? DSS_DISABLED : DSS_NORMAL));
}

void FlatButton::DrawCaption(HDC dc, const ItemState& state, const std::string& caption,
                             const Rect& area) {
    RECT measured = ToRECT(area);
    DrawTextA(dc, caption.c_str(), -1, &measured, DT_CALCRECT | DT_WORDBREAK);
    RECT place = ToRECT(
        PlaceCaption(area, {measured.right - measured.left, measured.bottom - measured.top}));
    constexpr UINT kFormat = DT_WORDBREAK | DT_CENTER;
    if (state.disabled) {
        // Embossed: a highlight one pixel down and right, the shadow over it.
        RECT lower = place;
        OffsetRect(&lower, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, caption.c_str(), -1, &lower, kFormat);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, StateColourOf(state, true));
    }
    DrawTextA(dc, caption.c_str(), -1, &place, kFormat);
}
