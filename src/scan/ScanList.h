#pragma once
// The names that scan and kill ends periodically, with the interval and the start-up
// switch that go with them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ScanList {
    static constexpr int kMaxNames = 20;
    static constexpr int32_t kDefaultFrequency = 60;

    std::array<std::string, kMaxNames> names; // the first count are in use
    int32_t count = 0;                        // 0 to kMaxNames
    int32_t frequency = kDefaultFrequency;    // seconds between two passes
    int32_t autoStart = 0;                    // 1: scanning is on from start-up
    int32_t active = 0;                       // 1: scanning runs now; never stored

    // Makes the given names the list, in their order; names past kMaxNames are not taken.
    void SetNames(const std::vector<std::string>& used);

    friend bool operator==(const ScanList&, const ScanList&) = default;
};
