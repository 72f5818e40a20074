#pragma once
// The seven appearance values of the main window, as the registry keeps them and the
// options dialog edits them.

#include "appearance/BannerValues.h"

#include <cstdint>

struct AppearanceSettings {
    uint32_t bannerTitleColour;
    uint32_t bannerSubTitleColour;
    uint32_t gridTextColour;
    uint32_t bannerTextureNdx;
    uint32_t gridTextureNdx;
    uint32_t fontWeightIndex; // into the grid font's weight table
    uint32_t fontSizeIndex;   // into the grid font's size table

    BannerValues Banner() const {
        return {bannerTitleColour, bannerSubTitleColour, static_cast<int32_t>(bannerTextureNdx)};
    }
    friend bool operator==(const AppearanceSettings&, const AppearanceSettings&) = default;
};
