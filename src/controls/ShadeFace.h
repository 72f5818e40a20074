#pragma once
// The faces of the shaded push buttons: a soft bump in the system button colours,
// lighter towards the top-left, with a fine random grain; the hover face is the same
// image with a lighter palette.

#include "platform/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct ShadeColours {
    Colour shadow;    // COLOR_BTNSHADOW
    Colour face;      // COLOR_BTNFACE
    Colour highlight; // COLOR_BTNHIGHLIGHT
};

using ShadePalette = std::array<Colour, 256>;

struct ShadeFaces {
    int width = 0;
    int height = 0;
    // One palette index per pixel, width per row, no row padding; row 0 is the bottom row,
    // as in a bottom-up device-independent bitmap.
    std::vector<uint8_t> indices;
    ShadePalette normal{};
    ShadePalette hover{};
};

// The faces of a button of the given size. granularity is both the grain's amplitude and
// the margin kept from the palette's ends (meaningful from 0, no grain, to 127); highlight
// is the percentage by which the hover palette moves towards the highlight colour. random
// yields values in 0..32767. A button without size gets empty faces.
ShadeFaces SoftBumpFaces(Size button, int granularity, int highlight, const ShadeColours& colours,
                         const std::function<int()>& random);

// Which face to draw where: the hover face while the mouse is over the button, shifted by
// one pixel right and down when it is also pressed; the normal face otherwise.
struct FaceChoice {
    bool hover = false;
    Point offset;
    friend bool operator==(const FaceChoice&, const FaceChoice&) = default;
};
FaceChoice ChooseShadeFace(bool mouseOver, bool pressed);
