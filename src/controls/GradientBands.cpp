#include "controls/GradientBands.h"

#include <algorithm>
#include <cstdint>

namespace {

// Changes fast near the first colour and slowly near the second. Zero components are
// taken as 1 so that the curve never divides by zero.
int EasedComponent(int64_t from, int64_t to, int64_t k, int64_t n) {
    const int64_t f = std::max<int64_t>(from, 1);
    const int64_t t = std::max<int64_t>(to, 1);
    const int64_t q = (t * k) / n;
    return static_cast<int>(t - ((t - q) * (t - q) * (t - f)) / (t * t));
}

Colour BandColour(Colour from, Colour to, int64_t k, int64_t n) {
    return MakeColour(static_cast<uint8_t>(EasedComponent(RedOf(from), RedOf(to), k, n)),
                      static_cast<uint8_t>(EasedComponent(GreenOf(from), GreenOf(to), k, n)),
                      static_cast<uint8_t>(EasedComponent(BlueOf(from), BlueOf(to), k, n)));
}

} // namespace

std::vector<ColourBand> GradientBands(const Rect& area, int mode, Colour colour1, Colour colour2) {
    const int64_t w = area.Width();
    const int64_t h = area.Height();
    if (mode < 0 || mode > 6 || w <= 0 || h <= 0)
        return {};
    if (mode == 0)
        return {{area, colour1}};

    const bool fromColour1 = mode % 2 == 1;
    const Colour from = fromColour1 ? colour1 : colour2;
    const Colour to = fromColour1 ? colour2 : colour1;
    const int64_t n = std::max(w, h);
    const bool concentric = mode >= 5;
    const int64_t count = concentric ? n / 2 : n;

    std::vector<ColourBand> bands;
    for (int64_t k = 0; k < count; ++k) {
        Rect r = area;
        if (concentric) {
            const int dx = static_cast<int>((w * k) / n);
            const int dy = static_cast<int>((h * k) / n);
            r = {area.left + dx, area.top + dy, area.right - dx, area.bottom - dy};
        } else if (mode <= 2) {
            r.top = area.top + static_cast<int>((h * k) / n);
            r.bottom = area.top + static_cast<int>((h * (k + 1)) / n);
        } else {
            r.left = area.left + static_cast<int>((w * k) / n);
            r.right = area.left + static_cast<int>((w * (k + 1)) / n);
        }
        if (!r.IsEmpty())
            bands.push_back({r, BandColour(from, to, k, n)});
    }
    return bands;
}
