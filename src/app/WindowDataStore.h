#pragma once
// The main window's placement kept in the settings as "WindowData".

#include "platform/Win32.h"

// Stores where the window is, and whether it is maximised.
void SaveWindowData(HWND window);

// Puts the window where it was left, or centres it when nothing is stored.
// False, with the window left alone, when the stored text is not ten numbers.
bool RestoreWindowData(HWND window);
