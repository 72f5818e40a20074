#include "app/Appearance.h"

#include "app/ParametersKey.h"
#include "app/Settings.h"

AppearanceSettings ReadAppearance() {
    const auto read = [](Setting setting) {
        DWORD value = InfoOf(setting).defaultValue;
        ReadDword(HKEY_CURRENT_USER, ParametersKey, InfoOf(setting).name, value);
        return SanitisedValue(setting, value);
    };
    // A braced list is evaluated in order: the values are read as listed.
    return {read(Setting::BannerTitleColour), read(Setting::BannerSubTitleColour),
            read(Setting::GridTextColour),    read(Setting::BannerTextureNdx),
            read(Setting::GridTextureNdx),    read(Setting::GridTextFontWeight),
            read(Setting::GridTextFontSize)};
}

void WriteAppearance(const AppearanceSettings& settings) {
    const auto write = [](Setting setting, uint32_t value) {
        WriteDword(HKEY_CURRENT_USER, ParametersKey, InfoOf(setting).name, REG_DWORD, value);
    };
    write(Setting::BannerTitleColour, settings.bannerTitleColour);
    write(Setting::BannerSubTitleColour, settings.bannerSubTitleColour);
    write(Setting::GridTextColour, settings.gridTextColour);
    write(Setting::BannerTextureNdx, settings.bannerTextureNdx);
    write(Setting::GridTextureNdx, settings.gridTextureNdx);
    write(Setting::GridTextFontWeight, settings.fontWeightIndex);
    write(Setting::GridTextFontSize, settings.fontSizeIndex);
}
