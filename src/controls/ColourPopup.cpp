#include "controls/ColourPopup.h"

#include "controls/ColourTable.h"
#include "platform/WindowClass.h"

#include <commctrl.h>
#include <commdlg.h>

#include <windowsx.h>

namespace {

constexpr char kClassName[] = "QuellwardenColourPopup";

const char* PopupClass() {
    RegisterWindowClass(kClassName, {CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW,
                                     LoadCursor(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
    return kClassName;
}

Size TextSize(HDC dc, const std::string& text) {
    if (text.empty())
        return {};
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

UniquePalette ColourPalette() {
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kPickerColours.size()];
    } palette{0x300, static_cast<WORD>(kPickerColours.size()), {}};
    for (size_t i = 0; i < kPickerColours.size(); ++i) {
        const Colour c = kPickerColours[i].colour;
        palette.entries[i] = {RedOf(c), GreenOf(c), BlueOf(c), 0};
    }
    return UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)));
}

} // namespace

bool ColourPopup::Open(HWND picker, COLORREF colour, const std::string& automaticText,
                       const std::string& customText) {
    if (IsOpen())
        return false;
    picker_ = picker;
    initial_ = colour;
    ending_ = false;
    automaticText_ = automaticText;
    customText_ = customText;

    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_.Reset(CreateFontIndirectA(&metrics.lfMessageFont));
    palette_ = ColourPalette();
    {
        const WindowDc screen(nullptr);
        const SelectionScope fontScope(screen.Dc(), font_.Get());
        layout_ =
            LayOutColourPopup(GetSystemMetrics(SM_CXEDGE), TextSize(screen.Dc(), automaticText),
                              TextSize(screen.Dc(), customText));
    }

    RECT pickerRect{};
    GetWindowRect(picker, &pickerRect);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromRect(&pickerRect, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const Point at = PlaceColourPopup(FromRECT(pickerRect), layout_.window, FromRECT(screen));
    // The owner of a popup is the picker's top-level window.
    if (!Create(PopupClass(), "", WS_POPUP,
                {at.x, at.y, at.x + layout_.window.cx, at.y + layout_.window.cy}, picker, 0))
        return false;

    MakeTooltips();
    const int index = ColourIndex(colour);
    selection_ = index >= 0                                             ? index
                 : colour == kAutomaticColour && !automaticText.empty() ? kSelectAutomatic
                                                                        : kSelectNone;
    // Shown without taking the activation, as a drop-down list is: the picker keeps the
    // focus and hands over the keys. (Under Wine a window once active belongs to the
    // window manager, and hiding it waits for the manager's answer, two seconds without one.)
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    SetCapture(Handle());
    return true;
}

void ColourPopup::MakeTooltips() {
    HWND tooltip =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                        0, Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!tooltip)
        return;
    for (size_t i = 0; i < kPickerColours.size(); ++i) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = i;
        tool.rect = ToRECT(layout_.Box(static_cast<int>(i)));
        tool.lpszText = const_cast<char*>(kPickerColours[i].name);
        SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

COLORREF ColourPopup::ColourOf(int selection) const {
    if (selection >= 0)
        return kPickerColours[static_cast<size_t>(selection)].colour;
    return selection == kSelectAutomatic ? kAutomaticColour : initial_;
}

void ColourPopup::Select(int selection) {
    if (selection == selection_)
        return;
    selection_ = selection;
    InvalidateRect(Handle(), nullptr, FALSE);
    SendMessageA(picker_, kPopupSelectionChanged, ColourOf(selection), 0);
}

void ColourPopup::End(bool choice) {
    if (ending_)
        return;
    ending_ = true;
    ReleaseCapture();
    COLORREF colour = initial_;
    UINT outcome = kPopupChoiceCancelled;
    if (choice && selection_ == kSelectCustom) {
        static COLORREF customColours[16] = {};
        CHOOSECOLORA dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = Handle();
        dialog.rgbResult = initial_;
        dialog.lpCustColors = customColours;
        dialog.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
        if (ChooseColorA(&dialog)) {
            colour = dialog.rgbResult;
            outcome = kPopupChoiceMade;
        }
    } else if (choice && selection_ != kSelectNone) {
        colour = ColourOf(selection_);
        outcome = kPopupChoiceMade;
    }
    SendMessageA(picker_, outcome, colour, 0);
    DestroyWindow(Handle());
}

bool ColourPopup::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT: {
        PaintScope paint(Handle());
        RECT client{};
        GetClientRect(Handle(), &client);
        // Drawn off-screen and copied at once, so moving the selection never flickers.
        MemorySurface buffer(client.right, client.bottom);
        if (buffer.IsValid()) {
            Paint(buffer.Dc());
            BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, buffer.Dc(), 0, 0, SRCCOPY);
        }
        result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        result = TRUE;
        return true;
    case WM_MOUSEMOVE: {
        const int hit = layout_.HitTest({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (hit != kSelectNone)
            Select(hit);
        result = 0;
        return true;
    }
    case WM_LBUTTONUP: {
        RECT client{};
        GetClientRect(Handle(), &client);
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        End(PtInRect(&client, point) != FALSE);
        result = 0;
        return true;
    }
    case WM_GETDLGCODE:
        result = DLGC_WANTALLKEYS;
        return true;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: {
            const ArrowKey key = wParam == VK_LEFT    ? ArrowKey::Left
                                 : wParam == VK_RIGHT ? ArrowKey::Right
                                 : wParam == VK_UP    ? ArrowKey::Up
                                                      : ArrowKey::Down;
            Select(MovedSelection(selection_, key, !automaticText_.empty(), !customText_.empty()));
            result = 0;
            return true;
        }
        case VK_RETURN:
        case VK_SPACE:
            End(true);
            result = 0;
            return true;
        case VK_ESCAPE:
            End(false);
            result = 0;
            return true;
        default:
            break;
        }
        break;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        // Another window took the mouse (a menu, a system dialog): nothing was chosen.
        End(false);
        result = 0;
        return true;
    case WM_MOUSEACTIVATE:
        result = MA_NOACTIVATE;
        return true;
    default:
        break;
    }
    return false;
}

void ColourPopup::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    // The raised frame in the margin shows where the popup ends: without it the face of
    // a control under its edge reads as a part of the popup.
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    HPALETTE palette = palette_.Get();
    HPALETTE previousPalette = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
    if (palette)
        RealizePalette(dc);
    const SelectionScope fontScope(dc, font_.Get());
    SetBkMode(dc, TRANSPARENT);

    const int initialIndex = ColourIndex(initial_);
    for (int i = 0; i < static_cast<int>(kPickerColours.size()); ++i) {
        RECT box = ToRECT(layout_.Box(i));
        if (i == selection_) {
            Frame3d(dc, box, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
            RECT inner = box;
            InflateRect(&inner, -1, -1);
            Frame3d(dc, inner, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
        } else if (i == initialIndex) {
            DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
        }
        InflateRect(&box, -3, -3);
        Frame3d(dc, box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        InflateRect(&box, -1, -1);
        FillSolid(dc, box,
                  palette ? PALETTERGB(RedOf(kPickerColours[i].colour),
                                       GreenOf(kPickerColours[i].colour),
                                       BlueOf(kPickerColours[i].colour))
                          : kPickerColours[i].colour);
    }
    PaintTextBox(dc, layout_.automatic, automaticText_, selection_ == kSelectAutomatic);
    PaintTextBox(dc, layout_.custom, customText_, selection_ == kSelectCustom);
    if (previousPalette)
        SelectPalette(dc, previousPalette, FALSE);
}

void ColourPopup::PaintTextBox(HDC dc, const Rect& box, const std::string& text,
                               bool selected) const {
    if (box.IsEmpty())
        return;
    RECT r = ToRECT(box);
    InflateRect(&r, 0, -layout_.margin);
    if (selected)
        Frame3d(dc, r, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
    else
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
