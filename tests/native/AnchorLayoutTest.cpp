#include "controls/AnchorLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(AnchorLayout, ProportionalControlKeepsItsShareAndItsSize) {
    AnchorLayout layout;
    layout.SetInitialSize({400, 300});
    layout.Add(7, AnchorMode::Proportional, AnchorMode::Proportional, false, {100, 75, 180, 95});
    const auto moves = layout.Resize({600, 600});
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (AnchorMove{7, {150, 150, 230, 170}}));
    EXPECT_EQ(layout.Anchors()[0].rect, (Rect{150, 150, 230, 170}));
}

class MainWindowAnchors : public testing::Test {
  protected:
    void SetUp() override {
        layout.SetInitialSize({600, 400});
        layout.Add(1018, AnchorMode::Stretch, AnchorMode::Stretch, true, {10, 60, 590, 340});
        layout.Add(1000, AnchorMode::Stay, AnchorMode::Move, true, {10, 350, 90, 380});
        layout.Add(1082, AnchorMode::Move, AnchorMode::Stay, true, {500, 5, 580, 30});
    }
    AnchorLayout layout;
};

TEST_F(MainWindowAnchors, WideningStretchesTheGridAndMovesTheLogo) {
    const auto moves = layout.Resize({650, 400});
    const std::vector<AnchorMove> expected{{1018, {10, 60, 640, 340}}, {1082, {550, 5, 630, 30}}};
    EXPECT_EQ(moves, expected);
}

TEST_F(MainWindowAnchors, EachResizeCountsFromThePreviousOne) {
    layout.Resize({650, 400});
    const auto taller = layout.Resize({650, 450});
    const std::vector<AnchorMove> expected{{1018, {10, 60, 640, 390}}, {1000, {10, 400, 90, 430}}};
    EXPECT_EQ(taller, expected);

    EXPECT_TRUE(layout.Resize({650, 450}).empty());
    const auto back = layout.Resize({600, 400});
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(layout.Anchors()[0].rect, (Rect{10, 60, 590, 340}));
    EXPECT_EQ(layout.Anchors()[1].rect, (Rect{10, 350, 90, 380}));
    EXPECT_EQ(layout.Anchors()[2].rect, (Rect{500, 5, 580, 30}));
    EXPECT_TRUE(layout.Anchors()[1].excludeFromErase);
}

TEST(AnchorLayout, ProportionalShareOfAWholePixelIsKept) {
    // Each share of the new width is a whole number that the ratio, in floating point,
    // misses by a hair; a height-only change must not shift the control either.
    struct Case {
        int left;
        int width;
        int expected;
    };
    for (const Case c : {Case{16, 400, 16}, Case{16, 500, 20}, Case{36, 600, 54},
                         Case{100, 600, 150}, Case{100, 500, 125}}) {
        AnchorLayout layout;
        layout.SetInitialSize({400, 300});
        layout.Add(1, AnchorMode::Proportional, AnchorMode::Stay, false,
                   {c.left, 10, c.left + 20, 30});
        layout.Resize({c.width, 320});
        EXPECT_EQ(layout.Anchors()[0].rect.left, c.expected) << c.left << " of " << c.width;
        EXPECT_EQ(layout.Anchors()[0].rect.Width(), 20);
    }
}

TEST(AnchorLayout, ProportionalWithoutAUsableRatioStaysPut) {
    AnchorLayout layout;
    layout.SetInitialSize({400, 300});
    // At the far edge the ratio is infinite.
    layout.Add(1, AnchorMode::Proportional, AnchorMode::Proportional, false, {400, 300, 420, 310});
    AnchorLayout early; // anchored before the initial size was known
    early.Add(2, AnchorMode::Proportional, AnchorMode::Stay, false, {100, 10, 180, 30});

    EXPECT_TRUE(layout.Resize({600, 500}).empty());
    EXPECT_TRUE(early.Resize({600, 500}).empty());
}

TEST(AnchorLayout, TrackingLimitsHoldTheInitialSize) {
    const TrackingLimits free = TrackingLimitsFor({400, 300}, true, true);
    EXPECT_EQ(free.minTrack, (Size{400, 300}));
    EXPECT_EQ(free.maxWidth, 0);
    EXPECT_EQ(free.maxHeight, 0);

    const TrackingLimits fixedWidth = TrackingLimitsFor({400, 300}, false, true);
    EXPECT_EQ(fixedWidth.maxWidth, 400);
    EXPECT_EQ(fixedWidth.maxHeight, 0);
    const TrackingLimits fixedHeight = TrackingLimitsFor({400, 300}, true, false);
    EXPECT_EQ(fixedHeight.maxWidth, 0);
    EXPECT_EQ(fixedHeight.maxHeight, 300);
}

} // namespace
