#pragma once
// The program's own window classes. Their procedure is the default one: the
// object behind each window subclasses it as it makes it (see Control).

#include "platform/Win32.h"

struct WindowClassLook {
    UINT style = 0;
    HCURSOR cursor = nullptr;    // none: the window sets its own on WM_SETCURSOR
    HBRUSH background = nullptr; // none: the window erases itself
};

// Registers the class under name unless it is there already; false when it is not
// there afterwards (making a window of it then fails, and its maker says so).
bool RegisterWindowClass(const char* name, const WindowClassLook& look);
