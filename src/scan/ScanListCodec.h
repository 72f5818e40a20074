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
    CountOutOfRange, // loaded, with a stored count outside 0 to 20 kept within them
    WrongSignature,  // another format or version: the list keeps its values
    Empty,           // a file of no bytes
    EndOfFile,       // the file ends inside an integer or a string
    TooLarge,        // longer than any scan list: not read at all
};

// A scan list is a few kilobytes; even twenty names of the longest path are far below
// this. Larger files are not read, so that a stray file cannot exhaust the memory.
inline constexpr uint64_t kLargestScanListFile = uint64_t{64} << 20;

// The system's conversion of UTF-16 text to the ANSI code page, for names stored wide.
using WideToAnsi = std::string (*)(std::u16string_view);

// Reads a whole file. When loaded the list takes its values (count kept within 0 to 20,
// scanning active when the file says auto-start); otherwise it keeps its own.
ScanListResult DecodeScanList(std::span<const uint8_t> file, WideToAnsi toAnsi, ScanList& list);

// The file for the list; active is not part of it.
std::vector<uint8_t> EncodeScanList(const ScanList& list);

// What to tell the user about loading the file at path, naming it and the cause; empty
// when all went well. list is the list after the load; size the file's length in bytes.
std::string ScanListLoadMessage(ScanListResult result, const std::string& path,
                                const ScanList& list, uint64_t size);
