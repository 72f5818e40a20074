#pragma once
// The three appearance values every dialog's banner takes from the main window.

#include <cstdint>

struct BannerValues {
    uint32_t titleColour = 0x008B0000; // COLORREF 0x00BBGGRR
    uint32_t subTitleColour = 0;       // COLORREF
    int32_t textureNdx = 2;            // index into the texture table
};
