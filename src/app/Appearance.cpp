#include "app/Appearance.h"

#include "app/ParametersKey.h"
#include "app/Settings.h"

Appearance ReadAppearance() {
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
