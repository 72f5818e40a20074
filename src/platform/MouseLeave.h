#pragma once
// Hover tracking: a window lit up under the mouse asks to hear when the mouse leaves.

#include "platform/Win32.h"

// Asks for one WM_MOUSELEAVE when the mouse next leaves the window; true when asked.
inline bool TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    return TrackMouseEvent(&track) != FALSE;
}
