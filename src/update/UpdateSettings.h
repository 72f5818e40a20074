#pragma once
// Where the update check keeps its three values: the program's registry key,
// reached through the application, which owns the key.

#include <cstdint>
#include <optional>

enum class UpdateValue { NoUpdateCheck, CurrentVersion, LastCheckTime };

class UpdateSettings {
  public:
    virtual ~UpdateSettings() = default;
    // Nothing when the value cannot be read.
    virtual std::optional<uint32_t> Read(UpdateValue value) = 0;
    // Makes the key when it is missing; a value that still cannot be written is dropped.
    virtual void Write(UpdateValue value, uint32_t data) = 0;
};
