#pragma once
// The credits' endless scroll: the position steps one pixel at a time and
// wraps past the end of the content, whose copy follows it without a gap.

#include "about/CreditsLayout.h"

#include <vector>

// The content scrolls only when it is taller than the view.
constexpr bool CreditsScrolls(int contentHeight, int viewHeight) {
    return contentHeight > viewHeight;
}

// One step further; past the content height the list starts again at 1.
int NextScrollPosition(int position, int contentHeight);

// Any position brought onto the content, 0 to the content height - 1: the
// list is endless both ways.
int WrapScrollPosition(int position, int contentHeight);

// The first link under a point of the view, or null. With scrolling content
// the point is tested on the content and on its repeated copy.
const CreditsLink* CreditsLinkAt(const std::vector<CreditsLink>& links, Point point, int position,
                                 int contentHeight, bool scrolling);
