#include "app/Appearance.h"

#include "app/Settings.h"
#include "platform/Registry.h"
#include "res/ProductInfo.h"

AppearanceSettings ReadAppearance() {
    const RegistryKey key(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read);
    const auto read = [&](Setting setting) {
        const uint32_t value =
            key.ReadDword(InfoOf(setting).name).value_or(InfoOf(setting).defaultValue);
        return SanitisedValue(setting, value);
    };
    // A braced list is evaluated in order: the values are read as listed.
    return {read(Setting::BannerTitleColour), read(Setting::BannerSubTitleColour),
            read(Setting::GridTextColour),    read(Setting::BannerTextureNdx),
            read(Setting::GridTextureNdx),    read(Setting::GridTextFontWeight),
            read(Setting::GridTextFontSize)};
}

void WriteAppearance(const AppearanceSettings& settings) {
    const RegistryKey key(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write);
    const auto write = [&](Setting setting, uint32_t value) {
        key.WriteDword(InfoOf(setting).name, value);
    };
    write(Setting::BannerTitleColour, settings.bannerTitleColour);
    write(Setting::BannerSubTitleColour, settings.bannerSubTitleColour);
    write(Setting::GridTextColour, settings.gridTextColour);
    write(Setting::BannerTextureNdx, settings.bannerTextureNdx);
    write(Setting::GridTextureNdx, settings.gridTextureNdx);
    write(Setting::GridTextFontWeight, settings.fontWeightIndex);
    write(Setting::GridTextFontSize, settings.fontSizeIndex);
}
