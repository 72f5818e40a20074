#pragma once
// Case folding of the ASCII letters only, as the system folds file and process
// names: every other byte or character stays as it is, so text the ANSI code
// page cannot hold never turns into something that matches other text.

#include <string>
#include <string_view>

// Whole-string comparison that folds only the ASCII letters; other characters compare exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

// As _stricmp: ASCII letters folded to lower case, bytes compared unsigned;
// negative, zero or positive as a sorts before, with or after b.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

std::string ToUpperAscii(std::string_view text);
std::u16string ToUpperAscii(std::u16string_view text);
std::string ToLowerAscii(std::string_view text);
