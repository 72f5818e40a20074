#include "appearance/StripLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(StripLayout, NarrowVisibleWidthShowsWholeCellsAndTheScrollBar) {
    const auto first = LayOutStrip(21, 64, 200, {0, 0, 200, 80});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stripSize, (Size{192, 76}));
    EXPECT_TRUE(first->showScrollBar);
    EXPECT_EQ(first->scrollBar, (Rect{0, 68, 200, 80})); // the client area before the resize
    EXPECT_EQ(first->maximum, 18);

    // Once the strip has its new size.
    const auto settled = LayOutStrip(21, 64, 200, {0, 0, 192, 76});
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->stripSize, (Size{192, 76}));
    EXPECT_EQ(settled->scrollBar, (Rect{0, 64, 192, 76}));
    EXPECT_EQ(settled->maximum, 18);
}

TEST(StripLayout, AllCellsShownHideTheScrollBar) {
    for (const int visible : {21 * 64, 2000, -1}) {
        const auto layout = LayOutStrip(21, 64, visible, {0, 0, 21 * 64, 76});
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->stripSize, (Size{21 * 64, 76})) << visible;
        EXPECT_FALSE(layout->showScrollBar) << visible;
        EXPECT_EQ(layout->maximum, 0) << visible;
    }
}

TEST(StripLayout, NothingToLayOutWithoutACellSize) {
    EXPECT_FALSE(LayOutStrip(21, 0, 200, {0, 0, 200, 76}));
    EXPECT_EQ(MaxScrollPosition(21, 0, 200), 0);
    EXPECT_EQ(MaxScrollPosition(21, -64, 200), 0);
    // A client wider than all cells scrolls nowhere, not backwards.
    EXPECT_EQ(MaxScrollPosition(3, 64, 500), 0);
    EXPECT_EQ(MaxScrollPosition(0, 64, 200), 0);
}

TEST(StripLayout, CellsSitAtTheirOffsetFromTheFirstVisibleOne) {
    EXPECT_EQ(StripCellRect(0, 0, 64), (Rect{0, 0, 64, 64}));
    EXPECT_EQ(StripCellRect(5, 3, 64), (Rect{128, 0, 192, 64}));
    EXPECT_EQ(StripCellRect(1, 3, 64), (Rect{-128, 0, -64, 64}));
    EXPECT_EQ(StripScrollBarRect({0, 0, 192, 76}), (Rect{0, 64, 192, 76}));
}

struct ScrollCase {
    StripScroll code;
    int position;
    int expected;
};

class StripScrolling : public testing::TestWithParam<ScrollCase> {};

// 21 cells, 3 shown: the maximum is 18 and a page is 2 cells.
TEST_P(StripScrolling, MovesThePositionWithinItsRange) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(ScrolledPosition(c.code, c.position, 18, 21, 9), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StripScrolling,
    testing::Values(
        ScrollCase{StripScroll::LineLeft, 5, 4}, ScrollCase{StripScroll::LineLeft, 0, 0},
        ScrollCase{StripScroll::LineRight, 10, 11}, ScrollCase{StripScroll::LineRight, 18, 18},
        ScrollCase{StripScroll::PageLeft, 5, 3}, ScrollCase{StripScroll::PageLeft, 1, 0},
        ScrollCase{StripScroll::PageLeft, 0, 0}, ScrollCase{StripScroll::PageRight, 5, 7},
        ScrollCase{StripScroll::PageRight, 16, 18},
        // One page short of the end: stops at the end rather than past it.
        ScrollCase{StripScroll::PageRight, 17, 18}, ScrollCase{StripScroll::PageRight, 18, 18},
        ScrollCase{StripScroll::ThumbPosition, 3, 9}, ScrollCase{StripScroll::ThumbTrack, 3, 9},
        ScrollCase{StripScroll::Left, 7, 0}, ScrollCase{StripScroll::Right, 7, 18},
        ScrollCase{static_cast<StripScroll>(8), 7, 7})); // SB_ENDSCROLL

TEST(StripScrolling, PagesAreATenthOfTheCellsAndAtLeastOne) {
    EXPECT_EQ(ScrolledPosition(StripScroll::PageRight, 0, 4, 5, 0), 1);
    EXPECT_EQ(ScrolledPosition(StripScroll::PageRight, 0, 39, 40, 0), 4);
    EXPECT_EQ(ScrolledPosition(StripScroll::PageLeft, 10, 39, 40, 0), 6);
    // Within the last page of all cells a page to the right does not move.
    EXPECT_EQ(ScrolledPosition(StripScroll::PageRight, 37, 39, 40, 0), 37);
}

TEST(StripLayout, DisabledCellDotsFormACheckerboardInsideThePicture) {
    const auto dots = DisabledCellDots({10, 20, 20, 28});
    // Rows 22..23, columns 12..15: rows alternate between even and odd columns.
    const std::vector<Point> expected{{12, 22}, {14, 22}, {13, 23}, {15, 23}};
    EXPECT_EQ(dots, expected);
    EXPECT_TRUE(DisabledCellDots({0, 0, 6, 6}).empty());
    EXPECT_TRUE(DisabledCellDots({0, 0, 0, 0}).empty());
}

} // namespace
