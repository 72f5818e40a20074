// The gradient painter's fills on memory surfaces, against the bands of the logic.

#include "PaintedBands.h"
#include "TestSupport.h"

#include "controls/GradientPainter.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GradientPainter, DrawsEveryBandOfTheLogic) {
    struct Case {
        int width;
        int height;
        int mode;
    };
    for (const Case c : {Case{100, 100, 6}, Case{120, 60, 1}, Case{60, 120, 3}, Case{37, 53, 5},
                         Case{40, 30, 2}, Case{30, 40, 4}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << c.mode);
        MemorySurface surface(c.width, c.height);
        ASSERT_TRUE(surface.IsValid());
        FillSurface(surface, kMarker);
        GradientPainter::Fill(surface.Dc(), {0, 0, c.width, c.height}, c.mode, kDialogColour1,
                              kDialogColour2);
        const auto bands =
            GradientBands({0, 0, c.width, c.height}, c.mode, kDialogColour1, kDialogColour2);
        ASSERT_FALSE(bands.empty());
        // Each band's first pixel is not covered by a later band.
        for (const ColourBand& band : bands)
            EXPECT_EQ(surface.Pixel(band.rect.left, band.rect.top), band.colour)
                << band.rect.left << "," << band.rect.top;
        for (int y = 0; y < c.height; y += 7)
            for (int x = 0; x < c.width; x += 5)
                EXPECT_EQ(surface.Pixel(x, y), BandColourAt(bands, x, y, kMarker)) << x << "," << y;
    }
}

TEST(GradientPainter, DialogBackgroundFromTheDarkFrameTowardsTheLightCentre) {
    MemorySurface surface(100, 100);
    GradientPainter::Fill(surface.Dc(), {0, 0, 100, 100}, 6, kDialogColour1, kDialogColour2);
    EXPECT_EQ(surface.Pixel(0, 0), RGB(0x40, 0x55, 0x84));
    EXPECT_EQ(surface.Pixel(99, 99), RGB(0x40, 0x55, 0x84));
    // Along the diagonal the colour only lightens, and stops short of colour 1.
    for (int k = 1; k < 50; ++k) {
        const COLORREF outer = surface.Pixel(k - 1, k - 1);
        const COLORREF inner = surface.Pixel(k, k);
        EXPECT_LE(GetRValue(outer), GetRValue(inner)) << k;
        EXPECT_LE(GetGValue(outer), GetGValue(inner)) << k;
        EXPECT_LE(GetBValue(outer), GetBValue(inner)) << k;
    }
    const COLORREF centre = surface.Pixel(50, 50);
    EXPECT_LT(GetRValue(centre), 0x9C);
    EXPECT_LT(GetGValue(centre), 0xC4);
    EXPECT_LT(GetBValue(centre), 0xF5);
    EXPECT_GT(GetBValue(centre), 0xC0);
}

TEST(GradientPainter, BlackStartsAtOneAndNothingIsDrawnWithoutBands) {
    MemorySurface surface(20, 20);
    FillSurface(surface, kMarker);
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(10, 0), RGB(1, 1, 1));

    // A solid fill keeps black black.
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 0, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(10, 10), RGB(0, 0, 0));

    FillSurface(surface, kMarker);
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 7, kDialogColour1, kDialogColour2);
    GradientPainter::Fill(surface.Dc(), {5, 5, 5, 15}, 6, kDialogColour1, kDialogColour2);
    GradientPainter::Fill(surface.Dc(), {15, 15, 5, 5}, 0, kDialogColour1, kDialogColour2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(surface.Pixel(x, y), kMarker) << x << "," << y;
}

} // namespace
