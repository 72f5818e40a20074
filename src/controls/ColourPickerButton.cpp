#include "controls/ColourPickerButton.h"

#include "controls/ColourTable.h"
#include "platform/Gdi.h"

ColourPickerButton::ColourPickerButton() : colour_(GetSysColor(COLOR_BTNFACE)) {
    // Checked while its popup is open, so that it stays pushed down meanwhile.
    SetCheckBoxMode(true);
}

void ColourPickerButton::SetColour(COLORREF colour) {
    colour_ = colour;
    if (!Handle())
        return;
    InvalidateRect(Handle(), nullptr, TRUE);
    UpdateWindow(Handle());
}

void ColourPickerButton::Notify(UINT message, COLORREF colour) const {
    SendMessageA(GetParent(Handle()), message, colour, Id());
}

bool ColourPickerButton::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const bool handled = ShadeButton::OnReflected(message, wParam, lParam, result);
    // The button lets go of the mouse only after it has reported the click: the popup
    // takes the mouse once that is done.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        PostMessageA(Handle(), kOpenColourPopup, 0, 0);
    return handled;
}

void ColourPickerButton::OpenPopup() {
    if (popup_.IsOpen())
        return;
    // The popup's keys come through the picker.
    SetFocus(Handle());
    SetCheck(true);
    if (popup_.Open(Handle(), colour_, automaticText_, customText_))
        Notify(kColourDroppedDown, colour_);
    else
        SetCheck(false);
}

bool ColourPickerButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const auto colour = static_cast<COLORREF>(wParam);
    switch (message) {
    case kOpenColourPopup:
        OpenPopup();
        result = 0;
        return true;
    case WM_GETDLGCODE:
        // While the popup is open, the arrows, Enter and Escape are its own.
        if (popup_.IsOpen()) {
            result = DLGC_WANTALLKEYS;
            return true;
        }
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        if (popup_.IsOpen()) {
            result = SendMessageA(popup_.Handle(), message, wParam, lParam);
            return true;
        }
        break;
    case WM_KILLFOCUS:
        if (popup_.IsOpen())
            popup_.Cancel();
        break;
    case kPopupSelectionChanged:
        // The colour itself changes only with a choice.
        Notify(kColourSelectionChanged, colour);
        result = 0;
        return true;
    case kPopupChoiceMade:
    case kPopupChoiceCancelled:
        SetCheck(false);
        SetColour(colour);
        Notify(kColourClosedUp, colour);
        Notify(message == kPopupChoiceMade ? kColourChoiceMade : kColourChoiceCancelled, colour);
        result = 0;
        return true;
    default:
        break;
    }
    return ShadeButton::OnMessage(message, wParam, lParam, result);
}

void ColourPickerButton::DrawItem(HDC dc, const ItemState& state) {
    ShadeButton::DrawItem(dc, state);
    const int height = state.rect.bottom - state.rect.top;
    const int margin = (height - (8 * height) / 10) / 2;
    const int width = height - 5 * margin;
    RECT swatch{state.rect.left + margin, state.rect.top + margin, 0, state.rect.bottom - margin};
    swatch.right = swatch.left + width;
    if (SwatchMode() != SwatchSide::Left) {
        swatch.right = state.rect.right - margin;
        swatch.left = swatch.right - width;
    }
    // "Automatic" stands for the system's own text colour.
    const UniqueBrush brush(
        CreateSolidBrush(colour_ == kAutomaticColour ? GetSysColor(COLOR_WINDOWTEXT) : colour_));
    const SelectionScope pen(dc, GetStockObject(BLACK_PEN));
    const SelectionScope fill(dc, brush.Get());
    Rectangle(dc, swatch.left, swatch.top, swatch.right, swatch.bottom);
}
