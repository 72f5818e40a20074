#pragma once

#include "platform/Win32.h"

#include <string>

// The exclamation icon is added when the style names no icon of its own and its
// buttons are OK, OK/Cancel, Yes/No or Yes/No/Cancel.
UINT WithDefaultIcon(UINT style);

// The application's message box: captioned with the executable's name.
int AppMessageBox(const std::string& text, UINT style = MB_OK);
