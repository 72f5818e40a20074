#pragma once
// What the tests read off windows: their places and sizes, their text and
// font, and the pixels they show.

#include "platform/Geometry.h"

#include <windows.h>

#include <string>
#include <vector>

class MemorySurface;

// The window's rectangle on the screen.
RECT WindowRect(HWND window);
// The window's outer width and height.
SIZE WindowSize(HWND window);
RECT ClientRect(HWND window);
// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
// The centre of a rectangle.
POINT CentreOf(const RECT& rect);
// A point as a mouse message carries it.
template <typename P = Point> LPARAM AsLParam(P point) {
    return MAKELPARAM(point.x, point.y);
}

// The text of the dialog's item.
std::string ItemText(HWND dialog, int id);

// The font the window was given (WM_GETFONT).
LOGFONTA FontOf(HWND window);

// Paints what is pending in the window and its children now.
void PaintNow(HWND window);
// A pixel of a window of this process's client area as it shows it.
COLORREF ShownPixel(HWND window, int x, int y);
// Paints the whole surface in the colour.
void FillSurface(const MemorySurface& surface, COLORREF colour);
// Every pixel of the surface, row by row.
std::vector<COLORREF> PixelsOf(const MemorySurface& surface);
// The pixels of a window of this process's client area as it shows them, row by row.
std::vector<COLORREF> ShownPixels(HWND window);
// The pixels of any window, frame included, as the screen shows them (a window of
// another process has its surface there).
std::vector<COLORREF> ScreenPixels(HWND window);
