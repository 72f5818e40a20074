#pragma once
// The command line that opens an address with the browser registered for web
// pages, when the shell itself cannot open it.

#include <string>
#include <string_view>

// registered: the association's command line, e.g. "browser.exe" -url "%1".
// It is cut at its placeholder ("%1" with its quotes, else a bare %1), and the
// target follows after a space, in double quotes.
std::string BrowserCommand(std::string_view registered, std::string_view target);
