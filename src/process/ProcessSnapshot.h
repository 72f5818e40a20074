#pragma once
// One pass over the running processes through the system's native process
// query, in the order the system reports them. No icons are loaded here: the
// grid asks the shell for the icons its rows need.

#include "platform/Win32.h"

#include "process/ProcessEntry.h"

#include <string>
#include <string_view>

struct SnapshotResult {
    ProcessSnapshot entries;
    std::string error; // the message to show when the pass failed; entries is then empty
};

SnapshotResult TakeProcessSnapshot();

// The device path of the process's image file, whole, in buffer; empty with
// the last-error code set when it cannot be read.
std::u16string_view ImageFileName(HANDLE process, std::u16string& buffer);
