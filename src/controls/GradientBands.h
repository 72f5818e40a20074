#pragma once
// The background painter's bands: a rectangle filled with one colour, or with
// two colours eased from the first band to the last.

#include "platform/Geometry.h"

#include <vector>

struct ColourBand {
    Rect rect;
    Colour colour;
    friend bool operator==(const ColourBand&, const ColourBand&) = default;
};

// Modes: 0 solid colour 1; 1/2 rows top to bottom from colour 1/2 towards the other;
// 3/4 columns left to right likewise; 5/6 concentric rectangles from the outside inward
// likewise. Bands are to be filled in order, later ones over earlier ones. Any other
// mode, or an empty area, gives no band; bands that would cover nothing are left out.
std::vector<ColourBand> GradientBands(const Rect& area, int mode, Colour colour1, Colour colour2);
