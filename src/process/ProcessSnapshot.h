#pragma once
// Passes over the running processes through the system's native process
// query, in the order the system reports them. No icons are loaded here: the
// grid asks the shell for the icons its rows need.

#include "platform/Win32.h"

#include "process/ProcessEntry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct SnapshotResult {
    ProcessSnapshot entries;
    std::string error; // the message to show when the pass failed; entries is then empty
};

// Keeps what one pass learnt for the next: the query's buffer, sized from the
// last pass so that a steady pass asks once, and the image paths by process
// (id and start time), which cannot change while the process runs.
class ProcessLister {
  public:
    SnapshotResult Take();

  private:
    using Identity = std::pair<uint32_t, uint64_t>;
    struct Image {
        std::u16string path;
        ProcessEntry::Icon icon;
    };

    // Fills the buffer with the records; false when the query failed.
    bool Query(const void* queryFunction);

    std::unique_ptr<uint8_t[]> buffer_;
    uint32_t stated_ = 0;
    std::map<Identity, Image> images_;
    std::u16string pathBuffer_;
};

// One pass on its own.
SnapshotResult TakeProcessSnapshot();

// The device path of the process's image file, whole, in buffer; empty with
// the last-error code set when it cannot be read.
std::u16string_view ImageFileName(HANDLE process, std::u16string& buffer);
