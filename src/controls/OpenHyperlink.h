#pragma once
// Opening a web or mail address the way the links of the program do: through
// the shell, or, when the shell cannot, with the browser registered for web pages.

#include "controls/LinkTargets.h"
#include "platform/Win32.h"

#include <optional>
#include <string>

// The system's shell for a show command: the shell's result (above 32 is success) or the
// fallback's WinExec result.
LinkShell SystemShell(int show);

// OpenLink through the system's shell: nothing for a target that is not openable.
std::optional<INT_PTR> OpenHyperlink(const std::string& target, int show);
