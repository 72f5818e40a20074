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
    return (info.validCount == 0 || stored < info.validCount) ? stored : info.defaultValue;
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
