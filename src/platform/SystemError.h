#pragma once

#include "platform/Win32.h"

#include <string>

// The system's text for an error code in the user's default language, as the
// system gives it (line break included); empty when there is none.
std::string SystemErrorText(DWORD code);

// The same text without the line break it ends in, to go inside a sentence.
std::string SystemErrorLine(DWORD code);
