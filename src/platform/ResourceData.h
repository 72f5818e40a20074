#pragma once
// The bytes of a resource of the program's own module.

#include "platform/Win32.h"

#include <string_view>

// A failure to find, load or lock the resource, for the caller's message.
enum class ResourceError { None, NotFound, LoadFailed, LockFailed };

struct ResourceBytes {
    std::string_view bytes; // lives as long as the module
    ResourceError error = ResourceError::None;
};

ResourceBytes FindResourceBytes(int id, const char* type);
