#include "process/ProcessNames.h"

namespace {
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string_view ExeBaseName(std::string_view path) {
    const auto slash = path.rfind('\\');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    }
    return true;
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = UpperAscii(c);
    return upper;
}

CriticalKind CriticalKindOf(std::string_view name) {
    const std::string upper = ToUpperAscii(name);
    if (upper == "SVCHOST.EXE")
        return CriticalKind::ServiceHost;
    if (upper == "CSRSS.EXE" || upper == "LSASS.EXE")
        return CriticalKind::WindowsCritical;
    return CriticalKind::None;
}
