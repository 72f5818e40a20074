#pragma once
// When the update check runs: the three registry values it keeps and the
// 28 days between automatic checks.

#include "res/Version.h"

#include <cstdint>
#include <optional>

// This version, major times ten plus minor.
inline constexpr uint32_t kCurrentVersionValue = QW_VERSION_MAJOR * 10 + QW_VERSION_MINOR;
inline constexpr int64_t kCheckIntervalSeconds = 2'419'200;

// The stored values; nothing for a value that could not be read.
struct StoredUpdateValues {
    std::optional<uint32_t> noUpdateCheck;
    std::optional<uint32_t> currentVersion;
    std::optional<uint32_t> lastCheckTime; // seconds since 1970
};

struct UpdatePlan {
    // Settings of an older version (or none): write "NoUpdateCheck" 0 and
    // "CurrentVersion" 30, so installing this version switches the check on again.
    bool resetSwitch = false;
    bool run = false;
};

// force: asked for by the user, so neither the switch nor the interval holds it back.
UpdatePlan PlanUpdateCheck(const StoredUpdateValues& stored, bool force, int64_t now);
