#pragma once
// The colour picker's popup: where its boxes lie, which box a point or an arrow key
// selects, and where on the screen the popup opens.

#include "platform/Geometry.h"

// A selection is a grid box 0 to 39 or one of these.
inline constexpr int kSelectAutomatic = -3;
inline constexpr int kSelectCustom = -2;
inline constexpr int kSelectNone = -1;

struct ColourPopupLayout {
    Size window;
    int margin = 0;
    int box = 0;    // width and height of a grid box
    Point grid;     // top-left corner of box 0
    Rect automatic; // the "Automatic" box; empty when it has no text
    Rect custom;    // the "More Colours..." box; empty when it has no text
    Rect Box(int index) const;
    // The selection under a point of the popup's client area; kSelectNone outside every box.
    int HitTest(Point point) const;
};

// edge: the system's edge width, the popup's margin. The text sizes of the two choices;
// a zero width leaves that choice out.
ColourPopupLayout LayOutColourPopup(int edge, Size automaticText, Size customText);

enum class ArrowKey { Left, Right, Up, Down };
// Left and right step through the boxes in reading order, "Automatic" before the first
// and "More Colours..." after the last; up and down move by a row and leave the grid
// for the choice above or below it. From no selection every key selects box 0.
int MovedSelection(int selection, ArrowKey key, bool hasAutomatic, bool hasCustom);

// The popup's top-left corner: under the picker's bottom-left corner, moved left or right
// to stay on the screen, and above the picker when it would pass the screen's bottom.
Point PlaceColourPopup(const Rect& picker, Size popup, const Rect& screen);
