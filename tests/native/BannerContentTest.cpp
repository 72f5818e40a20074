#include "appearance/BannerContent.h"

#include <gtest/gtest.h>

namespace {

constexpr Size kIcon{32, 32};

TEST(BannerContent, ApplicationIconSitsAtTheStartOfATopBannerCentred) {
    const IconPlacement p = PlaceBannerIcon({0, 0, 400, 50}, BannerSide::Top, 5, kIcon);
    EXPECT_EQ(p.origin, (Point{5, 9}));
    EXPECT_EQ(p.textRect, (Rect{37, 0, 400, 50}));

    const BannerTextOrigins t = BannerTextOriginsFor(p.textRect, BannerSide::Top, -15);
    EXPECT_EQ(t.escapement, 0);
    EXPECT_EQ(t.title, (Point{42, 3})); // 5 pixels right of the icon
    EXPECT_EQ(t.caption, (Point{46, 28}));
}

TEST(BannerContent, IconPlacementOnATopBanner) {
    const Rect strip{0, 0, 400, 50};
    // The initial placement: at the end, centred across.
    const IconPlacement end = PlaceBannerIcon(strip, BannerSide::Top, 2, kIcon);
    EXPECT_EQ(end.origin, (Point{363, 9}));
    EXPECT_EQ(end.textRect, (Rect{0, 0, 363, 50}));
    EXPECT_EQ(PlaceBannerIcon(strip, BannerSide::Top, 1 | 8, kIcon).origin, (Point{5, 1}));
    EXPECT_EQ(PlaceBannerIcon(strip, BannerSide::Top, 1 | 0x10, kIcon).origin, (Point{5, 17}));
}

TEST(BannerContent, IconPlacementOnVerticalBanners) {
    const Rect strip{0, 0, 50, 300};
    // Text runs upwards on the left: the start is the bottom.
    const IconPlacement leftStart = PlaceBannerIcon(strip, BannerSide::Left, 1 | 4, kIcon);
    EXPECT_EQ(leftStart.origin, (Point{9, 265}));
    EXPECT_EQ(leftStart.textRect, (Rect{0, 0, 50, 265}));
    const IconPlacement leftEnd = PlaceBannerIcon(strip, BannerSide::Left, 2 | 8, kIcon);
    EXPECT_EQ(leftEnd.origin, (Point{0, 3}));
    EXPECT_EQ(leftEnd.textRect, (Rect{0, 35, 50, 300})); // the text stops below the icon
    EXPECT_EQ(PlaceBannerIcon(strip, BannerSide::Left, 1 | 0x10, kIcon).origin, (Point{17, 265}));

    const IconPlacement rightStart = PlaceBannerIcon(strip, BannerSide::Right, 1 | 8, kIcon);
    EXPECT_EQ(rightStart.origin, (Point{18, 3}));
    EXPECT_EQ(rightStart.textRect, (Rect{0, 35, 50, 300}));
    const IconPlacement rightEnd = PlaceBannerIcon(strip, BannerSide::Right, 2 | 0x10, kIcon);
    EXPECT_EQ(rightEnd.origin, (Point{1, 265}));
    EXPECT_EQ(rightEnd.textRect, (Rect{0, 0, 50, 265}));
}

TEST(BannerContent, VerticalTextOrigins) {
    const BannerTextOrigins left = BannerTextOriginsFor({0, 0, 50, 265}, BannerSide::Left, -15);
    EXPECT_EQ(left.escapement, 900);
    EXPECT_EQ(left.title, (Point{5, 262}));
    EXPECT_EQ(left.caption, (Point{24, 252}));

    const BannerTextOrigins right = BannerTextOriginsFor({0, 35, 50, 300}, BannerSide::Right, -15);
    EXPECT_EQ(right.escapement, -900);
    EXPECT_EQ(right.title, (Point{45, 38}));
    EXPECT_EQ(right.caption, (Point{26, 48}));
}

CharWidths Widths(int w) {
    CharWidths widths;
    widths.fill(w);
    return widths;
}

std::string Text(const std::vector<PlacedChar>& placed) {
    std::string text;
    for (const PlacedChar& p : placed)
        text += p.ch;
    return text;
}

TEST(BannerContent, CarriageReturnAndLineFeedBreakTheCaptionOnce) {
    const auto placed =
        LayOutCaption("ab\r\ncd", {37, 0, 400, 50}, BannerSide::Top, {46, 28}, -11, Widths(6));
    const std::vector<PlacedChar> expected{
        {'a', {46, 28}}, {'b', {52, 28}}, {'c', {46, 39}}, {'d', {52, 39}}};
    EXPECT_EQ(placed, expected);

    // An empty line between two line feeds is kept.
    const auto twice =
        LayOutCaption("a\n\nb", {37, 0, 400, 50}, BannerSide::Top, {46, 28}, -11, Widths(6));
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[1].at, (Point{46, 50}));
}

TEST(BannerContent, LongCaptionWrapsAtTheRightEdge) {
    const auto placed =
        LayOutCaption("abcde", {37, 0, 70, 50}, BannerSide::Top, {46, 28}, -11, Widths(10));
    const std::vector<PlacedChar> expected{
        {'a', {46, 28}}, {'b', {56, 28}}, {'c', {46, 39}}, {'d', {56, 39}}, {'e', {46, 50}}};
    EXPECT_EQ(placed, expected);

    // A character ending exactly at the edge still fits.
    const auto exact =
        LayOutCaption("abc", {37, 0, 76, 50}, BannerSide::Top, {46, 28}, -11, Widths(10));
    EXPECT_EQ(exact[2].at, (Point{66, 28}));

    // A character wider than the line is drawn where the line starts, without an empty line.
    const auto wide =
        LayOutCaption("ab", {37, 0, 70, 50}, BannerSide::Top, {46, 28}, -11, Widths(100));
    EXPECT_EQ(wide[0].at, (Point{46, 28}));
    EXPECT_EQ(wide[1].at, (Point{46, 39}));
}

TEST(BannerContent, CharactersAbove127AreMeasuredWithTheirOwnWidths) {
    CharWidths widths = Widths(5);
    widths[0xE9] = 20;
    const auto placed =
        LayOutCaption("\xE9x", {0, 0, 400, 50}, BannerSide::Top, {10, 20}, -11, widths);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].at, (Point{30, 20}));
}

TEST(BannerContent, VerticalCaptionsRunAlongTheStripAndWrapAcrossIt) {
    const auto up =
        LayOutCaption("abcd", {0, 0, 50, 265}, BannerSide::Left, {24, 252}, -11, Widths(100));
    EXPECT_EQ(Text(up), "abcd");
    EXPECT_EQ(up[1].at, (Point{24, 152}));
    EXPECT_EQ(up[2].at, (Point{35, 252})); // would pass above the top
    EXPECT_EQ(up[3].at, (Point{35, 152}));

    const auto down =
        LayOutCaption("abcd", {0, 35, 50, 300}, BannerSide::Right, {26, 48}, -11, Widths(100));
    EXPECT_EQ(Text(down), "abcd");
    EXPECT_EQ(down[1].at, (Point{26, 148}));
    EXPECT_EQ(down[2].at, (Point{15, 48})); // would pass the bottom
    EXPECT_EQ(down[3].at, (Point{15, 148}));
}

} // namespace
