#include "controls/ShadeFace.h"

#include <gtest/gtest.h>

#include <random>

namespace {

const ShadeColours kColours{MakeColour(0, 100, 200), MakeColour(100, 200, 0),
                            MakeColour(200, 0, 100)};

// 16376 / (32767 / 16) is exactly 8: no grain at granularity 8.
int NoGrain() {
    return 16376;
}

int At(const ShadeFaces& faces, int x, int yFromBottom) {
    return faces.indices[static_cast<size_t>(yFromBottom) * faces.width + x];
}

TEST(ShadeFace, PaletteRunsShadowFaceHighlight) {
    const ShadeFaces faces = SoftBumpFaces({50, 20}, 8, 10, kColours, NoGrain);
    EXPECT_EQ(faces.normal[0], kColours.shadow);
    EXPECT_EQ(faces.normal[64], MakeColour(50, 150, 100));
    EXPECT_EQ(faces.normal[128], kColours.face);
    EXPECT_EQ(faces.normal[192], MakeColour(150, 100, 50));
    EXPECT_EQ(faces.normal[255], MakeColour(199, 1, 99));
    // The hover palette is 10 % nearer the highlight.
    EXPECT_EQ(faces.hover[128], MakeColour(110, 180, 10));
    EXPECT_EQ(faces.hover[0], MakeColour(20, 90, 190));
}

TEST(ShadeFace, SoftBumpIsLightTopLeftAndDarkBottomRight) {
    const ShadeFaces faces = SoftBumpFaces({50, 20}, 8, 10, kColours, NoGrain);
    ASSERT_EQ(faces.width, 50);
    ASSERT_EQ(faces.height, 20);
    ASSERT_EQ(faces.indices.size(), 1000u);
    EXPECT_EQ(At(faces, 0, 19), 247);  // top-left, held 8 from the palette's end
    EXPECT_EQ(At(faces, 49, 0), 8);    // bottom-right
    EXPECT_EQ(At(faces, 0, 0), 130);   // bottom-left
    EXPECT_EQ(At(faces, 49, 19), 112); // top-right
}

TEST(ShadeFace, GrainSpansGranularityEitherWay) {
    const ShadeFaces darkest = SoftBumpFaces({50, 20}, 8, 10, kColours, [] { return 0; });
    EXPECT_EQ(At(darkest, 0, 19), 239);
    EXPECT_EQ(At(darkest, 49, 0), 0);
    const ShadeFaces lightest = SoftBumpFaces({50, 20}, 8, 10, kColours, [] { return 32767; });
    EXPECT_EQ(At(lightest, 0, 19), 255);
    EXPECT_EQ(At(lightest, 49, 0), 16);
}

TEST(ShadeFace, EqualButtonsGetDifferentGrains) {
    std::minstd_rand one(1);
    std::minstd_rand two(2);
    const auto from = [](std::minstd_rand& g) {
        return [&g] { return static_cast<int>(g() % 32768); };
    };
    const ShadeFaces a = SoftBumpFaces({40, 24}, 8, 10, kColours, from(one));
    const ShadeFaces b = SoftBumpFaces({40, 24}, 8, 10, kColours, from(two));
    EXPECT_NE(a.indices, b.indices);
    EXPECT_EQ(a.normal, b.normal);
}

TEST(ShadeFace, CoarseOrNoGrainStaysWithinThePalette) {
    // 155 + 101 would wrap to index 0, the darkest colour, in the lightest corner.
    const ShadeFaces coarse = SoftBumpFaces({50, 20}, 100, 10, kColours, [] { return 32767; });
    EXPECT_EQ(At(coarse, 0, 19), 255);

    int calls = 0;
    const ShadeFaces smooth = SoftBumpFaces({50, 20}, 0, 10, kColours, [&] { return ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(At(smooth, 0, 19), 255);
    EXPECT_EQ(At(smooth, 49, 0), 0);
}

TEST(ShadeFace, ButtonWithoutSizeGetsEmptyFaces) {
    for (const Size size : {Size{0, 20}, Size{50, 0}, Size{-3, 20}}) {
        const ShadeFaces faces = SoftBumpFaces(size, 8, 10, kColours, NoGrain);
        EXPECT_EQ(faces.width, 0);
        EXPECT_EQ(faces.height, 0);
        EXPECT_TRUE(faces.indices.empty());
    }
}

TEST(ShadeFace, FaceFollowsTheMouseAndShiftsWhenPressed) {
    EXPECT_EQ(ChooseShadeFace(false, false), (FaceChoice{false, {0, 0}}));
    EXPECT_EQ(ChooseShadeFace(false, true), (FaceChoice{false, {0, 0}}));
    EXPECT_EQ(ChooseShadeFace(true, false), (FaceChoice{true, {0, 0}}));
    EXPECT_EQ(ChooseShadeFace(true, true), (FaceChoice{true, {1, 1}}));
}

} // namespace
