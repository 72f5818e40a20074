#pragma once
// Where the banner's icon, title and caption go within the strip.

#include "appearance/BannerGeometry.h"

#include <array>
#include <string>
#include <vector>

// Icon placement flags: along the strip 1 at its start, otherwise at its end; across it 8
// at the start edge, else 4 centred, else 0x10 at the end edge, with none centred.
struct IconPlacement {
    Point origin;  // the icon's top-left corner
    Rect textRect; // the strip less the icon's side, for the title and caption
};
IconPlacement PlaceBannerIcon(const Rect& strip, BannerSide side, int placement, Size icon);

// Title and caption start points for the text rectangle; font heights are the fonts'
// lfHeight (negative for character heights), only their size counts.
struct BannerTextOrigins {
    int escapement = 0; // tenths of a degree, for both fonts
    Point title;
    Point caption;
};
BannerTextOrigins BannerTextOriginsFor(const Rect& textRect, BannerSide side, int titleFontHeight);

// The caption drawn one character at a time: "\r" is skipped, "\n" starts a new line, and
// a character that would run past the text rectangle starts a new line unless it is the
// first of its line. Line k starts k caption heights across from the caption start.
struct PlacedChar {
    char ch;
    Point at;
    friend bool operator==(const PlacedChar&, const PlacedChar&) = default;
};
using CharWidths = std::array<int, 256>; // by the character's byte value
std::vector<PlacedChar> LayOutCaption(const std::string& caption, const Rect& textRect,
                                      BannerSide side, Point start, int captionFontHeight,
                                      const CharWidths& widths);
