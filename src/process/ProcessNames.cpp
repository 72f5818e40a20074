#include "process/ProcessNames.h"

namespace {

template <typename Char> Char UpperAscii(Char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
bool EqualsFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    }
    return true;
}

template <typename Char> std::basic_string<Char> Upper(std::basic_string_view<Char> text) {
    std::basic_string<Char> upper(text);
    for (Char& c : upper)
        c = UpperAscii(c);
    return upper;
}

} // namespace

std::u16string_view ExeBaseName(std::u16string_view path) {
    const auto slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return EqualsFolded(a, b);
}

bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    return EqualsFolded(a, b);
}

std::string ToUpperAscii(std::string_view text) {
    return Upper(text);
}

std::u16string ToUpperAscii(std::u16string_view text) {
    return Upper(text);
}

CriticalKind CriticalKindOf(std::u16string_view name) {
    const std::u16string upper = ToUpperAscii(name);
    if (upper == u"SVCHOST.EXE")
        return CriticalKind::ServiceHost;
    if (upper == u"CSRSS.EXE" || upper == u"LSASS.EXE")
        return CriticalKind::WindowsCritical;
    return CriticalKind::None;
}
