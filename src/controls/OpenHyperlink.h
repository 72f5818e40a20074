#pragma once
// Opening a web or mail address the way the links of the program do: through
// the shell, or, when the shell cannot, with the browser registered for web pages.

#include "platform/Win32.h"

#include <string>

// The shell's result (above 32 is success) or the fallback's WinExec result.
INT_PTR OpenHyperlink(const std::string& target, int show);
