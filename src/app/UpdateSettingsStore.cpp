#include "app/UpdateSettingsStore.h"

#include "app/Settings.h"
#include "platform/Registry.h"
#include "res/ProductInfo.h"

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
    return RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read)
        .ReadDword(NameOf(value));
}

void UpdateSettingsStore::Write(UpdateValue value, uint32_t data) {
    // The first start's check runs before the main window has made the key.
    RegistryKey::Create(HKEY_CURRENT_USER, ParametersKey).WriteDword(NameOf(value), data);
}
