#include "platform/Registry.h"

#include <cstdio>

namespace {

constexpr DWORD kMaxStringBytes = 500;

HKEY Opened(HKEY key, LONG status) {
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

RegistryKey::RegistryKey(HKEY root, const char* path, RegistryAccess access) {
    HKEY opened = nullptr;
    status_ = RegOpenKeyExA(root, path, 0, access == RegistryAccess::Read ? KEY_READ : KEY_WRITE,
                            &opened);
    key_.Reset(Opened(opened, status_));
}

RegistryKey RegistryKey::Create(HKEY root, const char* path) {
    HKEY created = nullptr;
    const LONG status =
        RegCreateKeyExA(root, path, 0, const_cast<char*>(""), REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &created, nullptr);
    return RegistryKey(Opened(created, status), status);
}

std::optional<uint32_t> RegistryKey::ReadDword(const char* name) const {
    if (status_ != ERROR_SUCCESS)
        return std::nullopt;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExA(key_.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

std::optional<std::string> RegistryKey::ReadString(const char* name) const {
    if (status_ != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[kMaxStringBytes] = {};
    DWORD size = kMaxStringBytes;
    if (RegQueryValueExA(key_.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                         &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(buffer, size > 0 && buffer[size - 1] == '\0' ? size - 1 : size);
}

LONG RegistryKey::WriteDword(const char* name, uint32_t value) const {
    if (status_ != ERROR_SUCCESS)
        return status_;
    const DWORD data = value;
    return RegSetValueExA(key_.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof data);
}

LONG RegistryKey::WriteString(const char* name, const std::string& text) const {
    if (status_ != ERROR_SUCCESS)
        return status_;
    return RegSetValueExA(key_.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

LONG CreateBranch(HKEY root, const char* path) {
    if (RegistryKey(root, path, RegistryAccess::Read).Status() == ERROR_SUCCESS)
        return ERROR_SUCCESS;
    return RegistryKey::Create(root, path).Status();
}

std::string BranchFailureText(const char* path, LONG status) {
    char text[512];
    std::snprintf(text, sizeof text, "System Error: Unable to Create Branch %s !!!!! (%ld) ", path,
                  status);
    return text;
}
