#include "controls/ButtonLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr Size kButton{100, 60};
constexpr Size kIcon{32, 32};

struct LayoutCase {
    const char* name;
    IconAlignment alignment;
    bool hasCaption;
    Rect icon;
    Rect caption;
};

TEST(ButtonLayout, IconAndCaptionByAlignment) {
    const LayoutCase cases[] = {
        {"left", IconAlignment::Left, true, {3, 14, 35, 46}, {35, 0, 100, 60}},
        {"above", IconAlignment::Above, true, {34, 3, 66, 35}, {0, 32, 100, 60}},
        {"right", IconAlignment::Right, true, {65, 14, 97, 46}, {0, 0, 65, 60}},
        {"corner", IconAlignment::Corner, true, {3, 3, 35, 35}, {0, 0, 100, 60}},
        // Without a caption the icon is centred, except in the corner.
        {"left, no caption", IconAlignment::Left, false, {34, 14, 66, 46}, {0, 0, 100, 60}},
        {"above, no caption", IconAlignment::Above, false, {34, 14, 66, 46}, {0, 0, 100, 60}},
        {"corner, no caption", IconAlignment::Corner, false, {3, 3, 35, 35}, {0, 0, 100, 60}},
    };
    for (const LayoutCase& c : cases) {
        const ButtonContent content =
            LayOutButton(kButton, kIcon, c.alignment, c.hasCaption, SwatchSide::None, false);
        EXPECT_EQ(content.icon, c.icon) << c.name;
        EXPECT_EQ(content.caption, c.caption) << c.name;
    }
}

TEST(ButtonLayout, WithoutIconTheCaptionHasTheWholeButton) {
    const ButtonContent content =
        LayOutButton(kButton, {0, 0}, IconAlignment::Above, true, SwatchSide::None, false);
    EXPECT_TRUE(content.icon.IsEmpty());
    EXPECT_EQ(content.caption, (Rect{0, 0, 100, 60}));
}

TEST(ButtonLayout, PressingMovesIconAndCaptionByOnePixel) {
    const ButtonContent content =
        LayOutButton(kButton, kIcon, IconAlignment::Above, true, SwatchSide::None, true);
    EXPECT_EQ(content.icon, (Rect{35, 4, 67, 36}));
    EXPECT_EQ(content.caption, (Rect{1, 33, 101, 61}));
}

TEST(ButtonLayout, SwatchRoomLeavesTheSwatchAndAGapFree) {
    // A 40 pixel high button insets its swatch by 4 pixels; the swatch is 20 wide.
    const Size button{120, 40};
    EXPECT_EQ(LayOutButton(button, {}, IconAlignment::Left, true, SwatchSide::Left, false).caption,
              (Rect{28, 0, 120, 40}));
    EXPECT_EQ(LayOutButton(button, {}, IconAlignment::Left, true, SwatchSide::Right, false).caption,
              (Rect{0, 0, 92, 40}));
}

TEST(ButtonLayout, CaptionIsCentredInItsArea) {
    EXPECT_EQ(PlaceCaption({0, 32, 100, 60}, {40, 13}), (Rect{30, 39, 70, 52}));
    // Wider than its area it overhangs both sides alike.
    EXPECT_EQ(PlaceCaption({35, 0, 100, 60}, {81, 26}), (Rect{27, 17, 108, 43}));
}

} // namespace
