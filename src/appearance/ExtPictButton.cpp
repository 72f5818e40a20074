#include "appearance/ExtPictButton.h"

#include "appearance/StripLayout.h"
#include "platform/Gdi.h"
#include "platform/MouseLeave.h"

namespace {

constexpr COLORREF kSelectedFrame = 0x00FF0000;
constexpr COLORREF kDisabledDot = 0x00808080;

RECT Shrunk(const RECT& r, int by) {
    return {r.left + by, r.top + by, r.right - by, r.bottom - by};
}

} // namespace

bool ExtPictButton::Create(HWND strip, int index, const RECT& rect) {
    if (!Control::Create("BUTTON", "ExtPictButton", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect,
                         strip, kFirstId + index))
        return false;
    SetEnabled(enabled_);
    return true;
}

void ExtPictButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (Handle())
        EnableWindow(Handle(), enabled);
}

void ExtPictButton::Draw(HDC dc, const RECT& rect, UINT state) const {
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    const RECT inner = Shrunk(rect, 1);
    if (state & ODS_SELECTED) {
        Frame3d(dc, rect, dark, light);
        Frame3d(dc, inner, shadow, light);
    } else if (selected_) {
        Frame3d(dc, rect, kSelectedFrame, kSelectedFrame);
        Frame3d(dc, inner, kSelectedFrame, kSelectedFrame);
    } else {
        Frame3d(dc, rect, light, dark);
        Frame3d(dc, inner, light, shadow);
    }

    const RECT face = Shrunk(rect, 2);
    // A cell whose picture failed to load (already told) shows only its frame rather
    // than complaining again on every paint.
    if (picture_.IsLoaded())
        picture_.Draw(dc, face);
    if (selected_ && Handle() && GetFocus() == GetParent(Handle())) {
        RECT mark = Shrunk(face, 2);
        DrawFocusRect(dc, &mark);
    }
    if (!enabled_) {
        for (const Point& dot : DisabledCellDots(FromRECT(face)))
            SetPixel(dc, dot.x, dot.y, kDisabledDot);
    }
}

bool ExtPictButton::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM)
        return false;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    Draw(item->hDC, item->rcItem, item->itemState);
    result = TRUE;
    return true;
}

bool ExtPictButton::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT: {
        PaintScope paint(Handle());
        RECT client;
        GetClientRect(Handle(), &client);
        Draw(paint.Dc(), client, 0);
        result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        result = 0;
        return true;
    case WM_LBUTTONUP:
        // The strip hears of the click first, so a click on the selected cell keeps it
        // selected: the strip clears the old selection, then the cell sets its own.
        SendMessageA(GetParent(Handle()), kPictureCellPicked, static_cast<WPARAM>(Id()), 0);
        selected_ = true;
        break;
    case WM_MOUSEMOVE:
        if (!tracking_) {
            tracking_ = true;
            TrackMouseLeave(Handle());
        }
        break;
    case WM_MOUSELEAVE:
        tracking_ = false;
        break;
    default:
        break;
    }
    return false;
}
