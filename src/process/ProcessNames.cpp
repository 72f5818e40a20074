#include "process/ProcessNames.h"

std::u16string_view ExeBaseName(std::u16string_view path) {
    const auto slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

CriticalKind CriticalKindOf(std::u16string_view name) {
    const std::u16string upper = ToUpperAscii(name);
    if (upper == u"SVCHOST.EXE")
        return CriticalKind::ServiceHost;
    if (upper == u"CSRSS.EXE" || upper == u"LSASS.EXE")
        return CriticalKind::WindowsCritical;
    return CriticalKind::None;
}
