#include "app/Settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(Settings, ElevenValuesWithTheirDefaults) {
    std::set<std::string> names;
    for (const auto& info : kSettings)
        names.insert(info.name);
    EXPECT_EQ(names.size(), 11u);

    // The appearance values come first, in the order they are read and written.
    const char* appearance[] = {"BannerTitleColour", "BannerSubTitleColour", "GridTextColour",
                                "BannerTextureNdx",  "GridTextureNdx",       "GridTextFontWeight",
                                "GridTextFontSize"};
    for (size_t i = 0; i < std::size(appearance); ++i)
        EXPECT_STREQ(kSettings[i].name, appearance[i]);

    EXPECT_EQ(InfoOf(Setting::BannerTitleColour).defaultValue, 0x008B0000u);
    EXPECT_EQ(InfoOf(Setting::BannerTextureNdx).defaultValue, 2u);
    EXPECT_EQ(InfoOf(Setting::GridTextureNdx).defaultValue, 10u);
    EXPECT_EQ(FontWeightOfIndex(InfoOf(Setting::GridTextFontWeight).defaultValue), 400);
    EXPECT_EQ(FontScaleOfIndex(InfoOf(Setting::GridTextFontSize).defaultValue), 12);
    EXPECT_EQ(InfoOf(Setting::WindowData).type, SettingType::String);
    EXPECT_STREQ(InfoOf(Setting::LastCheckTime).name, "LastCheckTime");
}

struct SanitiseCase {
    Setting setting;
    uint32_t stored;
    uint32_t expected;
};

TEST(Settings, ValuesOutsideTheirRangeFallBackToTheDefault) {
    const SanitiseCase cases[] = {
        {Setting::BannerTextureNdx, 0, 0},
        {Setting::BannerTextureNdx, 20, 20},
        {Setting::BannerTextureNdx, 21, 2},
        {Setting::BannerTextureNdx, 0xFFFFFFFF, 2}, // -1 as stored by hand
        {Setting::GridTextureNdx, 21, 10},
        {Setting::GridTextFontWeight, 4, 4},
        {Setting::GridTextFontWeight, 5, 1},
        {Setting::GridTextFontSize, 3, 3},
        {Setting::GridTextFontSize, 4, 1},
        {Setting::GridTextColour, 0x00FFFFFF, 0x00FFFFFF},
        {Setting::GridTextColour, 0xFFFFFFFF, 0},             // no colour
        {Setting::BannerTitleColour, 0x01000005, 0x008B0000}, // a palette entry
        {Setting::BannerSubTitleColour, 0x80000000, 0},
        {Setting::NoUpdateCheck, 7, 7},
        {Setting::GridTextColour, 0xFF000000, 0xFF000000}, // "Automatic"
        {Setting::BannerTitleColour, 0xFF000001, 0x008B0000},
        {Setting::BannerSubTitleColour, 0xFE000000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitisedValue(c.setting, c.stored), c.expected)
            << InfoOf(c.setting).name << " " << c.stored;
}

// Whatever the options dialog can hand back is read back as it was stored: every named
// colour, "Automatic", any colour of the system's dialog, each table's first and last row.
TEST(Settings, EveryValueTheProgramStoresIsReadBackUnchanged) {
    std::vector<uint32_t> colours = {kAutomaticColour, 0x00FFFFFF, 0x00123456};
    for (const NamedColour& named : kPickerColours)
        colours.push_back(named.colour);
    const AppearanceSettings defaults = AppearanceOfStored(
        {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
    EXPECT_EQ(defaults, (AppearanceSettings{0x008B0000, 0, 0, 2, 10, 1, 1}));
    for (const uint32_t colour : colours) {
        const AppearanceSettings cases[] = {
            {colour, 0, 0, 0, 0, 0, 0},
            {0, colour, 0, kTextureCount - 1, 0, kFontWeights.size() - 1, 0},
            {0x008B0000, 0x00FF00FF, colour, 2, kTextureCount - 1, 1, kFontScales.size() - 1},
            {colour, colour, colour, 20, 20, 4, 3},
        };
        for (const AppearanceSettings& settings : cases)
            EXPECT_EQ(AppearanceOfStored(StoredAppearance(settings)), settings) << colour;
    }
    // In the order the values are stored.
    EXPECT_EQ(StoredAppearance({1, 2, 3, 4, 5, 6, 7}), (AppearanceValues{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Settings, FontIndicesBothWays) {
    EXPECT_EQ(FontWeightOfIndex(0), 200);
    EXPECT_EQ(FontWeightOfIndex(3), 700);
    EXPECT_EQ(FontWeightOfIndex(4), 800);
    EXPECT_EQ(FontWeightOfIndex(5), 400);
    EXPECT_EQ(FontScaleOfIndex(0), 10);
    EXPECT_EQ(FontScaleOfIndex(2), 15);
    EXPECT_EQ(FontScaleOfIndex(3), 18);
    EXPECT_EQ(FontScaleOfIndex(99), 12);
    for (uint32_t i = 0; i < kFontWeights.size(); ++i)
        EXPECT_EQ(IndexOfFontWeight(FontWeightOfIndex(i)), i);
    for (uint32_t i = 0; i < kFontScales.size(); ++i)
        EXPECT_EQ(IndexOfFontScale(FontScaleOfIndex(i)), i);
    EXPECT_EQ(IndexOfFontWeight(500), 1u);
    EXPECT_EQ(IndexOfFontScale(11), 1u);
}

TEST(Settings, ScaledHeightTruncatesTowardZero) {
    EXPECT_EQ(ScaledFontHeight(-11, 10), -11);
    EXPECT_EQ(ScaledFontHeight(-11, 15), -16); // -16.5
    EXPECT_EQ(ScaledFontHeight(-11, 18), -19); // -19.8
    EXPECT_EQ(ScaledFontHeight(13, 12), 15);   // 15.6
}

} // namespace
