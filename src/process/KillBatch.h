#pragma once
// The input of every kill: up to 200 targets, each a name with up to 25
// processes.

#include "process/ListedProcess.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One process of a target, and how to tell it is still the one meant.
struct TargetProcess {
    static constexpr uint64_t kFoundByName = 0;

    ProcessId id = 0;
    // The start time the id was listed with, or kFoundByName when the id was
    // found by the target's name.
    uint64_t startTime = kFoundByName;

    friend bool operator==(const TargetProcess&, const TargetProcess&) = default;
};

struct KillTarget {
    static constexpr int kSlots = 25;

    std::u16string name; // executable name as the caller gave it; starts every log line
    std::u16string path; // image path from the grid, informational only
    std::vector<TargetProcess> processes; // at most kSlots

    // Adds a process found by name; false (and the id dropped) when all slots are taken.
    bool AddId(ProcessId id);
};

class KillBatch {
  public:
    static constexpr int kMaxTargets = 200;

    // The listed processes as targets, each with the start time it was listed
    // with; processes past the capacity are left out.
    static KillBatch Of(const ProcessSelection& selection);

    // Appends a target; false when the batch is full (the name is then not taken).
    bool AddTarget(const std::u16string& name, const std::u16string& path = {},
                   std::vector<TargetProcess> processes = {});
    void Clear() { targets_.clear(); }

    int Count() const { return static_cast<int>(targets_.size()); }
    const std::vector<KillTarget>& Targets() const { return targets_; }
    std::vector<KillTarget>& Targets() { return targets_; }

    // Records one running process found by name: every target with the same
    // executable name (ASCII case ignored) gets the id in its next free slot.
    void AddResolvedId(std::u16string_view exeFile, ProcessId id);

  private:
    std::vector<KillTarget> targets_;
};
