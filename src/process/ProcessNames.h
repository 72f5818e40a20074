#pragma once
// Comparing and classifying executable names. Process names are the system's
// wide text and are compared as such: a character the ANSI code page cannot
// hold never turns into one that matches another.

#include "platform/AsciiCase.h"

#include <string>
#include <string_view>

// The part after the last backslash, or all of it.
std::u16string_view ExeBaseName(std::u16string_view path);

// The processes whose death takes Windows down with them get a warning first.
enum class CriticalKind {
    None = 0,
    ServiceHost = 1,    // "SVCHOST.EXE"
    WindowsCritical = 2 // "CSRSS.EXE", "LSASS.EXE"
};
CriticalKind CriticalKindOf(std::u16string_view name);
