#pragma once
// Files read or written whole, in one call each: the program's own small files.

#include "platform/Win32.h"

#include <cstdint>
#include <string>
#include <string_view>

// Others may go on reading, writing or deleting the file meanwhile.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct FileContents {
    DWORD error = ERROR_SUCCESS; // of a failed open, size query or read
    uint64_t size = 0;           // the file's length
    std::string bytes;           // all it held, or nothing when it is larger than the limit
};

// What the file holds at this moment; share: the access left to other openers.
FileContents ReadWholeFile(const std::string& path, DWORD share, uint64_t limit = MAXDWORD);

// Creates or truncates the file and writes the bytes; the error of a failed
// create or write, ERROR_SUCCESS once the file holds them all.
DWORD WriteWholeFile(const std::string& path, std::string_view bytes, DWORD share);

// Writes the bytes to a new file beside path and, once they are all on the disk, puts
// it in the place of path in one step: a failure leaves the old file as it was. The
// error of the failed step, ERROR_SUCCESS once path holds the bytes.
DWORD ReplaceWholeFile(const std::string& path, std::string_view bytes);
