#include "controls/ProgressFill.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kRed = 0x000000FF;

// The bands run from the left edge without gaps.
void ExpectContiguous(const ProgressPaint& paint, int height) {
    int x = 0;
    for (const ColourBand& band : paint.bands) {
        EXPECT_EQ(band.rect.left, x);
        EXPECT_GT(band.rect.right, band.rect.left);
        EXPECT_EQ(band.rect.top, 0);
        EXPECT_EQ(band.rect.bottom, height + 1);
        x = band.rect.right;
    }
}

TEST(ProgressFill, HalfWayShowsTheGradientUpToTheMiddle) {
    const ProgressPaint paint = PaintProgress(0, 100, 50, {200, 20}, kBlue, kRed);
    ASSERT_TRUE(paint.inRange);
    ExpectContiguous(paint, 20);
    ASSERT_FALSE(paint.bands.empty());
    // 255 steps over 200 pixels: the first step covers no pixel.
    EXPECT_EQ(paint.bands.front().colour, MakeColour(1, 0, 254));
    EXPECT_EQ(paint.bands.back().rect.right, 101);
    EXPECT_EQ(paint.bands.back().colour, MakeColour(128, 0, 127));
    EXPECT_EQ(paint.rest, (Rect{101, 0, 200, 20}));
}

TEST(ProgressFill, OnlyPositionsStrictlyInsideTheRangeShow) {
    for (const int position : {-5, 0, 100, 120})
        EXPECT_FALSE(PaintProgress(0, 100, position, {200, 20}, kBlue, kRed).inRange) << position;

    const ProgressPaint almost = PaintProgress(0, 100, 99, {200, 20}, kBlue, kRed);
    ASSERT_TRUE(almost.inRange);
    EXPECT_EQ(almost.rest, (Rect{199, 0, 200, 20}));
}

TEST(ProgressFill, FilledWidthIgnoresTheLowerBound) {
    const ProgressPaint paint = PaintProgress(20, 120, 70, {240, 20}, kBlue, kRed);
    ASSERT_TRUE(paint.inRange);
    ExpectContiguous(paint, 20);
    EXPECT_EQ(paint.rest.left, 141); // 70 / 120 of 240 is 140, not 120
}

TEST(ProgressFill, EqualColoursDrawNoBands) {
    const ProgressPaint paint = PaintProgress(0, 100, 50, {200, 20}, kBlue, kBlue);
    EXPECT_TRUE(paint.inRange);
    EXPECT_TRUE(paint.bands.empty());
    EXPECT_TRUE(paint.rest.IsEmpty());
}

TEST(ProgressFill, DegenerateBoundsAndSizesStayInsideTheBar) {
    EXPECT_TRUE(PaintProgress(0, 100, 50, {0, 20}, kBlue, kRed).bands.empty());
    EXPECT_TRUE(PaintProgress(0, 100, 50, {200, 0}, kBlue, kRed).bands.empty());

    // An upper bound of 0 would divide by zero.
    const ProgressPaint zero = PaintProgress(-100, 0, -50, {200, 20}, kBlue, kRed);
    ASSERT_TRUE(zero.inRange);
    EXPECT_EQ(zero.bands.size(), 1u);
    EXPECT_EQ(zero.rest.right, 200);

    // Negative bounds put the ratio past 1: the gradient stops at the edge, short of
    // stepping past the end colour.
    const ProgressPaint past = PaintProgress(-100, -10, -50, {200, 20}, kBlue, kRed);
    ASSERT_FALSE(past.bands.empty());
    ExpectContiguous(past, 20);
    EXPECT_EQ(past.bands.back().colour, MakeColour(254, 0, 1));
    EXPECT_EQ(past.bands.back().rect.right, 200);
    EXPECT_TRUE(past.rest.IsEmpty());
}

TEST(ProgressFill, PercentTextCountsFromTheLowerBound) {
    EXPECT_EQ(ProgressPercentText(0, 100, 50), "50%");
    EXPECT_EQ(ProgressPercentText(20, 120, 70), "50%");
    EXPECT_EQ(ProgressPercentText(0, 3, 1), "33%");
    EXPECT_EQ(ProgressPercentText(5, 5, 5), "0%");
}

} // namespace
