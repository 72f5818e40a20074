#include "app/UpdateSettingsStore.h"

#include "app/ParametersKey.h"
#include "app/Settings.h"

namespace {

const char* NameOf(UpdateValue value) {
    switch (value) {
    case UpdateValue::NoUpdateCheck:
        return InfoOf(Setting::NoUpdateCheck).name;
    case UpdateValue::CurrentVersion:
        return InfoOf(Setting::CurrentVersion).name;
    case UpdateValue::LastCheckTime:
        break;
    }
    return InfoOf(Setting::LastCheckTime).name;
}

} // namespace

std::optional<uint32_t> UpdateSettingsStore::Read(UpdateValue value) {
    DWORD data = 0;
    if (ReadDword(HKEY_CURRENT_USER, ParametersKey, NameOf(value), data) != ERROR_SUCCESS)
        return std::nullopt;
    return data;
}

void UpdateSettingsStore::Write(UpdateValue value, uint32_t data) {
    // The first start's check runs before the main window has made the key.
    CreateAndWriteDword(HKEY_CURRENT_USER, ParametersKey, NameOf(value), REG_DWORD, data);
}
