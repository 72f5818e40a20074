#include "controls/ShadeFace.h"

#include <algorithm>

namespace {

Colour Blend(Colour a, Colour b, int partOfB, int whole) {
    const auto mix = [&](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>((x * (whole - partOfB) + y * partOfB) / whole);
    };
    return MakeColour(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)),
                      mix(BlueOf(a), BlueOf(b)));
}

// Shadow to face over the lower half, face to highlight over the upper half.
ShadePalette ButtonPalette(const ShadeColours& c) {
    ShadePalette palette{};
    for (int i = 0; i < 128; ++i) {
        palette[i] = Blend(c.shadow, c.face, i, 128);
        palette[128 + i] = Blend(c.face, c.highlight, i, 128);
    }
    return palette;
}

int Cube(int v) {
    return v * v * v;
}

} // namespace

ShadeFaces SoftBumpFaces(Size button, int granularity, int highlight, const ShadeColours& colours,
                         const std::function<int()>& random) {
    ShadeFaces faces;
    const int w = button.cx;
    const int h = button.cy;
    if (w <= 0 || h <= 0)
        return faces;
    const int g = std::clamp(granularity, 0, 127);
    const int percent = std::clamp(highlight, 0, 100);

    faces.width = w;
    faces.height = h;
    faces.indices.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const int fy = static_cast<int>((255LL * y) / h) - 127;
        for (int x = 0; x < w; ++x) {
            const int fx = static_cast<int>((255LL * (w - x)) / w) - 127;
            int value = (Cube(fy) / 16384 + Cube(fx) / 16384) * (128 - g) / 128 + 128;
            value = std::clamp(value, g, 255 - g);
            if (g > 0)
                value += random() / (32767 / (2 * g)) - g;
            // A coarse grain could otherwise step past either end of the palette.
            faces.indices[static_cast<size_t>(y) * w + x] =
                static_cast<uint8_t>(std::clamp(value, 0, 255));
        }
    }

    faces.normal = ButtonPalette(colours);
    for (size_t i = 0; i < faces.hover.size(); ++i)
        faces.hover[i] = Blend(faces.normal[i], colours.highlight, percent, 100);
    return faces;
}

FaceChoice ChooseShadeFace(bool mouseOver, bool pressed) {
    if (!mouseOver)
        return {false, {0, 0}};
    return {true, pressed ? Point{1, 1} : Point{0, 0}};
}
