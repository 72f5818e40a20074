#pragma once
// The main window while minimised: all caption, with the program's icon and
// title as any window shows them there; our own banner is gone with the client area.

#include "platform/Win32.h"

// The messages a minimised window answers differently; false when the window is
// not minimised or the message is none of them.
bool OnMinimisedMessage(HWND window, HICON icon, UINT message, WPARAM wParam, LRESULT& result);
