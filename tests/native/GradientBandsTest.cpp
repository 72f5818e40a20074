#include "controls/GradientBands.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kDialogColour1 = 0x00F5C49C;
constexpr Colour kDialogColour2 = 0x00845540;

TEST(GradientBands, DialogBackgroundRunsFromTheDarkFrameTowardsTheLightCentre) {
    const auto bands = GradientBands({0, 0, 100, 100}, 6, kDialogColour1, kDialogColour2);
    ASSERT_EQ(bands.size(), 50u);
    EXPECT_EQ(bands.front().colour, MakeColour(0x40, 0x55, 0x84));
    for (int k = 0; k < 50; ++k)
        EXPECT_EQ(bands[k].rect, (Rect{k, k, 100 - k, 100 - k})) << k;

    const Colour centre = MakeColour(0x9C, 0xC4, 0xF5);
    for (size_t k = 1; k < bands.size(); ++k) {
        const Colour a = bands[k - 1].colour;
        const Colour b = bands[k].colour;
        EXPECT_LE(RedOf(a), RedOf(b)) << k;
        EXPECT_LE(GreenOf(a), GreenOf(b)) << k;
        EXPECT_LE(BlueOf(a), BlueOf(b)) << k;
        EXPECT_LT(RedOf(b), RedOf(centre)) << k;
        EXPECT_LT(GreenOf(b), GreenOf(centre)) << k;
        EXPECT_LT(BlueOf(b), BlueOf(centre)) << k;
    }
    // Eased: the second band has already moved, the innermost stops about a quarter short.
    EXPECT_EQ(bands[1].colour, MakeColour(66, 87, 134));
    EXPECT_EQ(bands.back().colour, MakeColour(132, 168, 216));
}

TEST(GradientBands, ZeroComponentsAreTakenAsOneExceptInASolidFill) {
    const auto bands = GradientBands({0, 0, 10, 10}, 1, 0x00000000, 0x00FFFFFF);
    ASSERT_FALSE(bands.empty());
    EXPECT_EQ(bands.front().colour, MakeColour(1, 1, 1));

    const auto solid = GradientBands({0, 0, 10, 10}, 0, 0x00000000, 0x00FFFFFF);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0], (ColourBand{{0, 0, 10, 10}, 0x00000000}));
}

TEST(GradientBands, ShapesAndDirectionsOfTheModes) {
    const Colour c1 = MakeColour(10, 20, 30);
    const Colour c2 = MakeColour(200, 150, 100);
    const Rect area{10, 20, 14, 28}; // 4 wide, 8 high

    const auto rows = GradientBands(area, 1, c1, c2);
    ASSERT_EQ(rows.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(rows[k].rect, (Rect{10, 20 + k, 14, 21 + k})) << k;
    EXPECT_EQ(rows.front().colour, c1);

    const auto reversed = GradientBands(area, 2, c1, c2);
    EXPECT_EQ(reversed.front().colour, c2);

    // Strips along the short side: only every other one covers a column.
    const auto columns = GradientBands(area, 3, c1, c2);
    ASSERT_EQ(columns.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(columns[k].rect, (Rect{10 + k, 20, 11 + k, 28})) << k;
    EXPECT_EQ(GradientBands({0, 0, 4, 4}, 4, c1, c2).front().colour, c2);

    const auto rings = GradientBands(area, 5, c1, c2);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings.front(), (ColourBand{area, c1}));
    EXPECT_EQ(rings[3].rect, (Rect{11, 23, 13, 25}));
}

TEST(GradientBands, NothingToDraw) {
    const Colour c = MakeColour(1, 2, 3);
    EXPECT_TRUE(GradientBands({0, 0, 0, 0}, 6, c, c).empty());
    EXPECT_TRUE(GradientBands({0, 0, 100, 0}, 1, c, c).empty());
    EXPECT_TRUE(GradientBands({50, 50, 10, 10}, 0, c, c).empty());
    EXPECT_TRUE(GradientBands({0, 0, 100, 100}, 7, c, c).empty());
    EXPECT_TRUE(GradientBands({0, 0, 100, 100}, -1, c, c).empty());
    // Fewer than one ring fits.
    EXPECT_TRUE(GradientBands({0, 0, 1, 1}, 6, c, c).empty());
}

TEST(GradientBands, LongStripsKeepTheirPlaceWithoutOverflow) {
    const auto strips = GradientBands({0, 0, 100000, 3}, 3, 0x00FFFFFF, 0x00000000);
    ASSERT_EQ(strips.size(), 100000u);
    EXPECT_EQ(strips.back().rect, (Rect{99999, 0, 100000, 3}));
}

} // namespace
