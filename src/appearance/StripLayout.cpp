#include "appearance/StripLayout.h"

#include <algorithm>
#include <cstdint>

std::optional<StripLayout> LayOutStrip(int count, int cellSize, int visibleWidth,
                                       const Rect& client) {
    if (cellSize <= 0)
        return std::nullopt;
    const int64_t fullWidth = int64_t{cellSize} * std::max(count, 0);
    const int64_t shownWidth =
        (visibleWidth < 0 || visibleWidth >= fullWidth) ? fullWidth : visibleWidth;
    const int shownCells = static_cast<int>(shownWidth / cellSize);

    StripLayout layout;
    layout.stripSize = {cellSize * shownCells, cellSize + kStripScrollBarHeight};
    layout.scrollBar = StripScrollBarRect(client);
    layout.showScrollBar = int64_t{cellSize} * shownCells < fullWidth;
    layout.maximum = MaxScrollPosition(count, cellSize, client.Width());
    return layout;
}

Rect StripScrollBarRect(const Rect& client) {
    return {client.left, client.bottom - kStripScrollBarHeight, client.right, client.bottom};
}

int MaxScrollPosition(int count, int cellSize, int clientWidth) {
    if (cellSize <= 0)
        return 0;
    return std::max(count - clientWidth / cellSize, 0);
}

Rect StripCellRect(int index, int position, int cellSize) {
    const int x = (index - position) * cellSize;
    return {x, 0, x + cellSize, cellSize};
}

int ScrolledPosition(StripScroll code, int position, int maximum, int count, int thumb) {
    const int page = std::max(count / 10, 1);
    switch (code) {
    case StripScroll::LineLeft:
        return position > 0 ? position - 1 : position;
    case StripScroll::LineRight:
        return position < maximum ? position + 1 : position;
    case StripScroll::PageLeft:
        return position - std::min(position, page);
    case StripScroll::PageRight:
        // A page near the end stops at the last position instead of scrolling past it.
        if (position >= maximum || count - page < position)
            return position;
        return std::min(position + page, maximum);
    case StripScroll::ThumbPosition:
    case StripScroll::ThumbTrack:
        return thumb;
    case StripScroll::Left:
        return 0;
    case StripScroll::Right:
        return maximum;
    }
    return position;
}

std::vector<Point> DisabledCellDots(const Rect& picture) {
    std::vector<Point> dots;
    for (int y = picture.top + 2; y < picture.bottom - 4; ++y) {
        const int shift = (y - picture.top) % 2;
        for (int x = picture.left + 2 + shift; x < picture.right - 4; x += 2)
            dots.push_back({x, y});
    }
    return dots;
}
