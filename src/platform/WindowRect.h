#pragma once

#include "platform/Win32.h"

// Where a window stands in the client area of another (its parent, as a rule).
inline RECT RectInParent(HWND window, HWND parent) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
