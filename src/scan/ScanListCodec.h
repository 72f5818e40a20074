#pragma once
// The scan list file: the title line as signature, count, frequency and auto-start as
// 32-bit little-endian integers, then always 20 names, each behind a length prefix.

#include "scan/ScanList.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ScanListResult {
    Loaded,
    WrongSignature, // another format or version: the list keeps its values
    EndOfFile,      // the file ends inside an integer or a string
};

// The system's conversion of UTF-16 text to the ANSI code page, for names stored wide.
using WideToAnsi = std::string (*)(std::u16string_view);

// Reads a whole file. On success the list takes its values (count kept within 0 to 20,
// scanning active when the file says auto-start); on failure it keeps its own.
ScanListResult DecodeScanList(std::span<const uint8_t> file, WideToAnsi toAnsi, ScanList& list);

// The file for the list; active is not part of it.
std::vector<uint8_t> EncodeScanList(const ScanList& list);

// The text to show when loading the file at path failed.
std::string ScanListLoadMessage(ScanListResult result, const std::string& path);
