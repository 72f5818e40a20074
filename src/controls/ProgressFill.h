#pragma once
// The gradient progress bar's painting: a gradient across the whole control, shown up
// to the position.

#include "controls/GradientBands.h"

#include <string>
#include <vector>

struct ProgressPaint {
    // Only a position strictly inside the range is shown; otherwise (a full bar too) the
    // whole bar is filled with the button face colour and nothing else is drawn.
    bool inRange = false;
    // In range: after filling the bar with the device context's background colour, these
    // bands from the left, then the rest with the bar's background colour. Equal start and
    // end colours give neither bands nor rest.
    std::vector<ColourBand> bands;
    Rect rest;
};

// For a client area of the given size. The filled width is position / upper of the client
// width: the lower bound is not subtracted.
ProgressPaint PaintProgress(int lower, int upper, int position, Size client, Colour start,
                            Colour end);

// The percentage shown on the bar, "%.0f%%" of the position within the range.
std::string ProgressPercentText(int lower, int upper, int position);
