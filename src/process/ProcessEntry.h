#pragma once
// One row of the process grid, as one enumeration pass yields it.

#include <cstdint>
#include <string>
#include <vector>

struct ProcessEntry {
    enum class Icon {
        Default,  // the program's default process icon
        FromFile, // the shell's icon for Path
        None      // an image outside drive C: gets no icon
    };

    std::string name; // at most 99 characters
    uint32_t processId = 0;
    std::string path; // at most 259 characters
    uint32_t handleCount = 0;
    uint32_t threadCount = 0;
    Icon icon = Icon::Default;
};

// One enumeration pass, in the order the system reports the processes.
using ProcessSnapshot = std::vector<ProcessEntry>;
