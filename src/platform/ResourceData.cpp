#include "platform/ResourceData.h"

ResourceBytes FindResourceBytes(int id, const char* type) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!found)
        return {{}, ResourceError::NotFound};
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded)
        return {{}, ResourceError::LoadFailed};
    const void* data = LockResource(loaded);
    if (!data)
        return {{}, ResourceError::LockFailed};
    return {{static_cast<const char*>(data), SizeofResource(module, found)}, ResourceError::None};
}
