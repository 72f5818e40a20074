#pragma once
// The texture selector's arithmetic: a row of square cells, as many shown as fit in its
// visible width, scrolled cell by cell with a 12-pixel scroll bar along its bottom.

#include "platform/Geometry.h"

#include <optional>
#include <vector>

constexpr int kStripScrollBarHeight = 12;

struct StripLayout {
    Size stripSize; // the strip's new window size; its position stays
    Rect scrollBar; // client coordinates
    bool showScrollBar = false;
    int maximum = 0; // the highest scroll position
};

// The layout made on every paint. visibleWidth is negative for "all cells"; client is the
// strip's client rectangle as it stands before the resize. Nothing to lay out without a
// cell size.
std::optional<StripLayout> LayOutStrip(int count, int cellSize, int visibleWidth,
                                       const Rect& client);

// The scroll bar's place: the bottom 12 pixels of the client area, full width.
Rect StripScrollBarRect(const Rect& client);

// The highest scroll position: the cells that do not fit into the client width. Never
// negative, 0 without a cell size.
int MaxScrollPosition(int count, int cellSize, int clientWidth);

// Cell index at scroll position: x = (index - position) * size, y = 0, square.
Rect StripCellRect(int index, int position, int cellSize);

// The scroll bar's codes, with the system's values (SB_LINELEFT .. SB_RIGHT).
enum class StripScroll : int {
    LineLeft = 0,
    LineRight = 1,
    PageLeft = 2,
    PageRight = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Left = 6,
    Right = 7,
};

// The position after a scroll message; a page is a tenth of the cells, at least one.
// thumb is the message's thumb position; codes not listed leave the position unchanged.
int ScrolledPosition(StripScroll code, int position, int maximum, int count, int thumb);

// The grey dots over a disabled cell's picture rectangle: every second pixel of each row,
// one further right on every other row, from 2 pixels inside the top-left corner to
// 4 pixels short of the right and bottom edges.
std::vector<Point> DisabledCellDots(const Rect& picture);
