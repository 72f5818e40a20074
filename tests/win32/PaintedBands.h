#pragma once
// What a painter that follows the gradient's bands leaves at a point.

#include "controls/GradientBands.h"

#include <windows.h>

#include <vector>

// The dialog gradient's two colours the tests paint with, and the colour of
// what no painter touched.
inline constexpr COLORREF kDialogColour1 = 0x00F5C49C;
inline constexpr COLORREF kDialogColour2 = 0x00845540;
inline constexpr COLORREF kMarker = RGB(255, 0, 255);

// The last band covering the point, or outside where no band does.
inline COLORREF BandColourAt(const std::vector<ColourBand>& bands, int x, int y, COLORREF outside) {
    COLORREF colour = outside;
    for (const ColourBand& band : bands)
        if (x >= band.rect.left && x < band.rect.right && y >= band.rect.top &&
            y < band.rect.bottom)
            colour = band.colour;
    return colour;
}
