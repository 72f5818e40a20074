#include "appearance/BannerGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(BannerGeometry, TopBannerGrowsTheOwnerUpwards) {
    // 400 x 300 at (100, 120) becomes 400 x 350 at (100, 70).
    EXPECT_EQ(AttachedOwnerRect({100, 120, 500, 420}, BannerSide::Top), (Rect{100, 70, 500, 420}));
    // Near the top of the screen it grows downwards instead and starts at 0.
    EXPECT_EQ(AttachedOwnerRect({100, 20, 500, 320}, BannerSide::Top), (Rect{100, 0, 500, 350}));
}

TEST(BannerGeometry, OtherSidesGrowTheirWay) {
    EXPECT_EQ(AttachedOwnerRect({100, 120, 500, 420}, BannerSide::Left), (Rect{50, 120, 500, 420}));
    EXPECT_EQ(AttachedOwnerRect({10, 120, 410, 420}, BannerSide::Left), (Rect{0, 120, 450, 420}));
    EXPECT_EQ(AttachedOwnerRect({100, 120, 500, 420}, BannerSide::Right),
              (Rect{100, 120, 550, 420}));
    EXPECT_EQ(AttachedOwnerRect({100, 120, 500, 420}, BannerSide::Bottom),
              (Rect{100, 120, 500, 470}));
}

TEST(BannerGeometry, ChildrenMakeRoomOnlyForALeftOrTopStrip) {
    const Rect child{10, 20, 90, 45};
    EXPECT_EQ(ShiftedChildRect(child, BannerSide::Top), (Rect{10, 70, 90, 95}));
    EXPECT_EQ(ShiftedChildRect(child, BannerSide::Left), (Rect{60, 20, 140, 45}));
    EXPECT_EQ(ShiftedChildRect(child, BannerSide::Right), child);
    EXPECT_EQ(ShiftedChildRect(child, BannerSide::Bottom), child);
}

TEST(BannerGeometry, StripLiesAlongItsSideOfTheClientArea) {
    const Rect client{0, 0, 400, 350};
    EXPECT_EQ(BannerStripRect(client, BannerSide::Top), (Rect{0, 0, 400, 50}));
    EXPECT_EQ(BannerStripRect(client, BannerSide::Bottom), (Rect{0, 300, 400, 350}));
    EXPECT_EQ(BannerStripRect(client, BannerSide::Left), (Rect{0, 0, 50, 350}));
    EXPECT_EQ(BannerStripRect(client, BannerSide::Right), (Rect{350, 0, 400, 350}));
}

TEST(BannerGeometry, EdgeLineFacesTheOwnersInterior) {
    const Rect strip{10, 20, 410, 70};
    EXPECT_EQ(BannerEdgeLine(strip, BannerSide::Top), (Rect{10, 69, 410, 70}));
    EXPECT_EQ(BannerEdgeLine(strip, BannerSide::Bottom), (Rect{10, 20, 410, 21}));
    EXPECT_EQ(BannerEdgeLine(strip, BannerSide::Left), (Rect{409, 20, 410, 70}));
    EXPECT_EQ(BannerEdgeLine(strip, BannerSide::Right), (Rect{10, 20, 11, 70}));
}

TEST(BannerGeometry, SideFlagsAreTestedLeftRightTopBottom) {
    EXPECT_EQ(BannerSideOf(2), BannerSide::Top);
    EXPECT_EQ(BannerSideOf(8), BannerSide::Bottom);
    EXPECT_EQ(BannerSideOf(1 | 4), BannerSide::Left);
    EXPECT_EQ(BannerSideOf(4 | 2), BannerSide::Right);
    EXPECT_EQ(BannerSideOf(2 | 8), BannerSide::Top);
    EXPECT_EQ(BannerSideOf(0), BannerSide::Top);
}

TEST(BannerGeometry, CaptionButtonSlotsCountFromTheRight) {
    const CaptionSlots all = CaptionButtonSlots(CaptionButtons::All);
    EXPECT_EQ(all.minimise, 3);
    EXPECT_EQ(all.maximise, 2);
    EXPECT_EQ(all.close, 1);

    const CaptionSlots closeOnly = CaptionButtonSlots(CaptionButtons::Close);
    EXPECT_EQ(closeOnly.minimise, -1);
    EXPECT_EQ(closeOnly.maximise, -1);
    EXPECT_EQ(closeOnly.close, 1);

    const CaptionSlots noClose =
        CaptionButtonSlots(CaptionButtons::Minimise | CaptionButtons::Maximise);
    EXPECT_EQ(noClose.minimise, 2);
    EXPECT_EQ(noClose.maximise, 1);
    EXPECT_EQ(noClose.close, -1);
}

TEST(BannerGeometry, CaptionButtonsStandAtTheStripsRightEnd) {
    const Rect strip{0, 0, 400, 50};
    EXPECT_EQ(CaptionButtonRect(strip, 1), (Rect{380, 2, 398, 20}));
    EXPECT_EQ(CaptionButtonRect(strip, 3), (Rect{344, 2, 362, 20}));
    EXPECT_EQ(CaptionButtonRect({0, 10, 400, 60}, 2), (Rect{362, 12, 380, 30}));
    EXPECT_FALSE(CaptionButtonRect(strip, -1));
}

TEST(BannerGeometry, ButtonFacesFollowTheImageBase) {
    EXPECT_EQ(MinimiseImageBase(300), 300);
    EXPECT_EQ(MaximiseImageBase(300, true), 303);
    EXPECT_EQ(MaximiseImageBase(300, false), 306);
    EXPECT_EQ(CloseImageBase(300), 309);
}

} // namespace
