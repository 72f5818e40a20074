#pragma once
// Where a flat button puts its icon and its caption.

#include "platform/Geometry.h"

#include <cstdint>

enum class IconAlignment : uint8_t {
    Left,   // beside the caption, at its left
    Above,  // centred above the caption
    Right,  // beside the caption, at its right
    Corner, // at the top-left corner, the caption centred over the whole button
};

// Room kept free of the caption for a colour swatch.
enum class SwatchSide : uint8_t { None, Left, Right };

struct ButtonContent {
    Rect icon;    // empty without an icon
    Rect caption; // the area the caption is centred in
};

// For a button of the given size and an icon of the given size (0 by 0 for none). A pressed
// button has its content one pixel right and down.
ButtonContent LayOutButton(Size button, Size icon, IconAlignment alignment, bool hasCaption,
                           SwatchSide swatch, bool pressed);

// The caption, measured as text of the given size, centred in its area.
Rect PlaceCaption(const Rect& area, Size text);
