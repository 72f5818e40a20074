#include "controls/AnchorLayout.h"

#include <cmath>
#include <limits>

namespace {

// Infinite for an edge at the far side, where the share cannot be told.
double ProportionalRatio(int edge, int initialLength) {
    const double rest = static_cast<double>(initialLength) - edge;
    return rest != 0 ? edge / rest : std::numeric_limits<double>::infinity();
}

// Moves the edges [low, high] along one axis. A proportional edge whose ratio gives no
// usable position (the control stood at the far edge, or the length was 0) stays put.
void Follow(AnchorMode mode, int& low, int& high, int change, int newLength, double ratio) {
    switch (mode) {
    case AnchorMode::Stay:
        break;
    case AnchorMode::Stretch:
        high += change;
        break;
    case AnchorMode::Move:
        low += change;
        high += change;
        break;
    case AnchorMode::Proportional: {
        if (!std::isfinite(ratio) || ratio == -1)
            break;
        // The share (left / initial length) of a whole length is a whole number or at
        // least 1 / initial length away from one. Rounding in the ratio can leave a whole
        // number a hair short, and truncation would lose a pixel; a nudge far below that
        // distance keeps it.
        const double at = std::trunc(newLength * ratio / (ratio + 1) * (1 + 1e-12));
        if (at < std::numeric_limits<int>::min() || at > std::numeric_limits<int>::max())
            break;
        const int size = high - low;
        low = static_cast<int>(at);
        high = low + size;
        break;
    }
    }
}

} // namespace

void AnchorLayout::SetInitialSize(Size window) {
    initial_ = window;
    previous_ = window;
}

void AnchorLayout::Add(int controlId, AnchorMode horizontal, AnchorMode vertical,
                       bool excludeFromErase, const Rect& rect) {
    anchors_.push_back({controlId, horizontal, vertical, rect, excludeFromErase,
                        ProportionalRatio(rect.left, initial_.cx),
                        ProportionalRatio(rect.top, initial_.cy)});
}

std::vector<AnchorMove> AnchorLayout::Resize(Size window) {
    const int dW = window.cx - previous_.cx;
    const int dH = window.cy - previous_.cy;
    previous_ = window;

    std::vector<AnchorMove> moves;
    for (Anchor& anchor : anchors_) {
        Rect r = anchor.rect;
        Follow(anchor.horizontal, r.left, r.right, dW, window.cx, anchor.horizontalRatio);
        Follow(anchor.vertical, r.top, r.bottom, dH, window.cy, anchor.verticalRatio);
        if (r != anchor.rect) {
            anchor.rect = r;
            moves.push_back({anchor.controlId, r});
        }
    }
    return moves;
}

TrackingLimits TrackingLimitsFor(Size initial, bool resizableHorizontally,
                                 bool resizableVertically) {
    return {initial, resizableHorizontally ? 0 : initial.cx, resizableVertically ? 0 : initial.cy};
}
