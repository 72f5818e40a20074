#pragma once
// The seven appearance values of the main window, as the registry keeps them.

#include "appearance/BannerValues.h"

#include <cstdint>

struct Appearance {
    uint32_t bannerTitleColour;
    uint32_t bannerSubTitleColour;
    uint32_t gridTextColour;
    uint32_t bannerTextureNdx;
    uint32_t gridTextureNdx;
    uint32_t fontWeightIndex; // into kFontWeights
    uint32_t fontSizeIndex;   // into kFontScales

    BannerValues Banner() const {
        return {bannerTitleColour, bannerSubTitleColour, static_cast<int32_t>(bannerTextureNdx)};
    }
};

// Each value read from the settings, or its default when missing or out of range.
Appearance ReadAppearance();
