#include "controls/ProgressFill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

uint8_t Step(uint8_t from, uint8_t to, int i, int steps) {
    return static_cast<uint8_t>(std::trunc(from + (to - from) * static_cast<double>(i) / steps));
}

} // namespace

ProgressPaint PaintProgress(int lower, int upper, int position, Size client, Colour start,
                            Colour end) {
    ProgressPaint paint;
    paint.inRange = lower < position && position < upper;
    const int width = client.cx;
    if (!paint.inRange || width <= 0 || client.cy <= 0)
        return paint;

    const int steps =
        std::max({std::abs(RedOf(end) - RedOf(start)), std::abs(GreenOf(end) - GreenOf(start)),
                  std::abs(BlueOf(end) - BlueOf(start))});
    if (steps == 0)
        return paint;
    // Kept within the bar so that the bands end by the last step even when the bounds are
    // not positive.
    const double share = upper != 0 ? static_cast<double>(position) / upper : 0.0;
    const double filled = std::trunc(std::clamp(share * width, 0.0, static_cast<double>(width)));
    const double bandWidth = static_cast<double>(width) / steps;

    for (int i = 0; i <= steps; ++i) {
        const int left = static_cast<int>(i * bandWidth);
        const int right = std::min(static_cast<int>((i + 1) * bandWidth), width);
        if (right > left) {
            const Colour colour = MakeColour(Step(RedOf(start), RedOf(end), i, steps),
                                             Step(GreenOf(start), GreenOf(end), i, steps),
                                             Step(BlueOf(start), BlueOf(end), i, steps));
            paint.bands.push_back({{left, 0, right, client.cy + 1}, colour});
        }
        if (right > filled) {
            if (right < width)
                paint.rest = {right, 0, width, client.cy};
            break;
        }
    }
    return paint;
}

std::string ProgressPercentText(int lower, int upper, int position) {
    const double span = static_cast<double>(upper) - lower;
    const double percent = span > 0 ? (static_cast<double>(position) - lower) * 100 / span : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%%", percent);
    return text;
}
