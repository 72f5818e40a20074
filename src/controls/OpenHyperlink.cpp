#include "controls/OpenHyperlink.h"

#include "controls/BrowserCommand.h"
#include "platform/Handle.h"

#include <shellapi.h>

namespace {

std::optional<std::string> ClassesDefaultValue(const std::string& subKey) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subKey.c_str(), 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS)
        return std::nullopt;
    const UniqueRegistryKey key(opened);
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value),
                         &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return std::string(value);
}

INT_PTR ShellOpen(const std::string& target, int show) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(nullptr, "open", target.c_str(), nullptr, nullptr, show));
    if (result > 32)
        return result;
    const auto pageClass = ClassesDefaultValue(".htm");
    if (!pageClass)
        return result;
    const auto command = ClassesDefaultValue(*pageClass + "\\shell\\open\\command");
    if (!command)
        return result;
    return WinExec(BrowserCommand(*command, target).c_str(), static_cast<UINT>(show));
}

} // namespace

LinkShell SystemShell(int show) {
    return [show](const std::string& target) { return ShellOpen(target, show); };
}

std::optional<INT_PTR> OpenHyperlink(const std::string& target, int show) {
    return OpenLink(target, SystemShell(show));
}
