#pragma once
// Reading the system's process-information records (the 32-bit layout), and
// the rules that turn a record into a grid row.

#include "process/ProcessEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct NativeProcessRecord {
    uint32_t processId = 0;
    uint32_t threadCount = 0;
    uint32_t handleCount = 0;
    uint64_t creationTime = 0;
    std::u16string imageName;
};

// Walks the chain of records in buffer, whose first byte lives at address base
// in the querying process (the records point at their names by address). A
// record or name reaching past the buffer ends the walk there.
std::vector<NativeProcessRecord> ParseProcessRecords(const uint8_t* buffer, size_t size,
                                                     uintptr_t base);

inline constexpr uint32_t kStatusInfoLengthMismatch = 0xC0000004;

struct QueryBufferSize {
    uint32_t stated;  // the length told to the query
    size_t allocated; // the bytes actually allocated
};
inline constexpr QueryBufferSize kFirstQuerySize{131072, 524288};
// After a length mismatch: the stated length doubles and four times it is
// allocated. Nothing once the stated length would pass 64 MiB: no real process
// list is that large, and the query is not asked forever.
std::optional<QueryBufferSize> NextQuerySize(QueryBufferSize current);
// After a length mismatch that told the length needed: that much and a quarter
// more for the processes that start before the next pass, which then asks
// once. Nothing past 64 MiB.
std::optional<QueryBufferSize> QuerySizeFor(uint32_t needed);

// Ids 0 to 10 belong to the system and are never opened.
inline bool IsSystemProcessId(uint32_t id) {
    return id <= 10;
}

// The row of one record, except the path and icon of an ordinary process,
// which come from its image file (SetImagePath).
ProcessEntry EntryFromRecord(const NativeProcessRecord& record);

// A device path on the volume of drive C: becomes "C:\...". Nothing when the
// path is not on that volume (or the volume is unknown).
std::optional<std::u16string> DrivePathFor(std::u16string_view devicePath,
                                           std::u16string_view driveCTarget);

// Path and icon of an ordinary process from its image file's device path.
void SetImagePath(ProcessEntry& entry, std::u16string_view devicePath,
                  std::u16string_view driveCTarget);

// Path and icon when the image name could not be read.
void SetImagePathError(ProcessEntry& entry, std::u16string_view systemMessage);
