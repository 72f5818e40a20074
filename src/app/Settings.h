#pragma once
// The values the program keeps under its registry key (ParametersKey), with their
// defaults, and the meaning of the appearance values read back from it.

#include "appearance/AppearanceSettings.h"
#include "appearance/TextureTable.h"
#include "controls/ColourTable.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class SettingType { Dword, String }; // REG_DWORD, REG_SZ

// What a stored DWORD must hold to mean something.
enum class ValueRange {
    Any,
    Index,     // 0 to count - 1: a row of a table
    ColourRef, // 0x00BBGGRR, or the colour picker's "Automatic"; any other high byte makes it a
               // palette entry or no colour at all
};

struct SettingInfo {
    const char* name;
    SettingType type;
    uint32_t defaultValue; // the value in place before reading; WindowData's default is empty text
    ValueRange range = ValueRange::Any;
    uint32_t count = 0; // the rows of an index's table
};

// The table's order: the seven appearance values in the order they are read and written.
enum class Setting {
    BannerTitleColour,
    BannerSubTitleColour,
    GridTextColour,
    BannerTextureNdx,
    GridTextureNdx,
    GridTextFontWeight,
    GridTextFontSize,
    WindowData,
    NoUpdateCheck,
    CurrentVersion,
    LastCheckTime,
};

inline constexpr std::array<int32_t, 5> kFontWeights = {200, 400, 600, 700, 800};
inline constexpr std::array<int32_t, 4> kFontScales = {10, 12, 15, 18}; // tenths of the base height

inline constexpr std::array<SettingInfo, 11> kSettings = {{
    {"BannerTitleColour", SettingType::Dword, 0x008B0000, ValueRange::ColourRef},
    {"BannerSubTitleColour", SettingType::Dword, 0, ValueRange::ColourRef},
    {"GridTextColour", SettingType::Dword, 0, ValueRange::ColourRef},
    {"BannerTextureNdx", SettingType::Dword, 2, ValueRange::Index, kTextureCount},
    {"GridTextureNdx", SettingType::Dword, 10, ValueRange::Index, kTextureCount},
    {"GridTextFontWeight", SettingType::Dword, 1, ValueRange::Index, kFontWeights.size()},
    {"GridTextFontSize", SettingType::Dword, 1, ValueRange::Index, kFontScales.size()},
    {"WindowData", SettingType::String, 0},
    {"NoUpdateCheck", SettingType::Dword, 0},
    {"CurrentVersion", SettingType::Dword, 0}, // 0: older than every version that writes it
    {"LastCheckTime", SettingType::Dword, 0},
}};

constexpr const SettingInfo& InfoOf(Setting setting) {
    return kSettings[static_cast<size_t>(setting)];
}

// A value read back, or the default when it lies outside its range: an index that points
// past its table means as much as no value at all. Every value the program stores is inside.
uint32_t SanitisedValue(Setting setting, uint32_t stored);

// The seven appearance values in the order they are stored and read (the table's first
// seven), and the settings made of such values read back, each sanitised.
using AppearanceValues = std::array<uint32_t, 7>;
AppearanceValues StoredAppearance(const AppearanceSettings& settings);
AppearanceSettings AppearanceOfStored(const AppearanceValues& stored);

// Conversions between the stored indices and what the grid font is made with. An index
// outside its table gives the default index's value; a weight or scale not in its table
// gives the default index.
int32_t FontWeightOfIndex(uint32_t index);
int32_t FontScaleOfIndex(uint32_t index);
uint32_t IndexOfFontWeight(int32_t weight);
uint32_t IndexOfFontScale(int32_t scale);

// The grid font's height for a scale in tenths, truncated toward zero (heights are
// negative when they give the character height).
int32_t ScaledFontHeight(int32_t baseHeight, int32_t scale);
