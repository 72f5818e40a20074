#pragma once
// The 40 named colours of the colour picker's popup, shown row by row, 8 to a row.

#include "platform/Geometry.h"

#include <array>
#include <cstddef>

struct NamedColour {
    const char* name; // the box's tooltip
    Colour colour;
};

inline constexpr int kColourColumns = 8;
inline constexpr int kColourRows = 5;

extern const std::array<NamedColour, kColourColumns * kColourRows> kPickerColours;

// The "Automatic" choice: the system's CLR_DEFAULT.
inline constexpr Colour kAutomaticColour = 0xFF000000;

// The table index of a colour, or -1 when the table does not hold it.
int ColourIndex(Colour colour);
