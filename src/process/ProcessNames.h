#pragma once
// Comparing and classifying executable names.

#include <string>
#include <string_view>

// The part after the last backslash, or all of it.
std::string_view ExeBaseName(std::string_view path);

// Whole-string comparison that folds only the ASCII letters; other bytes compare exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

std::string ToUpperAscii(std::string_view text);

// The processes whose death takes Windows down with them get a warning first.
enum class CriticalKind {
    None = 0,
    ServiceHost = 1,    // "SVCHOST.EXE"
    WindowsCritical = 2 // "CSRSS.EXE", "LSASS.EXE"
};
CriticalKind CriticalKindOf(std::string_view name);
