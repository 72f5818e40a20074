#pragma once
// What the critical-process warning says, and when its kill needs a second
// question because Windows will reboot.

#include "process/ProcessId.h"
#include "process/ProcessNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace criticaltext {
inline constexpr char kServiceHostHeading[] =
    "Warning !!! You request to Kill a SvcHost Application ...";
// A service host whose listing could not be started.
inline constexpr char kUnlistedHostHeading[] =
    "Warning !!! You request to Kill a Critical Application ...";
inline constexpr char kWindowsCriticalHeading[] =
    "Warning !!! You request to Kill a Critical Windows Application ...";
} // namespace criticaltext

// Kind 1: what a service host is, ending with the title of the services list.
std::string ServiceHostExplanation(const std::string& targetName, ProcessId pid);

// Kind 2: the csrss or the lsass block by the name, any letter case; empty for other names.
std::string WindowsCriticalExplanation(const std::string& targetName);

// One line per service, each with its look-up address, in the order given.
std::string ServiceLines(const std::vector<std::string>& services);

// The name the reboot question is asked with, or nothing when the kill may go
// on without it. For a service host, services is the listing as far as it has
// been read (empty before the listing arrives).
std::optional<std::string> RebootQuestionName(CriticalKind kind, const std::string& targetName,
                                              const std::vector<std::string>& services);

std::string RebootQuestion(const std::string& name);
