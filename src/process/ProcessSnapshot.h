#pragma once
// One pass over the running processes through the system's native process
// query, in the order the system reports them. No icons are loaded here: the
// grid asks the shell for the icons its rows need.

#include "process/ProcessEntry.h"

#include <string>

struct SnapshotResult {
    ProcessSnapshot entries;
    std::string error; // the message to show when the pass failed; entries is then empty
};

SnapshotResult TakeProcessSnapshot();
