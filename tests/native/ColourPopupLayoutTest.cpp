#include "controls/ColourPopupLayout.h"

#include <gtest/gtest.h>

namespace {

// The popup as the program opens it: 2-pixel edges, both choices with text.
const ColourPopupLayout kPopup = LayOutColourPopup(2, {60, 13}, {80, 13});

TEST(ColourPopupLayout, GridOfEighteenPixelBoxesBetweenTheTwoChoices) {
    EXPECT_EQ(kPopup.box, 18);
    EXPECT_EQ(kPopup.automatic, (Rect{2, 2, 146, 2 + 13 + 8 + 2}));
    EXPECT_EQ(kPopup.grid, (Point{2, 27}));
    EXPECT_EQ(kPopup.Box(0), (Rect{2, 27, 20, 45}));
    EXPECT_EQ(kPopup.Box(9), (Rect{20, 45, 38, 63}));
    EXPECT_EQ(kPopup.Box(39), (Rect{128, 99, 146, 117}));
    EXPECT_EQ(kPopup.custom, (Rect{2, 119, 146, 142}));
    EXPECT_EQ(kPopup.window, (Size{148, 144}));
}

TEST(ColourPopupLayout, WideTextsWidenThePopupAndBigEdgesTheBoxes) {
    const ColourPopupLayout wide = LayOutColourPopup(2, {60, 13}, {200, 13});
    EXPECT_EQ(wide.window.cx, 204);
    EXPECT_EQ(wide.grid.x, (204 - 148) / 2 + 2) << "the grid stays centred";
    EXPECT_EQ(LayOutColourPopup(6, {}, {}).box, 19);

    const ColourPopupLayout bare = LayOutColourPopup(2, {}, {});
    EXPECT_TRUE(bare.automatic.IsEmpty());
    EXPECT_TRUE(bare.custom.IsEmpty());
    EXPECT_EQ(bare.grid, (Point{2, 2}));
    EXPECT_EQ(bare.window, (Size{148, 94}));
}

TEST(ColourPopupLayout, PointsSelectTheBoxUnderThem) {
    struct Case {
        Point point;
        int selection;
    };
    for (const Case& c :
         {Case{{2, 27}, 0}, Case{{19, 44}, 0}, Case{{20, 27}, 1}, Case{{145, 116}, 39},
          Case{{10, 10}, kSelectAutomatic}, Case{{100, 130}, kSelectCustom},
          Case{{0, 0}, kSelectNone}, Case{{147, 50}, kSelectNone}, Case{{-5, 50}, kSelectNone},
          Case{{50, 143}, kSelectNone}})
        EXPECT_EQ(kPopup.HitTest(c.point), c.selection) << c.point.x << "," << c.point.y;
}

TEST(ColourPopupLayout, ArrowsWalkTheGridThroughBothChoices) {
    struct Case {
        int from;
        ArrowKey key;
        int to;
    };
    const int A = kSelectAutomatic, C = kSelectCustom;
    for (const Case& c :
         {Case{0, ArrowKey::Right, 1}, Case{7, ArrowKey::Right, 8}, Case{39, ArrowKey::Right, C},
          Case{C, ArrowKey::Right, A}, Case{A, ArrowKey::Right, 0}, Case{0, ArrowKey::Left, A},
          Case{A, ArrowKey::Left, C}, Case{C, ArrowKey::Left, 39}, Case{3, ArrowKey::Down, 11},
          Case{35, ArrowKey::Down, C}, Case{C, ArrowKey::Down, A}, Case{A, ArrowKey::Down, 0},
          Case{11, ArrowKey::Up, 3}, Case{3, ArrowKey::Up, A}, Case{A, ArrowKey::Up, C},
          Case{C, ArrowKey::Up, 32}, Case{kSelectNone, ArrowKey::Left, 0}})
        EXPECT_EQ(MovedSelection(c.from, c.key, true, true), c.to)
            << c.from << " key " << static_cast<int>(c.key);
}

TEST(ColourPopupLayout, WithoutTheChoicesArrowsWrapInsideTheGrid) {
    EXPECT_EQ(MovedSelection(39, ArrowKey::Right, false, false), 0);
    EXPECT_EQ(MovedSelection(0, ArrowKey::Left, false, false), 39);
    EXPECT_EQ(MovedSelection(35, ArrowKey::Down, false, false), 3);
    EXPECT_EQ(MovedSelection(3, ArrowKey::Up, false, false), 35);
    EXPECT_EQ(MovedSelection(39, ArrowKey::Right, true, false), kSelectAutomatic);
    EXPECT_EQ(MovedSelection(0, ArrowKey::Left, false, true), kSelectCustom);
}

TEST(ColourPopupLayout, ThePopupOpensUnderThePickerAndStaysOnTheScreen) {
    const Rect screen{0, 0, 1280, 1024};
    const Size popup{148, 144};
    struct Case {
        Rect picker;
        Point at;
    };
    for (const Case& c :
         {Case{{100, 200, 250, 230}, {100, 230}}, Case{{1200, 200, 1270, 230}, {1132, 230}},
          Case{{-40, 200, 60, 230}, {0, 230}}, Case{{100, 950, 250, 980}, {100, 806}},
          Case{{1200, 950, 1270, 980}, {1132, 806}}})
        EXPECT_EQ(PlaceColourPopup(c.picker, popup, screen), c.at) << c.picker.left;
}

} // namespace
