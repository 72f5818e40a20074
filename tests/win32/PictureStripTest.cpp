// The texture selector on a real dialog: its layout, scrolling, clicks and cell faces.

#include "TestSupport.h"
#include "appearance/PictureStrip.h"
#include "appearance/StripLayout.h"
#include "appearance/TextureTable.h"
#include "platform/ComApartment.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "platform/WindowRect.h"
#include "platform/WindowText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTemplate = 540;
constexpr int kStripId = 541;
constexpr int kCellSize = 64;
constexpr DWORD kStretch = 0x10000;

// A dialog whose static 541 is the strip, 200 x 80 pixels, and which keeps what the
// strip tells it.
class StripDialog : public Dialog {
  public:
    StripDialog() : Dialog(kTemplate) {}

    PictureStrip strip;
    std::vector<std::pair<WPARAM, LPARAM>> picked;

  protected:
    BOOL OnInitDialog() override {
        strip.SubclassItem(Handle(), kStripId);
        SetWindowPos(strip.Handle(), nullptr, 10, 10, 200, 80, SWP_NOZORDER);
        return TRUE;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message != kTexturePicked)
            return false;
        picked.emplace_back(wParam, lParam);
        result = 0;
        return true;
    }
};

int ScrollBarsOf(HWND window) {
    int count = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(child, name, sizeof name);
        count += lstrcmpiA(name, "ScrollBar") == 0;
    }
    return count;
}

class PictureStripTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }

    // 21 textures of 64 pixels in a strip that may show 200 pixels (three cells).
    void FillWithTextures(int visibleWidth = 200) {
        strip().SetVisibleWidth(visibleWidth);
        ASSERT_TRUE(strip().CreateCells(kTextureCount, kCellSize));
        for (int i = 0; i < kTextureCount; ++i)
            ASSERT_TRUE(strip().LoadCellPicture(i, TextureResourceId(i), "IDR_IMG", kStretch));
    }
    // Lets the strip lay itself out as it does when it is painted.
    void Paint() {
        RedrawWindow(dialog.Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpPendingMessages();
        RedrawWindow(dialog.Handle(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    void Scroll(int code, int thumb = 0) {
        SendMessageA(strip().Handle(), WM_HSCROLL, MAKEWPARAM(code, thumb),
                     reinterpret_cast<LPARAM>(strip().ScrollBar()));
    }
    void Click(int index) {
        HWND cell = strip().Cell(index)->Handle();
        SendMessageA(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        SendMessageA(cell, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    }
    PictureStrip& strip() { return dialog.strip; }

    ComApartment com;
    StripDialog dialog;
};

TEST_F(PictureStripTest, ANarrowStripShowsWholeCellsAndItsScrollBar) {
    FillWithTextures();
    EXPECT_EQ(strip().Count(), kTextureCount);
    HWND bar = strip().ScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetDlgCtrlID(bar), PictureStrip::kScrollBarId);
    EXPECT_FALSE(IsWindowVisible(bar)); // until the strip is laid out
    EXPECT_EQ(FromRECT(ChildRect(bar)), (Rect{0, 68, 200, 80}));
    EXPECT_EQ(strip().MaximumPosition(), 18);

    Paint();
    const SIZE size = WindowSize(strip().Handle());
    EXPECT_EQ(size.cx, 192);
    EXPECT_EQ(size.cy, 76);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(FromRECT(ChildRect(bar)), (Rect{0, 64, 192, 76}));
    EXPECT_EQ(strip().MaximumPosition(), 18);
    int low = -1;
    int high = -1;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 18);
    for (int i = 0; i < kTextureCount; ++i)
        EXPECT_EQ(FromRECT(ChildRect(strip().Cell(i)->Handle())), StripCellRect(i, 0, kCellSize))
            << i;
}

TEST_F(PictureStripTest, AStripWideEnoughForAllCellsHidesItsScrollBar) {
    FillWithTextures(-1);
    Paint();
    const SIZE size = WindowSize(strip().Handle());
    EXPECT_EQ(size.cx, kTextureCount * kCellSize);
    EXPECT_EQ(size.cy, kCellSize + 12);
    EXPECT_FALSE(IsWindowVisible(strip().ScrollBar()));
    EXPECT_EQ(strip().MaximumPosition(), 0);
}

TEST_F(PictureStripTest, ScrollBarMessagesMoveTheCells) {
    FillWithTextures();
    Paint();
    strip().ScrollTo(4); // the owner shows its current texture first
    struct Step {
        int code;
        int thumb;
        int position;
    };
    const Step steps[] = {
        {SB_LINERIGHT, 0, 5}, {SB_PAGERIGHT, 0, 7},  {SB_LINELEFT, 0, 6},  {SB_THUMBTRACK, 10, 10},
        {SB_RIGHT, 0, 18},    {SB_LINERIGHT, 0, 18}, {SB_PAGELEFT, 0, 16}, {SB_ENDSCROLL, 0, 16},
        {SB_LEFT, 0, 0},      {SB_PAGELEFT, 0, 0},
    };
    for (const Step& step : steps) {
        Scroll(step.code, step.thumb);
        EXPECT_EQ(strip().ScrollPosition(), step.position) << step.code;
        EXPECT_EQ(GetScrollPos(strip().ScrollBar(), SB_CTL), step.position) << step.code;
        EXPECT_EQ(FromRECT(ChildRect(strip().Cell(0)->Handle())),
                  StripCellRect(0, step.position, kCellSize))
            << step.code;
        EXPECT_EQ(FromRECT(ChildRect(strip().Cell(step.position)->Handle())),
                  (Rect{0, 0, kCellSize, kCellSize}))
            << step.code;
    }
}

TEST_F(PictureStripTest, AClickSelectsTheCellAndTellsTheOwner) {
    FillWithTextures();
    Paint();
    ASSERT_TRUE(strip().SetSelected(1, true)); // the current texture, marked by the owner
    EXPECT_TRUE(strip().Cell(1)->IsSelected());
    EXPECT_TRUE(dialog.picked.empty());

    Click(2);
    const std::vector<std::pair<WPARAM, LPARAM>> first{{kStripId, 2}};
    EXPECT_EQ(dialog.picked, first);
    EXPECT_EQ(strip().SelectedIndex(), 2);
    EXPECT_TRUE(strip().Cell(2)->IsSelected());
    EXPECT_FALSE(strip().Cell(1)->IsSelected()); // one cell framed at a time

    // The selected cell again: it stays selected and the owner still hears of it.
    Click(2);
    EXPECT_EQ(dialog.picked.size(), 2u);
    EXPECT_EQ(dialog.picked.back(), (std::pair<WPARAM, LPARAM>{kStripId, 2}));
    EXPECT_TRUE(strip().Cell(2)->IsSelected());

    Click(0);
    EXPECT_EQ(dialog.picked.back(), (std::pair<WPARAM, LPARAM>{kStripId, 0}));
    EXPECT_FALSE(strip().Cell(2)->IsSelected());
    EXPECT_TRUE(strip().Cell(0)->IsSelected());

    // On screen: the new selection framed blue, the old one framed again in 3-D.
    Paint();
    WindowDc picked(strip().Cell(0)->Handle());
    WindowDc dropped(strip().Cell(2)->Handle());
    EXPECT_EQ(GetPixel(picked.Dc(), 0, 0), 0x00FF0000u);
    EXPECT_EQ(GetPixel(dropped.Dc(), 0, 0), GetSysColor(COLOR_3DLIGHT));
}

TEST_F(PictureStripTest, TheKeysPickNeighboursAndScrollThePickedCellIntoView) {
    FillWithTextures(); // three cells shown
    Paint();
    EXPECT_EQ(SendMessageA(strip().Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS,
              DLGC_WANTARROWS);
    Click(1);
    EXPECT_EQ(GetFocus(), strip().Handle()) << "the keys go on from the clicked cell";
    const auto key = [&](WPARAM code) {
        SendMessageA(strip().Handle(), WM_KEYDOWN, code, 0);
        return std::pair{strip().SelectedIndex(), strip().ScrollPosition()};
    };
    using Step = std::pair<int, int>; // selected, first visible
    EXPECT_EQ(key(VK_RIGHT), (Step{2, 0}));
    EXPECT_EQ(key(VK_RIGHT), (Step{3, 1}));
    EXPECT_EQ(key(VK_END), (Step{20, 18}));
    EXPECT_EQ(key(VK_RIGHT), (Step{20, 18})) << "the last cell stays";
    EXPECT_EQ(key(VK_HOME), (Step{0, 0}));
    EXPECT_EQ(key(VK_LEFT), (Step{0, 0}));
    EXPECT_EQ(dialog.picked.back(), (std::pair<WPARAM, LPARAM>{kStripId, 0}));
    EXPECT_TRUE(strip().Cell(0)->IsSelected());
    EXPECT_FALSE(strip().Cell(20)->IsSelected());
}

// Each state through the owner-draw request the strip receives from its cell.
TEST_F(PictureStripTest, CellsDrawTheirFrameForEachState) {
    FillWithTextures();
    ExtPictButton& cell = *strip().Cell(0);
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    constexpr COLORREF kBlue = 0x00FF0000;
    constexpr COLORREF kGrey = 0x00808080;

    auto draw = [&](UINT state, MemorySurface& surface) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(cell.Id());
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = cell.Handle();
        item.hDC = surface.Dc();
        item.rcItem = {0, 0, kCellSize, kCellSize};
        return SendMessageA(strip().Handle(), WM_DRAWITEM, item.CtlID,
                            reinterpret_cast<LPARAM>(&item));
    };
    struct Expected {
        const char* what;
        bool selected;
        UINT state;
        COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    const Expected cases[] = {
        {"plain", false, 0, light, dark, light, shadow},
        {"pressed", false, ODS_SELECTED, dark, light, shadow, light},
        {"selected", true, 0, kBlue, kBlue, kBlue, kBlue},
        {"selected and pressed", true, ODS_SELECTED, dark, light, shadow, light},
    };
    // The texture shrunk smoothly, not ANDed into noise by the default stretch mode.
    MemorySurface natural(kCellSize - 4, kCellSize - 4);
    {
        ResourcePicture texture;
        ASSERT_TRUE(texture.Load(TextureResourceId(0), "IDR_IMG", kStretch));
        SetStretchBltMode(natural.Dc(), HALFTONE);
        texture.Draw(natural.Dc(), {0, 0, kCellSize - 4, kCellSize - 4});
    }
    for (const Expected& c : cases) {
        MemorySurface surface(kCellSize, kCellSize);
        cell.SetSelected(c.selected);
        EXPECT_EQ(draw(c.state, surface), TRUE) << c.what;
        EXPECT_EQ(surface.Pixel(0, 0), c.outerTopLeft) << c.what;
        EXPECT_EQ(surface.Pixel(62, 0), c.outerTopLeft) << c.what;
        EXPECT_EQ(surface.Pixel(63, 0), c.outerBottomRight) << c.what;
        EXPECT_EQ(surface.Pixel(0, 63), c.outerBottomRight) << c.what;
        EXPECT_EQ(surface.Pixel(63, 63), c.outerBottomRight) << c.what;
        EXPECT_EQ(surface.Pixel(1, 1), c.innerTopLeft) << c.what;
        EXPECT_EQ(surface.Pixel(62, 62), c.innerBottomRight) << c.what;
        // The texture stretched over the face inside the two frames.
        EXPECT_EQ(surface.Pixel(2, 2), natural.Pixel(0, 0)) << c.what;
        EXPECT_EQ(surface.Pixel(40, 30), natural.Pixel(38, 28)) << c.what;
        EXPECT_EQ(surface.Pixel(61, 61), natural.Pixel(59, 59)) << c.what;
    }

    // Disabled: a grey checkerboard over the face.
    cell.SetSelected(false);
    cell.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(cell.Handle()));
    MemorySurface greyed(kCellSize, kCellSize);
    draw(0, greyed);
    EXPECT_EQ(greyed.Pixel(4, 4), kGrey);
    EXPECT_EQ(greyed.Pixel(5, 5), kGrey);
    EXPECT_EQ(greyed.Pixel(57, 57), kGrey);
    EXPECT_EQ(greyed.Pixel(5, 4), natural.Pixel(3, 2));
    EXPECT_EQ(greyed.Pixel(58, 58), natural.Pixel(56, 56));
    EXPECT_EQ(greyed.Pixel(0, 0), light);
    cell.SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(cell.Handle()));
}

TEST_F(PictureStripTest, CellsTrackTheMouseUntilItLeaves) {
    FillWithTextures();
    HWND cell = strip().Cell(3)->Handle();
    EXPECT_FALSE(strip().Cell(3)->IsTracking());
    SendMessageA(cell, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(strip().Cell(3)->IsTracking());
    SendMessageA(cell, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(strip().Cell(3)->IsTracking());
}

TEST_F(PictureStripTest, CellsThatCannotBeAllocatedAreToldAndNoneAreMade) {
    MessageBoxAnswerer ok(ModuleBaseName(), IDOK);
    // More cells than a 32-bit address space can hold.
    const int tooMany = static_cast<int>(SIZE_MAX / sizeof(ExtPictButton) - 1024);
    EXPECT_FALSE(strip().CreateCells(tooMany, kCellSize));
    EXPECT_EQ(strip().Count(), 0);
    const std::vector<std::string> expected{
        "Unable to Allocate Memory for Image Control !!! End of Job ...."};
    EXPECT_EQ(ok.Texts(), expected);
}

TEST_F(PictureStripTest, CellsGoWithClearingAndWithTheStrip) {
    FillWithTextures();
    EXPECT_FALSE(strip().LoadCellPicture(kTextureCount, 400, "IDR_IMG", kStretch));
    EXPECT_FALSE(strip().LoadCellPicture(-1, 400, "IDR_IMG", kStretch));
    EXPECT_FALSE(strip().SetSelected(kTextureCount, true));
    EXPECT_FALSE(strip().SetSelected(-1, true));
    EXPECT_EQ(strip().Cell(kTextureCount), nullptr);

    HWND first = strip().Cell(0)->Handle();
    EXPECT_EQ(GetDlgCtrlID(first), ExtPictButton::kFirstId);
    EXPECT_EQ(WindowText(first), "ExtPictButton");
    EXPECT_EQ(GetDlgCtrlID(strip().Cell(20)->Handle()), ExtPictButton::kFirstId + 20);
    strip().Clear(true);
    EXPECT_EQ(strip().Count(), 0);
    EXPECT_FALSE(IsWindow(first));

    // Cells made again start from the left, beside the one scroll bar there is.
    strip().ScrollTo(5);
    ASSERT_TRUE(strip().CreateCells(4, 32));
    EXPECT_EQ(strip().ScrollPosition(), 0);
    EXPECT_EQ(ScrollBarsOf(strip().Handle()), 1);
    EXPECT_EQ(FromRECT(ChildRect(strip().Cell(3)->Handle())), (Rect{96, 0, 128, 32}));

    HWND last = strip().Cell(3)->Handle();
    DestroyWindow(dialog.Handle());
    EXPECT_EQ(strip().Count(), 0);
    EXPECT_FALSE(IsWindow(last));
}

} // namespace
