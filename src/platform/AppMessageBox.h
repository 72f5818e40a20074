#pragma once

#include "platform/Win32.h"

#include <string>

// The exclamation icon is added when the style names no icon of its own and its
// buttons are OK, OK/Cancel, Yes/No or Yes/No/Cancel.
UINT WithDefaultIcon(UINT style);

// The application's message box: captioned with the executable's name.
int AppMessageBox(const std::string& text, UINT style = MB_OK);

// A message made where a failure is found and shown by the window the user is
// looking at, once.
struct AppMessage {
    std::string text;
    UINT style = MB_OK;
    bool operator==(const AppMessage&) const = default;
};
inline int AppMessageBox(const AppMessage& message) {
    return AppMessageBox(message.text, message.style);
}
