#include "appearance/BannerContent.h"

#include <cstdlib>

namespace {

// Offsets of the icon and texts from the strip's edges, the same on every side.
constexpr int kMarginX = 5;
constexpr int kMarginY = 3;
constexpr int kTitleToCaption = 4;
constexpr int kTitleLineToCaptionLine = 10;

enum class Across { Start, Centre, End };

Across AcrossOf(int placement) {
    if (placement & 8)
        return Across::Start;
    if (!(placement & 4) && (placement & 0x10))
        return Across::End;
    return Across::Centre;
}

} // namespace

IconPlacement PlaceBannerIcon(const Rect& strip, BannerSide side, int placement, Size icon) {
    IconPlacement p{{}, strip};
    Rect& r = p.textRect;
    const bool atStart = placement & 1;
    const Across across = AcrossOf(placement);
    if (side == BannerSide::Top || side == BannerSide::Bottom) {
        if (atStart) {
            p.origin.x = r.left + kMarginX;
            r.left = p.origin.x + icon.cx;
        } else {
            p.origin.x = r.right - kMarginX - icon.cx;
            r.right = p.origin.x;
        }
        p.origin.y = across == Across::Start ? r.top + 1
                     : across == Across::End ? r.bottom - icon.cy - 1
                                             : (r.top + r.bottom) / 2 - icon.cy / 2;
        return p;
    }
    // Vertical text runs upward on the left and downward on the right, so the strip's start
    // is its bottom on the left and its top on the right.
    const bool atTop = (side == BannerSide::Right) == atStart;
    if (atTop) {
        p.origin.y = r.top + kMarginY;
        r.top = p.origin.y + icon.cy;
    } else {
        p.origin.y = r.bottom - kMarginY - icon.cy;
        r.bottom = p.origin.y;
    }
    const int centred = (r.left + r.right) / 2 - icon.cx / 2;
    if (side == BannerSide::Left)
        p.origin.x = across == Across::Start ? r.left
                     : across == Across::End ? r.right - icon.cx - 1
                                             : centred;
    else
        p.origin.x = across == Across::Start ? r.right - icon.cx
                     : across == Across::End ? r.left + 1
                                             : centred;
    return p;
}

BannerTextOrigins BannerTextOriginsFor(const Rect& textRect, BannerSide side, int titleFontHeight) {
    const int h = std::abs(titleFontHeight);
    const Rect& r = textRect;
    switch (side) {
    case BannerSide::Left:
        return {900,
                {r.left + kMarginX, r.bottom - kMarginY},
                {r.left + kMarginX + kTitleToCaption + h,
                 r.bottom - kMarginY - kTitleLineToCaptionLine}};
    case BannerSide::Right:
        return {
            -900,
            {r.right - kMarginX, r.top + kMarginY},
            {r.right - kMarginX - kTitleToCaption - h, r.top + kMarginY + kTitleLineToCaptionLine}};
    case BannerSide::Top:
    case BannerSide::Bottom:
        break;
    }
    return {0,
            {r.left + kMarginX, r.top + kMarginY},
            {r.left + kMarginX + kTitleToCaption, r.top + kMarginY + kTitleLineToCaptionLine + h}};
}

std::vector<PlacedChar> LayOutCaption(const std::string& caption, const Rect& textRect,
                                      BannerSide side, Point start, int captionFontHeight,
                                      const CharWidths& widths) {
    const int h = std::abs(captionFontHeight);
    std::vector<PlacedChar> placed;
    int line = 0;
    Point at = start;
    bool lineEmpty = true;
    const auto newLine = [&] {
        ++line;
        at = start;
        if (side == BannerSide::Left)
            at.x += line * h;
        else if (side == BannerSide::Right)
            at.x -= line * h;
        else
            at.y += line * h;
        lineEmpty = true;
    };
    const auto fits = [&](int w) {
        if (side == BannerSide::Left)
            return at.y - w >= textRect.top;
        if (side == BannerSide::Right)
            return at.y + w <= textRect.bottom;
        return at.x + w <= textRect.right;
    };

    for (const char ch : caption) {
        if (ch == '\r')
            continue;
        if (ch == '\n') {
            newLine();
            continue;
        }
        const int w = widths[static_cast<unsigned char>(ch)];
        if (!lineEmpty && !fits(w))
            newLine();
        placed.push_back({ch, at});
        lineEmpty = false;
        if (side == BannerSide::Left)
            at.y -= w;
        else if (side == BannerSide::Right)
            at.y += w;
        else
            at.x += w;
    }
    return placed;
}
