#include "platform/PictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    uint32_t flags;
    Rect target;
    Size picture;
    Rect expected;
};

class PictureFitCases : public testing::TestWithParam<FitCase> {};

TEST_P(PictureFitCases, LandsWhereTheFlagsSay) {
    const FitCase& c = GetParam();
    EXPECT_EQ(PictureDestination(c.flags, c.target, c.picture), c.expected);
}

const Rect kSquare{0, 0, 200, 200};
const Size kWide{100, 50};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PictureFitCases,
    testing::Values(FitCase{0x40, kSquare, kWide, {0, 50, 200, 150}},   // width limits
                    FitCase{0x800, kSquare, kWide, {50, 75, 150, 125}}, // 50 %
                    FitCase{0x3, kSquare, kWide, {50, 75, 150, 125}},   // natural, centred
                    FitCase{0x21, kSquare, kWide, {50, 0, 150, 50}}));  // centred, top

INSTANTIATE_TEST_SUITE_P(
    FitAndStretch, PictureFitCases,
    testing::Values(FitCase{0x10000, {10, 20, 110, 70}, kWide, {10, 20, 110, 70}},
                    // Any other bit with it means a fit, not a stretch.
                    FitCase{0x10040, kSquare, kWide, {0, 50, 200, 150}},
                    // A tall picture: the height limits.
                    FitCase{0x40, kSquare, {50, 100}, {50, 0, 150, 200}},
                    // Offset targets keep their origin.
                    FitCase{0x40, {10, 20, 210, 220}, kWide, {10, 70, 210, 170}},
                    // A tile drawn into its own size stays at its natural size.
                    FitCase{0x40, {30, 40, 110, 120}, {80, 80}, {30, 40, 110, 120}},
                    FitCase{0x80, {0, 0, 100, 100}, {100, 100}, {5, 5, 95, 95}},
                    FitCase{0x8000, {0, 0, 100, 100}, {100, 100}, {45, 45, 55, 55}},
                    // The lowest percentage bit wins.
                    FitCase{0x880, {0, 0, 100, 100}, {100, 100}, {5, 5, 95, 95}}));

INSTANTIATE_TEST_SUITE_P(
    Alignment, PictureFitCases,
    testing::Values(FitCase{0x0, kSquare, kWide, {0, 0, 100, 50}},
                    FitCase{0x8, kSquare, kWide, {100, 0, 200, 50}},
                    FitCase{0xD, kSquare, kWide, {100, 0, 200, 50}}, // right wins
                    FitCase{0x5, kSquare, kWide, {0, 0, 100, 50}},   // left over centred
                    FitCase{0x10, kSquare, kWide, {0, 150, 100, 200}},
                    FitCase{0x32, kSquare, kWide, {0, 0, 100, 50}},    // top wins
                    FitCase{0x12, kSquare, kWide, {0, 150, 100, 200}}, // bottom over centred
                    FitCase{0x2, kSquare, kWide, {0, 75, 100, 125}},
                    // A picture larger than its target is centred over it.
                    FitCase{0x3, {0, 0, 100, 100}, {300, 200}, {-100, -50, 200, 150}}));

TEST(PictureFit, NothingToDrawWithoutSizes) {
    for (const uint32_t flags : {0x0u, 0x3u, 0x40u, 0x800u, 0x10000u}) {
        EXPECT_TRUE(PictureDestination(flags, kSquare, {0, 50}).IsEmpty()) << flags;
        EXPECT_TRUE(PictureDestination(flags, kSquare, {100, 0}).IsEmpty()) << flags;
        EXPECT_TRUE(PictureDestination(flags, kSquare, {-5, 50}).IsEmpty()) << flags;
    }
    EXPECT_TRUE(PictureDestination(0x40, {0, 0, 0, 200}, kWide).IsEmpty());
    EXPECT_TRUE(PictureDestination(0x40, {0, 0, 200, 0}, kWide).IsEmpty());
    EXPECT_TRUE(PictureDestination(0x10000, {0, 0, 0, 0}, kWide).IsEmpty());
}

} // namespace
