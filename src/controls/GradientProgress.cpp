#include "controls/GradientProgress.h"

#include "controls/ProgressFill.h"
#include "platform/Gdi.h"

#include <commctrl.h>

namespace {

constexpr COLORREF kStartColour = 0x00FF0000;
constexpr COLORREF kEndColour = 0x000000FF;
constexpr COLORREF kTextColour = 0x00FFFFFF;

} // namespace

void GradientProgress::SetRange(int lower, int upper) {
    SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(lower), 0);
}

void GradientProgress::SetPos(int position) {
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void GradientProgress::SetShowPercentage(bool show) {
    showPercentage_ = show;
    InvalidateRect(Handle(), nullptr, FALSE);
}

bool GradientProgress::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        if (wParam) {
            Paint(reinterpret_cast<HDC>(wParam));
        } else {
            const PaintScope paint(Handle());
            Paint(paint.Dc());
        }
        result = 0;
        return true;
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    default:
        return false;
    }
}

void GradientProgress::Paint(HDC dc) {
    RECT client{};
    GetClientRect(Handle(), &client);
    // Drawn off-screen and copied at once, so the bar never flickers.
    MemorySurface buffer(client.right, client.bottom);
    if (!buffer.IsValid())
        return;
    PBRANGE range{};
    SendMessageA(Handle(), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    const int position = static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0));
    const ProgressPaint paint = PaintProgress(
        range.iLow, range.iHigh, position, {client.right, client.bottom}, kStartColour, kEndColour);
    HDC target = buffer.Dc();
    if (!paint.inRange) {
        FillSolid(target, client, GetSysColor(COLOR_BTNFACE));
    } else {
        FillSolid(target, client, GetBkColor(dc));
        for (const ColourBand& band : paint.bands)
            FillSolid(target, ToRECT(band.rect), band.colour);
        if (!paint.rest.IsEmpty())
            FillSolid(target, ToRECT(paint.rest), GetSysColor(COLOR_BTNFACE));
        if (showPercentage_) {
            HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0));
            const SelectionScope fontScope(target, font ? font : GetStockObject(DEFAULT_GUI_FONT));
            SetBkMode(target, TRANSPARENT);
            SetTextColor(target, kTextColour);
            const std::string text = ProgressPercentText(range.iLow, range.iHigh, position);
            DrawTextA(target, text.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, target, 0, 0, SRCCOPY);
}
