#include "controls/ButtonLayout.h"

namespace {

constexpr int kIconMargin = 3;
constexpr Point kPressedOffset{1, 1};

Rect At(int left, int top, Size size) {
    return {left, top, left + size.cx, top + size.cy};
}

Rect Offset(Rect r, Point by) {
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// The swatch is inset by about a tenth of the height and leaves as much again before the
// caption.
int SwatchRoom(int height) {
    const int inset = (height - (8 * height) / 10) / 2;
    return height - 3 * inset;
}

} // namespace

ButtonContent LayOutButton(Size button, Size icon, IconAlignment alignment, bool hasCaption,
                           SwatchSide swatch, bool pressed) {
    ButtonContent content;
    content.caption = {0, 0, button.cx, button.cy};
    const Point centred{(button.cx - icon.cx) / 2, (button.cy - icon.cy) / 2};

    if (icon.cx > 0 && icon.cy > 0) {
        if (!hasCaption && alignment != IconAlignment::Corner) {
            content.icon = At(centred.x, centred.y, icon);
        } else {
            switch (alignment) {
            case IconAlignment::Left:
                content.icon = At(kIconMargin, centred.y, icon);
                content.caption.left = content.icon.right;
                break;
            case IconAlignment::Above:
                content.icon = At(centred.x, kIconMargin, icon);
                content.caption.top += icon.cy;
                break;
            case IconAlignment::Right:
                content.icon = At(button.cx - kIconMargin - icon.cx, centred.y, icon);
                content.caption.right = content.icon.left;
                break;
            case IconAlignment::Corner:
                content.icon = At(kIconMargin, kIconMargin, icon);
                break;
            }
        }
    }

    if (swatch == SwatchSide::Left)
        content.caption.left += SwatchRoom(button.cy);
    else if (swatch == SwatchSide::Right)
        content.caption.right -= SwatchRoom(button.cy);

    if (pressed) {
        if (!content.icon.IsEmpty())
            content.icon = Offset(content.icon, kPressedOffset);
        content.caption = Offset(content.caption, kPressedOffset);
    }
    return content;
}

Rect PlaceCaption(const Rect& area, Size text) {
    return At(area.left + (area.Width() - text.cx) / 2, area.top + (area.Height() - text.cy) / 2,
              text);
}
