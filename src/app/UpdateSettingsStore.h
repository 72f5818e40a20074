#pragma once
// The update check's three values in the program's registry key.

#include "update/UpdateSettings.h"

class UpdateSettingsStore : public UpdateSettings {
  public:
    std::optional<uint32_t> Read(UpdateValue value) override;
    void Write(UpdateValue value, uint32_t data) override;
};
