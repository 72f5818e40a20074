// The group frame on a shown dialog with the program's background, read from
// the screen.

#include "PaintedBands.h"
#include "TestResizingDialog.h"
#include "TestSupport.h"

#include "controls/GroupFrame.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr int kFrameTemplate = 670;
constexpr int kCaptionedFrame = 671;
constexpr int kEmptyFrame = 672;

// Group frames on a shown dialog with the program's background.
class GroupFrameLook : public testing::Test {
  protected:
    void SetUp() override {
        dialog.afterBase = [](TestDialog& d) { d.ApplyDialogBackground(); };
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(frame.SubclassItem(dialog.Handle(), kCaptionedFrame));
        frame.SetBorderColour(kBorder); // no caption pixel has this colour
        PaintNow(dialog.Handle());
    }

    // The font the frame was given by the template, in the weight asked for.
    SIZE CaptionExtent(const std::string& caption, LONG weight) {
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HGDIOBJ>(SendMessageA(frame.Handle(), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        font.lfWeight = weight;
        const UniqueFont made(CreateFontIndirectA(&font));
        const WindowDc dc(frame.Handle());
        const SelectionScope selection(dc.Dc(), made.Get());
        SIZE extent{};
        GetTextExtentPoint32A(dc.Dc(), caption.c_str(), static_cast<int>(caption.size()), &extent);
        return extent;
    }

    // The columns of row y inside the frame that are not border: the caption's gap.
    std::pair<int, int> GapInRow(HWND window, int y) {
        const RECT r = ClientRect(window);
        int first = -1;
        int last = -1;
        for (int x = r.left + 1; x < r.right - 1; ++x) {
            if (ShownPixel(window, x, y) != kBorder) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return {first, last + 1};
    }

    int InkInCaption(int top, int bottom, int left, int right) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (GetRValue(ShownPixel(frame.Handle(), x, y)) < 0x40)
                    ++ink;
        return ink;
    }

    static constexpr COLORREF kBorder = RGB(200, 0, 0);
    TestDialog dialog{kFrameTemplate};
    GroupFrame frame;
};

TEST_F(GroupFrameLook, BoldCaptionPaddedAndSetIntoTheTopLine) {
    const std::string caption = "  Banner Texture  "; // the template's text, one more space
    const SIZE bold = CaptionExtent(caption, FW_BOLD);
    const SIZE normal = CaptionExtent(caption, FW_NORMAL);
    ASSERT_GT(bold.cx, normal.cx);
    const int line = 1 + normal.cy / 2;

    // The system font of the template until asked otherwise.
    EXPECT_EQ(GapInRow(frame.Handle(), line), std::make_pair(11, 11 + static_cast<int>(normal.cx)));
    const int normalInk = InkInCaption(1, 1 + normal.cy, 11, 11 + normal.cx);

    frame.SetBold(true);
    PaintNow(dialog.Handle());
    const int boldLine = 1 + bold.cy / 2;
    EXPECT_EQ(GapInRow(frame.Handle(), boldLine),
              std::make_pair(11, 11 + static_cast<int>(bold.cx)));
    EXPECT_GT(InkInCaption(1, 1 + bold.cy, 11, 11 + bold.cx), normalInk);

    // Sides and bottom are closed, one pixel in from the edge.
    const RECT r = ClientRect(frame.Handle());
    EXPECT_EQ(ShownPixel(frame.Handle(), 1, r.bottom / 2), kBorder);
    EXPECT_EQ(ShownPixel(frame.Handle(), r.right - 1, r.bottom / 2), kBorder);
    EXPECT_EQ(ShownPixel(frame.Handle(), r.right / 2, r.bottom - 1), kBorder);

    frame.SetAlignment(CaptionAlignment::Centre);
    PaintNow(dialog.Handle());
    const int centred = 1 + (r.right - 2 - bold.cx) / 2;
    EXPECT_EQ(GapInRow(frame.Handle(), boldLine),
              std::make_pair(centred, centred + static_cast<int>(bold.cx)));
}

TEST_F(GroupFrameLook, EmptyCaptionClosesTheFrameAtTheTop) {
    GroupFrame empty;
    ASSERT_TRUE(empty.SubclassItem(dialog.Handle(), kEmptyFrame));
    empty.SetBorderColour(kBorder);
    PaintNow(dialog.Handle());
    const RECT r = ClientRect(empty.Handle());
    for (int x = 1; x < r.right - 1; ++x)
        ASSERT_EQ(ShownPixel(empty.Handle(), x, 1), kBorder) << x;
    EXPECT_NE(ShownPixel(empty.Handle(), r.right / 2, 2), kBorder);
}

TEST_F(GroupFrameLook, ChangesRepaintTheBackgroundBehindTheFrame) {
    HWND window = dialog.Handle();
    const RECT client = ClientRect(window);
    const auto bands =
        GradientBands({0, 0, client.right, client.bottom}, 6, kDialogColour1, kDialogColour2);
    const RECT area = ChildRect(frame.Handle());
    const POINT inside{(area.left + area.right) / 2, area.bottom - 6};
    EXPECT_EQ(ShownPixel(window, inside.x, inside.y),
              BandColourAt(bands, inside.x, inside.y, kMarker));

    {
        // Something drawn over the frame, as a window moved away would leave it.
        const WindowDc dc(window);
        FillSolid(dc.Dc(), area, kMarker);
    }
    ASSERT_EQ(ShownPixel(window, inside.x, inside.y), kMarker);

    frame.SetCaptionColour(RGB(255, 255, 255));
    PaintNow(window);
    EXPECT_EQ(ShownPixel(window, inside.x, inside.y),
              BandColourAt(bands, inside.x, inside.y, kMarker));
    EXPECT_EQ(ShownPixel(window, area.left + 1, inside.y), kBorder);
}

TEST_F(GroupFrameLook, FilledStyleHeaderAndBody) {
    const COLORREF header = RGB(0, 0, 160);
    const COLORREF body = RGB(0, 160, 0);
    frame.SetFillColours(header, body);
    frame.SetStyle(GroupFrameStyle::Filled);
    PaintNow(dialog.Handle());
    const RECT r = ClientRect(frame.Handle());
    const SIZE extent = CaptionExtent("  Banner Texture  ", FW_NORMAL);
    // Right of the caption in the header band, and low in the body.
    EXPECT_EQ(ShownPixel(frame.Handle(), r.right - 12, 3), header);
    EXPECT_EQ(ShownPixel(frame.Handle(), r.right / 2, 1 + extent.cy + 4 + 6), body);
    EXPECT_EQ(ShownPixel(frame.Handle(), r.right / 2, r.bottom - 2), kBorder);
}

} // namespace
