#pragma once
// Registry keys opened for what is done with them: a key opened to read asks
// for KEY_READ only, so settings the user may read but not change still read.

#include "platform/Handle.h"
#include "platform/Win32.h"

#include <cstdint>
#include <optional>
#include <string>

enum class RegistryAccess { Read, Write };

class RegistryKey {
  public:
    // Opens an existing key; Status() says whether it opened.
    RegistryKey(HKEY root, const char* path, RegistryAccess access);
    // Opens the key for writing, making it first when it is missing.
    static RegistryKey Create(HKEY root, const char* path);

    // ERROR_SUCCESS once the key is open, else the error of its open or create.
    LONG Status() const { return status_; }

    // Any value of at most four bytes, byte for byte whatever its type; nothing
    // when the key is not open or the value cannot be read.
    std::optional<uint32_t> ReadDword(const char* name) const;
    // At most 500 bytes, terminator included.
    std::optional<std::string> ReadString(const char* name) const;
    // The value as REG_DWORD; the error of the write, or of the key's open.
    LONG WriteDword(const char* name, uint32_t value) const;
    // The text with its terminator as REG_SZ.
    LONG WriteString(const char* name, const std::string& text) const;

  private:
    RegistryKey(HKEY key, LONG status) : key_(key), status_(status) {}

    UniqueRegistryKey key_;
    LONG status_;
};

// Makes sure the key exists: ERROR_SUCCESS when it did or has been made, else
// the error of the create.
LONG CreateBranch(HKEY root, const char* path);
// What the user is told when the key at path could not be made.
std::string BranchFailureText(const char* path, LONG status);
