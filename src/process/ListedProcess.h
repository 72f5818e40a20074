#pragma once
// A process as the grid lists it: what it is called and who it is. Ids are
// reused, start times are not, so the two together name one process.

#include "process/ProcessId.h"

#include <cstdint>
#include <string>
#include <vector>

struct ListedProcess {
    std::u16string name; // the whole executable name
    std::u16string path; // the image path
    ProcessId id = 0;
    uint64_t startTime = 0; // the system's 100-nanosecond count since 1601

    friend bool operator==(const ListedProcess&, const ListedProcess&) = default;
};

// The selected rows, in row order.
using ProcessSelection = std::vector<ListedProcess>;
