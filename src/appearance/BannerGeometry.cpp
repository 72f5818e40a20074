#include "appearance/BannerGeometry.h"

BannerSide BannerSideOf(int positionFlags) {
    if (positionFlags & 1)
        return BannerSide::Left;
    if (positionFlags & 4)
        return BannerSide::Right;
    if (positionFlags & 2)
        return BannerSide::Top;
    if (positionFlags & 8)
        return BannerSide::Bottom;
    return BannerSide::Top;
}

Rect AttachedOwnerRect(const Rect& owner, BannerSide side, int size) {
    Rect r = owner;
    switch (side) {
    case BannerSide::Left:
        r.left -= size;
        if (r.left < 0) {
            r.right -= r.left;
            r.left = 0;
        }
        break;
    case BannerSide::Right:
        r.right += size;
        break;
    case BannerSide::Top:
        r.top -= size;
        if (r.top < 0) {
            r.bottom -= r.top;
            r.top = 0;
        }
        break;
    case BannerSide::Bottom:
        r.bottom += size;
        break;
    }
    return r;
}

Rect ShiftedChildRect(const Rect& child, BannerSide side, int size) {
    Rect r = child;
    if (side == BannerSide::Left) {
        r.left += size;
        r.right += size;
    } else if (side == BannerSide::Top) {
        r.top += size;
        r.bottom += size;
    }
    return r;
}

Rect BannerStripRect(const Rect& ownerClient, BannerSide side, int size) {
    Rect r = ownerClient;
    switch (side) {
    case BannerSide::Left:
        r.right = r.left + size;
        break;
    case BannerSide::Right:
        r.left = r.right - size;
        break;
    case BannerSide::Top:
        r.bottom = r.top + size;
        break;
    case BannerSide::Bottom:
        r.top = r.bottom - size;
        break;
    }
    return r;
}

Rect BannerEdgeLine(const Rect& strip, BannerSide side) {
    Rect r = strip;
    switch (side) {
    case BannerSide::Left:
        r.left = r.right - 1;
        break;
    case BannerSide::Right:
        r.right = r.left + 1;
        break;
    case BannerSide::Top:
        r.top = r.bottom - 1;
        break;
    case BannerSide::Bottom:
        r.bottom = r.top + 1;
        break;
    }
    return r;
}

CaptionSlots CaptionButtonSlots(CaptionButtons shown) {
    const bool minimise = Has(shown, CaptionButtons::Minimise);
    const bool maximise = Has(shown, CaptionButtons::Maximise);
    const bool close = Has(shown, CaptionButtons::Close);
    CaptionSlots slots;
    if (minimise)
        slots.minimise = minimise + maximise + close;
    if (maximise)
        slots.maximise = close + maximise;
    if (close)
        slots.close = 1;
    return slots;
}

std::optional<Rect> CaptionButtonRect(const Rect& strip, int slot) {
    if (slot < 1)
        return std::nullopt;
    const int x = strip.right - slot * kCaptionButtonSize - 2;
    const int y = strip.top + 2;
    return Rect{x, y, x + kCaptionButtonSize, y + kCaptionButtonSize};
}

int MinimiseImageBase(int base) {
    return base;
}
int MaximiseImageBase(int base, bool ownerShownNormal) {
    return base + (ownerShownNormal ? 3 : 6);
}
int CloseImageBase(int base) {
    return base + 9;
}
