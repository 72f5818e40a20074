#include "app/ParametersKey.h"

#include "platform/AppMessageBox.h"
#include "platform/Handle.h"

#include <cstdio>

namespace {

struct RegistryKey {
    UniqueRegistryKey key;
    LONG status;
    RegistryKey(HKEY root, const char* path) {
        HKEY opened = nullptr;
        status = RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS, &opened);
        key.Reset(status == ERROR_SUCCESS ? opened : nullptr);
    }
};

constexpr DWORD kMaxStringBytes = 500;

LONG SetDword(HKEY key, const char* name, DWORD type, DWORD value) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

} // namespace

int CreateBranch(HKEY root, const char* path) {
    if (RegistryKey(root, path).status == ERROR_SUCCESS)
        return 1;
    HKEY created = nullptr;
    const LONG status =
        RegCreateKeyExA(root, path, 0, const_cast<char*>(""), REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &created, nullptr);
    if (status == ERROR_SUCCESS) {
        UniqueRegistryKey(created).Reset();
        return 1;
    }
    char text[512];
    std::snprintf(text, sizeof text, "System Error: Unable to Create Branch %s !!!!! (%ld) ", path,
                  status);
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return 1;
}

LONG ReadDword(HKEY root, const char* path, const char* name, DWORD& out) {
    RegistryKey key(root, path);
    if (key.status != ERROR_SUCCESS)
        return key.status;
    // Any value of at most four bytes is taken byte for byte, whatever its type.
    DWORD value = 0;
    DWORD size = sizeof value;
    const LONG status = RegQueryValueExA(key.key.Get(), name, nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(&value), &size);
    if (status == ERROR_SUCCESS)
        out = value;
    return status;
}

LONG ReadString(HKEY root, const char* path, const char* name, std::string& out) {
    RegistryKey key(root, path);
    if (key.status != ERROR_SUCCESS)
        return key.status;
    char buffer[kMaxStringBytes] = {};
    DWORD size = kMaxStringBytes;
    const LONG status = RegQueryValueExA(key.key.Get(), name, nullptr, nullptr,
                                         reinterpret_cast<BYTE*>(buffer), &size);
    if (status == ERROR_SUCCESS)
        out.assign(buffer, size > 0 && buffer[size - 1] == '\0' ? size - 1 : size);
    return status;
}

LONG WriteDword(HKEY root, const char* path, const char* name, DWORD type, DWORD value) {
    RegistryKey key(root, path);
    if (key.status != ERROR_SUCCESS)
        return key.status;
    return SetDword(key.key.Get(), name, type, value);
}

LONG CreateAndWriteDword(HKEY root, const char* path, const char* name, DWORD type, DWORD value) {
    HKEY created = nullptr;
    const LONG status =
        RegCreateKeyExA(root, path, 0, const_cast<char*>(""), REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    const UniqueRegistryKey key(created);
    return SetDword(key.Get(), name, type, value);
}

LONG WriteString(HKEY root, const char* path, const char* name, DWORD type,
                 const std::string& text) {
    RegistryKey key(root, path);
    if (key.status != ERROR_SUCCESS)
        return key.status;
    return RegSetValueExA(key.key.Get(), name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}
