#pragma once
// The credits' small markup: the text format a font tag changes, and the
// reading of tags and their attribute values.

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A colour that is no colour: drawn in the key colour, so the background shows.
constexpr Colour kNoColour = 0xFFFFFFFF;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct CreditsFormat {
    std::string face = "Arial";
    int32_t size = 12; // character height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Colour colour = 0;
    Colour background = kNoColour;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    friend bool operator==(const CreditsFormat&, const CreditsFormat&) = default;
};

struct MarkupAttribute {
    std::string name; // lower case
    std::string value;
};

struct MarkupTag {
    std::string name; // lower case, "/font" for a closing tag
    std::vector<MarkupAttribute> attributes;
};

// The inside of a tag, between "<" and ">": the name, then name='value' or
// name="value" pairs separated by blanks.
MarkupTag ReadTag(std::string_view inside);

// Where the tag that starts after "<" at text[start] ends: the index of its
// ">", which quotes hide, or npos when the text ends first.
size_t TagEnd(std::string_view text, size_t start);

// "r,g,b" in decimal, or "none" / "transparant" for kNoColour. False, with
// colour untouched, for a value without two commas.
bool ReadColour(std::string_view value, Colour& colour);

// A pixel count for sizes: false, untouched, unless above 0 and below 2000.
bool ReadSize(std::string_view value, int32_t& size);

// Applies a font tag's attribute; names it does not know change nothing.
// withPlacement: align and valign count too (not on a link's hover look).
void ApplyFormatAttribute(CreditsFormat& format, const MarkupAttribute& attribute,
                          bool withPlacement = true);
