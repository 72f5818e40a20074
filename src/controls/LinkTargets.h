#pragma once
// Which addresses a link of the program may open: a web page or a mail form,
// never a file, a program or another scheme of the shell.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// "http://" or "https://" (letters of any case) and a rest of printable ASCII that
// starts with no blank and holds no double quote.
bool IsWebAddress(std::string_view target);
// A web address, or "mailto:" and a rest of the same kind.
bool IsOpenableTarget(std::string_view target);

// What hands a target to the shell: its result, above 32 for success.
using LinkShell = std::function<intptr_t(const std::string& target)>;

// The one way a link of the program reaches the shell: a target that is not openable is
// never handed on. The shell's result, or nothing for a refused target.
std::optional<intptr_t> OpenLink(const std::string& target, const LinkShell& shell);
