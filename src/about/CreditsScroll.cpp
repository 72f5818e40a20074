#include "about/CreditsScroll.h"

#include <algorithm>

int NextScrollPosition(int position, int contentHeight) {
    return position + 1 > contentHeight ? 1 : position + 1;
}

int WrapScrollPosition(int position, int contentHeight) {
    if (contentHeight <= 0)
        return 0;
    const int wrapped = position % contentHeight;
    return wrapped < 0 ? wrapped + contentHeight : wrapped;
}

const CreditsLink* CreditsLinkAt(const std::vector<CreditsLink>& links, Point point, int position,
                                 int contentHeight, bool scrolling) {
    const Point onContent = scrolling ? Point{point.x, point.y + position} : point;
    const Point onCopy{onContent.x, onContent.y - contentHeight};
    const auto link = std::find_if(links.begin(), links.end(), [&](const CreditsLink& l) {
        return l.rect.Contains(onContent) || (scrolling && l.rect.Contains(onCopy));
    });
    return link == links.end() ? nullptr : &*link;
}
