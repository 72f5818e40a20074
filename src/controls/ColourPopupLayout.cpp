#include "controls/ColourPopupLayout.h"

#include "controls/ColourTable.h"

#include <algorithm>

namespace {

constexpr int kMinBox = 18;
constexpr int kLast = kColourColumns * kColourRows - 1;

bool Contains(const Rect& r, Point p) {
    return !r.IsEmpty() && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

int TextBoxHeight(int edge, Size text) {
    return text.cx > 0 ? text.cy + 4 * edge + 2 : 0;
}

} // namespace

Rect ColourPopupLayout::Box(int index) const {
    const int left = grid.x + (index % kColourColumns) * box;
    const int top = grid.y + (index / kColourColumns) * box;
    return {left, top, left + box, top + box};
}

int ColourPopupLayout::HitTest(Point point) const {
    if (Contains(automatic, point))
        return kSelectAutomatic;
    if (Contains(custom, point))
        return kSelectCustom;
    if (point.x < grid.x || point.y < grid.y)
        return kSelectNone;
    const int column = (point.x - grid.x) / box;
    const int row = (point.y - grid.y) / box;
    if (column >= kColourColumns || row >= kColourRows)
        return kSelectNone;
    return row * kColourColumns + column;
}

ColourPopupLayout LayOutColourPopup(int edge, Size automaticText, Size customText) {
    ColourPopupLayout layout;
    layout.margin = edge;
    layout.box = std::max(kMinBox, 2 * edge + 7);
    const int gridWidth = 2 * edge + kColourColumns * layout.box;
    const int gridHeight = 2 * edge + kColourRows * layout.box;
    int width = gridWidth;
    if (automaticText.cx > 0 || customText.cx > 0)
        width = std::max(width, std::max(automaticText.cx, customText.cx) + 2 * edge);

    int top = 0;
    if (const int height = TextBoxHeight(edge, automaticText)) {
        layout.automatic = {edge, edge, width - edge, edge + height};
        top = layout.automatic.bottom;
    }
    layout.grid = {(width - gridWidth) / 2 + edge, top + edge};
    int bottom = top + gridHeight;
    if (const int height = TextBoxHeight(edge, customText)) {
        layout.custom = {edge, bottom, width - edge, bottom + height};
        bottom = layout.custom.bottom + edge;
    }
    layout.window = {width, bottom};
    return layout;
}

int MovedSelection(int selection, ArrowKey key, bool hasAutomatic, bool hasCustom) {
    if (selection == kSelectNone)
        return 0;
    const int first = hasAutomatic ? kSelectAutomatic : 0;
    const int last = hasCustom ? kSelectCustom : kLast;
    const bool inGrid = selection >= 0;
    switch (key) {
    case ArrowKey::Right:
        if (selection == kSelectAutomatic)
            return 0;
        if (selection == kLast)
            return hasCustom ? kSelectCustom : first;
        return inGrid ? selection + 1 : first;
    case ArrowKey::Left:
        if (selection == kSelectCustom)
            return kLast;
        if (selection == 0)
            return hasAutomatic ? kSelectAutomatic : last;
        return inGrid ? selection - 1 : last;
    case ArrowKey::Down:
        if (inGrid && selection + kColourColumns <= kLast)
            return selection + kColourColumns;
        if (inGrid)
            return hasCustom ? kSelectCustom
                             : (hasAutomatic ? kSelectAutomatic : selection % kColourColumns);
        return selection == kSelectAutomatic ? 0 : (hasAutomatic ? kSelectAutomatic : 0);
    case ArrowKey::Up:
        if (inGrid && selection >= kColourColumns)
            return selection - kColourColumns;
        if (inGrid)
            return hasAutomatic
                       ? kSelectAutomatic
                       : (hasCustom ? kSelectCustom : selection + kLast + 1 - kColourColumns);
        return selection == kSelectCustom
                   ? kLast + 1 - kColourColumns
                   : (hasCustom ? kSelectCustom : kLast + 1 - kColourColumns);
    }
    return selection;
}

Point PlaceColourPopup(const Rect& picker, Size popup, const Rect& screen) {
    Point at{picker.left, picker.bottom};
    if (at.x + popup.cx > screen.right)
        at.x = screen.right - popup.cx;
    if (at.x < screen.left)
        at.x = screen.left;
    if (at.y + popup.cy > screen.bottom)
        at.y = picker.top - popup.cy;
    return at;
}
