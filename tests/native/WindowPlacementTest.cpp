#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

WindowPlacement NormalAt100x80() {
    WindowPlacement p;
    p.flags = 0;
    p.showCmd = 1;
    p.minPosition = {-1, -1};
    p.maxPosition = {-1, -1};
    p.normalPosition = {100, 80, 850, 640};
    return p;
}

TEST(WindowPlacement, WorkedExampleBothWays) {
    EXPECT_EQ(FormatWindowData(NormalAt100x80()), "0,1,-1,-1,-1,-1,100,80,850,640");
    EXPECT_EQ(ParseWindowData("0,1,-1,-1,-1,-1,100,80,850,640"), NormalAt100x80());
}

TEST(WindowPlacement, ExtremeCoordinatesAreNotCutShort) {
    WindowPlacement p;
    p.flags = UINT_MAX;
    p.showCmd = UINT_MAX;
    p.minPosition = {INT_MIN, INT_MIN};
    p.maxPosition = {INT_MIN, INT_MIN};
    p.normalPosition = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const std::string text = FormatWindowData(p);
    EXPECT_GT(text.size(), 67u);
    EXPECT_EQ(ParseWindowData(text), p);
}

TEST(WindowPlacement, ReadsWhatScanfWouldRead) {
    // Blanks before a number and anything after the tenth are allowed, as with "%u,%d,...".
    EXPECT_EQ(ParseWindowData(" 0, 1,-1,-1,-1,-1,+100,80,850,640"), NormalAt100x80());
    EXPECT_EQ(ParseWindowData("0,1,-1,-1,-1,-1,100,80,850,640,7 and more"), NormalAt100x80());
}

TEST(WindowPlacement, MalformedTextIsRejected) {
    for (const char* text : {
             "", "1,2,3",
             "0,1,-1,-1,-1,-1,100,80,850",      // nine numbers
             "0,1,-1,-1,-1,-1,100,80,850,",     // tenth missing
             "0;1;-1;-1;-1;-1;100;80;850;640",  // other separator
             "0 ,1,-1,-1,-1,-1,100,80,850,640", // blank before a comma
             "0,1,-1,-1,-1,-1,100,80,850,x",
             "-1,1,-1,-1,-1,-1,100,80,850,640",         // flags are unsigned
             "0,1,2147483648,-1,-1,-1,100,80,850,640",  // past int
             "4294967296,1,-1,-1,-1,-1,100,80,850,640", // past 32 bits
         })
        EXPECT_EQ(ParseWindowData(text), std::nullopt) << text;
}

TEST(WindowPlacement, OnlyTheMaximisedStateSurvivesARun) {
    WindowPlacement closed = NormalAt100x80();
    closed.flags = 1; // WPF_SETMINPOSITION, say: not kept
    closed.showCmd = 3;
    EXPECT_EQ(PlacementToSave(closed, true).flags, WindowPlacement::kRestoreToMaximized);
    EXPECT_EQ(PlacementToSave(closed, false).flags, 0u);
    EXPECT_EQ(PlacementToSave(closed, false).normalPosition, closed.normalPosition);

    WindowPlacement stored = NormalAt100x80();
    stored.showCmd = 2; // SW_SHOWMINIMIZED: never started minimised
    EXPECT_EQ(PlacementToRestore(stored).showCmd, WindowPlacement::kShowNormal);
    stored.flags = WindowPlacement::kRestoreToMaximized;
    EXPECT_EQ(PlacementToRestore(stored).showCmd, WindowPlacement::kShowMaximized);
    EXPECT_EQ(PlacementToRestore(stored).normalPosition, stored.normalPosition);
}

TEST(WindowPlacement, StoredRectangleLandsInTheWorkArea) {
    const Rect area{0, 0, 1280, 1000};
    const Size minimum{750, 560};
    const struct {
        Rect stored;
        Rect fitted;
    } cases[] = {
        {{100, 80, 850, 640}, {100, 80, 850, 640}},                     // inside: unchanged
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 1280, 1000}},     // the extremes
        {{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {0, 0, 750, 560}},       // no size, far away
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, {530, 440, 1280, 1000}}, // inside out
        {{-32768, -32768, -32018, -32208}, {0, 0, 750, 560}},           // the minimised spot
        {{5000, 300, 5750, 860}, {530, 300, 1280, 860}},                // off to the right
        {{1200, 950, 1950, 1510}, {530, 440, 1280, 1000}},              // half out at the corner
        {{-10, 20, 2000, 300}, {0, 20, 1280, 580}},                     // wide but too low
        {{10, 20, 900, 900}, {10, 20, 900, 900}},                       // larger than the minimum
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitIntoArea(c.stored, area, minimum), c.fitted)
            << c.stored.left << "," << c.stored.top << "," << c.stored.right << ","
            << c.stored.bottom;

    const Rect below{0, 1000, 1280, 2000}; // a second monitor, in the same coordinates
    EXPECT_EQ(FitIntoArea({100, 1900, 850, 2460}, below, minimum), (Rect{100, 1440, 850, 2000}));
    EXPECT_EQ(FitIntoArea({1, 2, 3, 4}, Rect{}, minimum), (Rect{1, 2, 3, 4})) << "no area";
}

TEST(WindowPlacement, NearestPointStaysNearTheOrigin) {
    EXPECT_EQ(NearestPointOf({100, 80, 850, 640}), (Point{475, 360}));
    EXPECT_EQ(NearestPointOf({INT_MIN, INT_MIN, INT_MIN, INT_MIN}),
              (Point{-1'000'000'000, -1'000'000'000}));
    EXPECT_EQ(NearestPointOf({INT_MAX, INT_MIN, INT_MAX, INT_MAX}), (Point{1'000'000'000, 0}));
}

} // namespace
