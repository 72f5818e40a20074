#pragma once
// Laying out the credits' markup into lines of runs, rules and links, in
// content coordinates (0, 0 the top left of the content, as wide as the view).
//
//   font (size, face, style, color, background, align, valign) ... /font
//   a (href, and size, face, style, color, background for the hover look) ... /a
//   br, p, hr (color, width, size, align), img (src='#id', color, border),
//   vspace (size), hspace (size); "\n" in the text also breaks the line.

#include "about/CreditsMarkup.h"

#include <string>
#include <string_view>
#include <vector>

// The sizes only the drawing side knows.
class CreditsMeasure {
  public:
    virtual ~CreditsMeasure() = default;
    // The text drawn on one line in the format.
    virtual Size Text(const CreditsFormat& format, std::string_view text) = 0;
    // A bitmap resource of the program, {0, 0} when there is none.
    virtual Size Bitmap(int id) = 0;
};

struct CreditsRun {
    Rect box;
    CreditsFormat format;
    std::string text; // empty for a bitmap
    int bitmapId = 0; // 0 for text
    int border = 0;   // a bitmap's frame, in pixels
    Colour borderColour = 0;
    bool inLink = false;
    CreditsFormat hover; // the look under the mouse, for a run in a link
};

struct CreditsRule {
    Rect rect;
    bool systemShadow = true; // no colour given: the system's button shadow
    Colour colour = 0;
};

struct CreditsLink {
    Rect rect;
    std::string href;
};

struct CreditsLayout {
    std::vector<CreditsRun> runs;
    std::vector<CreditsRule> rules;
    std::vector<CreditsLink> links; // in the order of the text
    int height = 0;                 // of the laid-out content
};

// width: of the content; maximumHeight: what the content may fill; what lies
// below it is dropped, and the height stops there.
CreditsLayout LayOutCredits(std::string_view markup, int width, int maximumHeight,
                            CreditsMeasure& measure);
