#pragma once
// A window's text, read whole.

#include "platform/Win32.h"

#include <string>

// Window text as a std::string.
std::string WindowText(HWND window);
