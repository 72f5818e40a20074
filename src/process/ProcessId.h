#pragma once
// A process's id as the system gives it, from the listing to the kill.

#include <cstdint>

using ProcessId = uint32_t;

// Where an id is asked for and there is no process: the system's -1.
inline constexpr ProcessId kNoProcess = ~ProcessId{0};

// The id as the program's texts show it: as the system's signed number.
inline long SignedId(ProcessId id) {
    return static_cast<int32_t>(id);
}
