#pragma once
// The input of every kill: up to 200 targets, each a name with up to 25
// process ids.

#include "process/ListedProcess.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct KillTarget {
    static constexpr int kSlots = 25;
    static constexpr int32_t kEmpty = -1;
    static constexpr uint64_t kFoundByName = 0;

    std::u16string name; // executable name as the caller gave it; starts every log line
    std::u16string path; // image path from the grid, informational only
    std::array<int32_t, kSlots> ids;
    // Beside each id, the start time of the process it was read from, or
    // kFoundByName when the id was found by the target's name.
    std::array<uint64_t, kSlots> creationTimes{};

    KillTarget() { ids.fill(kEmpty); }

    // Puts the id into the first empty slot; false (and the id dropped) when all are taken.
    bool AddId(int32_t id);
};

class KillBatch {
  public:
    static constexpr int kMaxTargets = 200;

    // The listed processes as targets, each with the start time it was listed
    // with; processes past the capacity are left out.
    static KillBatch Of(const ProcessSelection& selection);

    // Appends a target; false when the batch is full (the name is then not taken).
    bool AddTarget(const std::u16string& name, const std::u16string& path = {},
                   int32_t id = KillTarget::kEmpty,
                   uint64_t creationTime = KillTarget::kFoundByName);
    void Clear() { targets_.clear(); }

    int Count() const { return static_cast<int>(targets_.size()); }
    const std::vector<KillTarget>& Targets() const { return targets_; }
    std::vector<KillTarget>& Targets() { return targets_; }

    // Records one running process found by name: every target with the same
    // executable name (ASCII case ignored) gets the id in its next free slot.
    void AddResolvedId(std::u16string_view exeFile, int32_t id);

  private:
    std::vector<KillTarget> targets_;
};
