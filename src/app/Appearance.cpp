#include "app/Appearance.h"

#include "app/ParametersKey.h"
#include "app/Settings.h"

AppearanceSettings ReadAppearance() {
    AppearanceValues stored{};
    for (size_t i = 0; i < stored.size(); ++i) {
        DWORD value = kSettings[i].defaultValue;
        ReadDword(HKEY_CURRENT_USER, ParametersKey, kSettings[i].name, value);
        stored[i] = value;
    }
    return AppearanceOfStored(stored);
}

void WriteAppearance(const AppearanceSettings& settings) {
    const AppearanceValues stored = StoredAppearance(settings);
    for (size_t i = 0; i < stored.size(); ++i)
        WriteDword(HKEY_CURRENT_USER, ParametersKey, kSettings[i].name, REG_DWORD, stored[i]);
}
