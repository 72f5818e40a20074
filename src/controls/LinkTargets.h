#pragma once
// Which addresses a link of the program may open: a web page or a mail form,
// never a file, a program or another scheme of the shell.

#include <string_view>

// "http://" or "https://" (letters of any case) and a rest of printable ASCII that
// starts with no blank and holds no double quote.
bool IsWebAddress(std::string_view target);
// A web address, or "mailto:" and a rest of the same kind.
bool IsOpenableTarget(std::string_view target);
