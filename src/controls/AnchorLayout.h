#pragma once
// Child controls that follow a resizing dialog's edges, and the dialog's size limits.

#include "platform/Geometry.h"

#include <vector>

enum class AnchorMode {
    Stay = 0,         // keeps its place
    Stretch = 1,      // the far edge follows the dialog's
    Move = 2,         // both edges follow the dialog's far edge
    Proportional = 3, // keeps its share of the dialog, and its size
};

struct Anchor {
    int controlId = 0;
    AnchorMode horizontal = AnchorMode::Stay;
    AnchorMode vertical = AnchorMode::Stay;
    Rect rect; // dialog client coordinates, as last placed
    bool excludeFromErase = false;
    double horizontalRatio = 0; // left / (initial width - left)
    double verticalRatio = 0;   // top / (initial height - top)
};

struct AnchorMove {
    int controlId = 0;
    Rect rect;
    friend bool operator==(const AnchorMove&, const AnchorMove&) = default;
};

class AnchorLayout {
  public:
    // The window size at initialisation: the base of the proportional ratios and of the
    // first resize. Set it before adding anchors.
    void SetInitialSize(Size window);
    Size InitialSize() const { return initial_; }

    // Records a control at its current rectangle.
    void Add(int controlId, AnchorMode horizontal, AnchorMode vertical, bool excludeFromErase,
             const Rect& rect);

    // The window now has this size: every anchor follows the change since the last resize;
    // the anchors that moved are returned with their new rectangles (and stored).
    std::vector<AnchorMove> Resize(Size window);

    const std::vector<Anchor>& Anchors() const { return anchors_; }

  private:
    Size initial_;
    Size previous_;
    std::vector<Anchor> anchors_;
};

// WM_GETMINMAXINFO: never smaller than the initial size; a direction that may not be
// resized is held at its initial size (0 leaves that maximum alone).
struct TrackingLimits {
    Size minTrack;
    int maxWidth = 0;
    int maxHeight = 0;
};
TrackingLimits TrackingLimitsFor(Size initial, bool resizableHorizontally,
                                 bool resizableVertically);
