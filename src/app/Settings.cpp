#include "app/Settings.h"

#include <algorithm>

namespace {

template <size_t N>
int32_t ValueOfIndex(const std::array<int32_t, N>& table, Setting setting, uint32_t index) {
    return table[SanitisedValue(setting, index)];
}

template <size_t N>
uint32_t IndexOfValue(const std::array<int32_t, N>& table, Setting setting, int32_t value) {
    const auto found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? InfoOf(setting).defaultValue
                                : static_cast<uint32_t>(found - table.begin());
}

} // namespace

uint32_t SanitisedValue(Setting setting, uint32_t stored) {
    const SettingInfo& info = InfoOf(setting);
    bool meaningful = true;
    switch (info.range) {
    case ValueRange::Any:
        break;
    case ValueRange::Index:
        meaningful = stored < info.count;
        break;
    case ValueRange::ColourRef:
        meaningful = (stored >> 24) == 0 || stored == kAutomaticColour;
        break;
    }
    return meaningful ? stored : info.defaultValue;
}

AppearanceValues StoredAppearance(const AppearanceSettings& settings) {
    return {settings.bannerTitleColour, settings.bannerSubTitleColour, settings.gridTextColour,
            settings.bannerTextureNdx,  settings.gridTextureNdx,       settings.fontWeightIndex,
            settings.fontSizeIndex};
}

AppearanceSettings AppearanceOfStored(const AppearanceValues& stored) {
    const auto value = [&](Setting setting) {
        return SanitisedValue(setting, stored[static_cast<size_t>(setting)]);
    };
    return {value(Setting::BannerTitleColour), value(Setting::BannerSubTitleColour),
            value(Setting::GridTextColour),    value(Setting::BannerTextureNdx),
            value(Setting::GridTextureNdx),    value(Setting::GridTextFontWeight),
            value(Setting::GridTextFontSize)};
}

int32_t FontWeightOfIndex(uint32_t index) {
    return ValueOfIndex(kFontWeights, Setting::GridTextFontWeight, index);
}

int32_t FontScaleOfIndex(uint32_t index) {
    return ValueOfIndex(kFontScales, Setting::GridTextFontSize, index);
}

uint32_t IndexOfFontWeight(int32_t weight) {
    return IndexOfValue(kFontWeights, Setting::GridTextFontWeight, weight);
}

uint32_t IndexOfFontScale(int32_t scale) {
    return IndexOfValue(kFontScales, Setting::GridTextFontSize, scale);
}

int32_t ScaledFontHeight(int32_t baseHeight, int32_t scale) {
    return baseHeight * scale / 10;
}
