// The gradient progress bar on a real progress control, read back pixel by pixel.

#include "controls/GradientProgress.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>

namespace {

constexpr int kTemplate = 620;
constexpr int kBar = 630;
constexpr int kWidth = 200;
constexpr int kHeight = 20;

class BarDialog : public Dialog {
  public:
    BarDialog() : Dialog(kTemplate) {}
    GradientProgress bar;

  protected:
    BOOL OnInitDialog() override {
        bar.SubclassItem(Handle(), kBar);
        return TRUE;
    }
};

class GradientProgressTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        SetWindowPos(Bar(), nullptr, 10, 100, kWidth, kHeight, SWP_NOZORDER);
        surface_ = std::make_unique<MemorySurface>(kWidth, kHeight);
    }

    HWND Bar() const { return dialog_.Item(kBar); }
    // What the bar draws, through its own painting.
    const MemorySurface& Draw() {
        SendMessageA(Bar(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface_->Dc()), PRF_CLIENT);
        return *surface_;
    }
    // The first column from the left that shows the button face: where the fill ends.
    int FilledWidth() {
        const MemorySurface& drawn = Draw();
        int x = 0;
        while (x < kWidth && drawn.Pixel(x, kHeight / 2) != GetSysColor(COLOR_BTNFACE))
            ++x;
        for (int rest = x; rest < kWidth; ++rest)
            EXPECT_EQ(drawn.Pixel(rest, kHeight / 2), GetSysColor(COLOR_BTNFACE)) << rest;
        return x;
    }

    BarDialog dialog_;
    std::unique_ptr<MemorySurface> surface_;
};

TEST_F(GradientProgressTest, HalfWayShowsTheGradientUpToTheMiddle) {
    dialog_.bar.SetRange(0, 100);
    dialog_.bar.SetPos(50);
    EXPECT_NEAR(FilledWidth(), 100, 2);

    const MemorySurface& drawn = Draw();
    // Blue at the left edge, halfway to red where the fill ends, over the full height.
    for (const int y : {0, kHeight / 2, kHeight - 1}) {
        EXPECT_GE(GetBValue(drawn.Pixel(0, y)), 250);
        EXPECT_LE(GetRValue(drawn.Pixel(0, y)), 5);
        EXPECT_NEAR(GetRValue(drawn.Pixel(98, y)), 125, 5);
        EXPECT_NEAR(GetBValue(drawn.Pixel(98, y)), 130, 5);
        EXPECT_EQ(GetGValue(drawn.Pixel(98, y)), 0);
    }
}

TEST_F(GradientProgressTest, OnlyPositionsInsideTheRangeShow) {
    dialog_.bar.SetRange(0, 100);
    for (const int position : {0, 100}) {
        dialog_.bar.SetPos(position);
        EXPECT_EQ(FilledWidth(), 0) << position; // a full bar shows empty too
    }
    dialog_.bar.SetPos(99);
    EXPECT_GE(FilledWidth(), 198);
    EXPECT_GE(GetRValue(Draw().Pixel(197, 5)), 250);
}

TEST_F(GradientProgressTest, FilledWidthIsThePositionOverTheUpperBound) {
    // Sent as the main window sends them, straight to the bar.
    SendMessageA(Bar(), PBM_SETRANGE32, 20, 120);
    SendMessageA(Bar(), PBM_SETPOS, 70, 0);
    EXPECT_NEAR(FilledWidth(), 200 * 70 / 120, 2); // not one half
}

TEST_F(GradientProgressTest, TheBarsOwnMessagesMoveTheFill) {
    SendMessageA(Bar(), PBM_SETRANGE, 0, MAKELPARAM(0, 10));
    SendMessageA(Bar(), PBM_SETSTEP, 2, 0);
    SendMessageA(Bar(), PBM_STEPIT, 0, 0);
    SendMessageA(Bar(), PBM_STEPIT, 0, 0);
    EXPECT_NEAR(FilledWidth(), 80, 2);
    SendMessageA(Bar(), PBM_DELTAPOS, 3, 0);
    EXPECT_NEAR(FilledWidth(), 140, 2);
    // Setting the range starts again from its lower bound.
    dialog_.bar.SetRange(0, 10);
    EXPECT_EQ(FilledWidth(), 0);
}

TEST_F(GradientProgressTest, PercentageIsWrittenInWhiteAcrossTheMiddle) {
    const auto whitePixels = [](const MemorySurface& s, int left, int right) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = left; x < right; ++x)
                count += s.Pixel(x, y) == RGB(255, 255, 255);
        return count;
    };
    dialog_.bar.SetRange(0, 100);
    dialog_.bar.SetPos(30);
    EXPECT_EQ(whitePixels(Draw(), 0, kWidth), 0);

    dialog_.bar.SetShowPercentage(true);
    const MemorySurface& drawn = Draw();
    EXPECT_GT(whitePixels(drawn, 80, 120), 10);
    EXPECT_EQ(whitePixels(drawn, 0, 70) + whitePixels(drawn, 130, kWidth), 0);

    // On the screen, every new position shows its own text, with no trace of the last one.
    SetWindowPos(dialog_.Handle(), nullptr, 100, 100, 400, 200,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    MemorySurface screen(kWidth, kHeight);
    for (const int position : {60, 65, 70, 20}) {
        dialog_.bar.SetPos(position);
        UpdateWindow(Bar());
        const WindowDc window(Bar());
        BitBlt(screen.Dc(), 0, 0, kWidth, kHeight, window.Dc(), 0, 0, SRCCOPY);
        const MemorySurface& expected = Draw();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(screen.Pixel(x, y), expected.Pixel(x, y)) << position << ": " << x;
    }
}

} // namespace
