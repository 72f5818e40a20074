#include "app/Appearance.h"

#include "app/Settings.h"
#include "platform/Registry.h"
#include "res/ProductInfo.h"

AppearanceSettings ReadAppearance() {
    const RegistryKey key(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read);
    AppearanceValues stored{};
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = key.ReadDword(kSettings[i].name).value_or(kSettings[i].defaultValue);
    return AppearanceOfStored(stored);
}

void WriteAppearance(const AppearanceSettings& settings) {
    const RegistryKey key(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write);
    const AppearanceValues stored = StoredAppearance(settings);
    for (size_t i = 0; i < stored.size(); ++i)
        key.WriteDword(kSettings[i].name, stored[i]);
}
