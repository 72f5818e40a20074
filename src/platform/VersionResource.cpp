#include "platform/VersionResource.h"

#include "platform/Win32.h"

#include <cstdio>
#include <cstring>

VersionResource::VersionResource(const std::string& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0)
        return;
    block_.resize(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, block_.data()))
        block_.clear();
}

const void* VersionResource::Query(const std::string& path, unsigned& length) const {
    if (block_.empty())
        return nullptr;
    void* value = nullptr;
    UINT valueLength = 0;
    if (!VerQueryValueA(block_.data(), path.c_str(), &value, &valueLength) || !value)
        return nullptr;
    length = valueLength;
    return value;
}

const void* VersionResource::Fixed() const {
    unsigned length = 0;
    const void* fixed = Query("\\", length);
    return fixed && length >= sizeof(VS_FIXEDFILEINFO) ? fixed : nullptr;
}

bool VersionResource::ProductVersion(uint32_t& mostSignificant, uint32_t& leastSignificant) const {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Fixed());
    if (!fixed)
        return false;
    mostSignificant = fixed->dwProductVersionMS;
    leastSignificant = fixed->dwProductVersionLS;
    return true;
}

bool VersionResource::FileVersion(uint32_t& mostSignificant, uint32_t& leastSignificant) const {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Fixed());
    if (!fixed)
        return false;
    mostSignificant = fixed->dwFileVersionMS;
    leastSignificant = fixed->dwFileVersionLS;
    return true;
}

std::string VersionResource::String(const char* key) const {
    struct Translation {
        WORD language;
        WORD codePage;
    };
    unsigned length = 0;
    const auto* translations =
        static_cast<const Translation*>(Query("\\VarFileInfo\\Translation", length));
    if (!translations)
        return {};
    for (unsigned i = 0; i < length / sizeof(Translation); ++i) {
        char path[128];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translations[i].language,
                      translations[i].codePage, key);
        unsigned textLength = 0;
        if (const auto* text = static_cast<const char*>(Query(path, textLength)))
            return std::string(text, strnlen(text, textLength));
    }
    return {};
}
