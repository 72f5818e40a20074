#pragma once
// One row of the process grid, as one enumeration pass yields it. Names and
// paths are the system's wide text, whole.

#include "process/ProcessId.h"

#include <cstdint>
#include <string>
#include <vector>

struct ProcessEntry {
    enum class Icon {
        Default,  // the program's default process icon
        FromFile, // the shell's icon for Path
        None      // an image outside drive C: gets no icon
    };

    std::u16string name;
    ProcessId processId = 0;
    // With the id, who the process is: ids are reused, start times are not.
    // The system's 100-nanosecond count since 1601.
    uint64_t creationTime = 0;
    std::u16string path;
    uint32_t handleCount = 0;
    uint32_t threadCount = 0;
    Icon icon = Icon::Default;

    friend bool operator==(const ProcessEntry&, const ProcessEntry&) = default;
};

// One enumeration pass, in the order the system reports the processes.
using ProcessSnapshot = std::vector<ProcessEntry>;
