#include "WindowFacts.h"

#include "platform/Gdi.h"
#include "platform/WindowText.h"

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

SIZE WindowSize(HWND window) {
    const RECT r = WindowRect(window);
    return {r.right - r.left, r.bottom - r.top};
}

RECT ClientRect(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

RECT ChildRect(HWND child) {
    RECT r = WindowRect(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT CentreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::string ItemText(HWND dialog, int id) {
    return WindowText(GetDlgItem(dialog, id));
}

LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

COLORREF ShownPixel(HWND window, int x, int y) {
    return GetPixel(WindowDc(window).Dc(), x, y);
}

void FillSurface(const MemorySurface& surface, COLORREF colour) {
    FillSolid(surface.Dc(), {0, 0, surface.Width(), surface.Height()}, colour);
}

std::vector<COLORREF> PixelsOf(const MemorySurface& surface) {
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<size_t>(surface.Width()) * surface.Height());
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
            pixels.push_back(surface.Pixel(x, y));
    return pixels;
}

std::vector<COLORREF> ShownPixels(HWND window) {
    const RECT client = ClientRect(window);
    MemorySurface copy(client.right, client.bottom);
    BitBlt(copy.Dc(), 0, 0, client.right, client.bottom, WindowDc(window).Dc(), 0, 0, SRCCOPY);
    return PixelsOf(copy);
}

std::vector<COLORREF> ScreenPixels(HWND window) {
    const RECT place = WindowRect(window);
    MemorySurface copy(place.right - place.left, place.bottom - place.top);
    BitBlt(copy.Dc(), 0, 0, copy.Width(), copy.Height(), WindowDc(nullptr).Dc(), place.left,
           place.top, SRCCOPY);
    return PixelsOf(copy);
}
