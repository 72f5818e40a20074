// The dialog base, the gradient painter and the group frame on real windows
// and real pixels.

#include "TestSupport.h"

#include "controls/GradientBands.h"
#include "controls/GradientPainter.h"
#include "controls/GroupFrame.h"
#include "controls/ResizingDialog.h"
#include "platform/Gdi.h"
#include "platform/WindowRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kAnchorTemplate = 660;
constexpr int kEdit = 661;
constexpr int kButton = 662;
constexpr int kShareLabel = 663;
constexpr int kClearLabel = 664;
constexpr int kPlainLabel = 665;

constexpr int kFrameTemplate = 670;
constexpr int kCaptionedFrame = 671;
constexpr int kEmptyFrame = 672;

constexpr COLORREF kDialogColour1 = 0x00F5C49C;
constexpr COLORREF kDialogColour2 = 0x00845540;
constexpr COLORREF kMarker = RGB(255, 0, 255);

class TestDialog : public ResizingDialog {
  public:
    explicit TestDialog(int templateId) : ResizingDialog(templateId) {}
    ~TestDialog() override { End(IDCANCEL); }

    using ResizingDialog::AddAnchor;
    using ResizingDialog::AddTransparentLabel;
    using ResizingDialog::ApplyDialogBackground;
    using ResizingDialog::HideGripper;
    using ResizingDialog::SetBackground;
    using ResizingDialog::SetResizable;

    std::function<void(TestDialog&)> beforeBase;
    std::function<void(TestDialog&)> afterBase;

  protected:
    BOOL OnInitDialog() override {
        if (beforeBase)
            beforeBase(*this);
        ResizingDialog::OnInitDialog();
        if (afterBase)
            afterBase(*this);
        return TRUE;
    }
};

SIZE WindowSize(HWND window) {
    const RECT r = WindowRect(window);
    return {r.right - r.left, r.bottom - r.top};
}

RECT ClientRect(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child) {
    return RectInParent(child, GetParent(child));
}

void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void Fill(const MemorySurface& surface, COLORREF colour) {
    FillSolid(surface.Dc(), {0, 0, surface.Width(), surface.Height()}, colour);
}

// The colour the bands leave at a point: the last band covering it.
COLORREF BandColourAt(const std::vector<ColourBand>& bands, int x, int y) {
    COLORREF colour = kMarker;
    for (const ColourBand& band : bands)
        if (x >= band.rect.left && x < band.rect.right && y >= band.rect.top &&
            y < band.rect.bottom)
            colour = band.colour;
    return colour;
}

MINMAXINFO AskMinMaxInfo(HWND window) {
    MINMAXINFO info{};
    info.ptMaxSize = {5000, 5000};
    info.ptMaxTrackSize = {6000, 6000};
    info.ptMinTrackSize = {1, 1};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

void UpdateNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

COLORREF ScreenPixel(HWND window, int x, int y) {
    const WindowDc dc(window);
    return GetPixel(dc.Dc(), x, y);
}

TEST(GradientPainter, DrawsEveryBandOfTheLogic) {
    struct Case {
        int width;
        int height;
        int mode;
    };
    for (const Case c : {Case{100, 100, 6}, Case{120, 60, 1}, Case{60, 120, 3}, Case{37, 53, 5},
                         Case{40, 30, 2}, Case{30, 40, 4}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " mode " << c.mode);
        MemorySurface surface(c.width, c.height);
        ASSERT_TRUE(surface.IsValid());
        Fill(surface, kMarker);
        GradientPainter::Fill(surface.Dc(), {0, 0, c.width, c.height}, c.mode, kDialogColour1,
                              kDialogColour2);
        const auto bands =
            GradientBands({0, 0, c.width, c.height}, c.mode, kDialogColour1, kDialogColour2);
        ASSERT_FALSE(bands.empty());
        // Each band's first pixel is not covered by a later band.
        for (const ColourBand& band : bands)
            EXPECT_EQ(surface.Pixel(band.rect.left, band.rect.top), band.colour)
                << band.rect.left << "," << band.rect.top;
        for (int y = 0; y < c.height; y += 7)
            for (int x = 0; x < c.width; x += 5)
                EXPECT_EQ(surface.Pixel(x, y), BandColourAt(bands, x, y)) << x << "," << y;
    }
}

TEST(GradientPainter, DialogBackgroundFromTheDarkFrameTowardsTheLightCentre) {
    MemorySurface surface(100, 100);
    GradientPainter::Fill(surface.Dc(), {0, 0, 100, 100}, 6, kDialogColour1, kDialogColour2);
    EXPECT_EQ(surface.Pixel(0, 0), RGB(0x40, 0x55, 0x84));
    EXPECT_EQ(surface.Pixel(99, 99), RGB(0x40, 0x55, 0x84));
    // Along the diagonal the colour only lightens, and stops short of colour 1.
    for (int k = 1; k < 50; ++k) {
        const COLORREF outer = surface.Pixel(k - 1, k - 1);
        const COLORREF inner = surface.Pixel(k, k);
        EXPECT_LE(GetRValue(outer), GetRValue(inner)) << k;
        EXPECT_LE(GetGValue(outer), GetGValue(inner)) << k;
        EXPECT_LE(GetBValue(outer), GetBValue(inner)) << k;
    }
    const COLORREF centre = surface.Pixel(50, 50);
    EXPECT_LT(GetRValue(centre), 0x9C);
    EXPECT_LT(GetGValue(centre), 0xC4);
    EXPECT_LT(GetBValue(centre), 0xF5);
    EXPECT_GT(GetBValue(centre), 0xC0);
}

TEST(GradientPainter, BlackStartsAtOneAndNothingIsDrawnWithoutBands) {
    MemorySurface surface(20, 20);
    Fill(surface, kMarker);
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 1, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(10, 0), RGB(1, 1, 1));

    // A solid fill keeps black black.
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 0, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(surface.Pixel(10, 10), RGB(0, 0, 0));

    Fill(surface, kMarker);
    GradientPainter::Fill(surface.Dc(), {0, 0, 20, 20}, 7, kDialogColour1, kDialogColour2);
    GradientPainter::Fill(surface.Dc(), {5, 5, 5, 15}, 6, kDialogColour1, kDialogColour2);
    GradientPainter::Fill(surface.Dc(), {15, 15, 5, 5}, 0, kDialogColour1, kDialogColour2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(surface.Pixel(x, y), kMarker) << x << "," << y;
}

TEST(ResizingDialog, NeverSmallerThanItsInitialSize) {
    TestDialog dialog(kAnchorTemplate);
    MINMAXINFO beforeInitialisation{};
    dialog.beforeBase = [&](TestDialog& d) { beforeInitialisation = AskMinMaxInfo(d.Handle()); };
    ASSERT_TRUE(dialog.Create());
    // Until the base has taken the initial size, the system's limits stand.
    EXPECT_EQ(beforeInitialisation.ptMinTrackSize.x, 1);
    EXPECT_EQ(beforeInitialisation.ptMinTrackSize.y, 1);

    const SIZE initial = WindowSize(dialog.Handle());
    MINMAXINFO info = AskMinMaxInfo(dialog.Handle());
    EXPECT_EQ(info.ptMinTrackSize.x, initial.cx);
    EXPECT_EQ(info.ptMinTrackSize.y, initial.cy);
    EXPECT_EQ(info.ptMaxTrackSize.x, 6000);
    EXPECT_EQ(info.ptMaxSize.y, 5000);

    // A direction that may not be resized is held at its initial length.
    dialog.SetResizable(false, true);
    info = AskMinMaxInfo(dialog.Handle());
    EXPECT_EQ(info.ptMaxSize.x, initial.cx);
    EXPECT_EQ(info.ptMaxTrackSize.x, initial.cx);
    EXPECT_EQ(info.ptMaxSize.y, 5000);
    EXPECT_EQ(info.ptMaxTrackSize.y, 6000);

    dialog.SetResizable(true, false);
    info = AskMinMaxInfo(dialog.Handle());
    EXPECT_EQ(info.ptMaxTrackSize.x, 6000);
    EXPECT_EQ(info.ptMaxSize.y, initial.cy);
    EXPECT_EQ(info.ptMaxTrackSize.y, initial.cy);

    // The system holds a resizable frame to these limits.
    dialog.SetResizable(true, true);
    Resize(dialog.Handle(), initial.cx / 2, initial.cy / 2);
    EXPECT_EQ(WindowSize(dialog.Handle()).cx, initial.cx);
    EXPECT_EQ(WindowSize(dialog.Handle()).cy, initial.cy);
}

TEST(ResizingDialog, AnchoredControlsFollowTheEdges) {
    TestDialog dialog(kAnchorTemplate);
    dialog.beforeBase = [](TestDialog& d) {
        // A dialog 400 wide with a control whose left edge is at 100.
        Resize(d.Handle(), 400, 300);
        SetWindowPos(d.Item(kShareLabel), nullptr, 100, 40, 60, 16, SWP_NOZORDER);
    };
    dialog.afterBase = [](TestDialog& d) {
        EXPECT_TRUE(d.AddAnchor(kEdit, AnchorMode::Stretch, AnchorMode::Stay));
        EXPECT_TRUE(d.AddAnchor(kButton, AnchorMode::Stay, AnchorMode::Move, true));
        EXPECT_TRUE(d.AddAnchor(kShareLabel, AnchorMode::Proportional, AnchorMode::Stay));
        EXPECT_FALSE(d.AddAnchor(4242, AnchorMode::Move, AnchorMode::Move));
    };
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.Handle();
    HWND gripper = dialog.Item(ResizingDialog::kGripperId);
    ASSERT_NE(gripper, nullptr);
    EXPECT_TRUE(GetWindowLongA(gripper, GWL_STYLE) & WS_VISIBLE);
    auto expectGripperInTheCorner = [&] {
        const RECT client = ClientRect(window);
        const RECT grip = ChildRect(gripper);
        EXPECT_EQ(grip.right, client.right);
        EXPECT_EQ(grip.bottom, client.bottom);
        EXPECT_GT(grip.right - grip.left, 0);
    };
    expectGripperInTheCorner();

    const RECT edit = ChildRect(dialog.Item(kEdit));
    const RECT button = ChildRect(dialog.Item(kButton));
    Resize(window, 600, 340);
    ASSERT_EQ(WindowSize(window).cx, 600);

    const RECT wider = ChildRect(dialog.Item(kEdit));
    EXPECT_EQ(wider.left, edit.left);
    EXPECT_EQ(wider.right, edit.right + 200);
    EXPECT_EQ(wider.top, edit.top);
    EXPECT_EQ(wider.bottom, edit.bottom);

    const RECT lower = ChildRect(dialog.Item(kButton));
    EXPECT_EQ(lower.left, button.left);
    EXPECT_EQ(lower.right, button.right);
    EXPECT_EQ(lower.top, button.top + 40);
    EXPECT_EQ(lower.bottom, button.bottom + 40);

    const RECT share = ChildRect(dialog.Item(kShareLabel));
    EXPECT_EQ(share.left, 150);
    EXPECT_EQ(share.right - share.left, 60);
    EXPECT_EQ(share.top, 40);
    expectGripperInTheCorner();

    // Each resize follows the change since the last one.
    Resize(window, 500, 320);
    EXPECT_EQ(ChildRect(dialog.Item(kEdit)).right, edit.right + 100);
    EXPECT_EQ(ChildRect(dialog.Item(kButton)).top, button.top + 20);
    EXPECT_EQ(ChildRect(dialog.Item(kShareLabel)).left, 125); // 500 * (1/3) / (4/3)
    expectGripperInTheCorner();
}

TEST(ResizingDialog, AResizePaintsTheWholeDialogAnew) {
    TestDialog dialog(kAnchorTemplate);
    dialog.afterBase = [](TestDialog& d) { d.ApplyDialogBackground(); };
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.Handle();
    ShowWindow(window, SW_SHOWNA);
    UpdateNow(window);
    ASSERT_FALSE(GetUpdateRect(window, nullptr, FALSE));

    // The bands depend on the whole size: the old part has to change too.
    const SIZE size = WindowSize(window);
    Resize(window, size.cx + 40, size.cy + 20);
    const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    HRGN update = region.Get();
    ASSERT_GT(GetUpdateRgn(window, update, FALSE), NULLREGION);
    const RECT client = ClientRect(window);
    EXPECT_TRUE(PtInRegion(update, 0, 0));
    EXPECT_TRUE(PtInRegion(update, client.right / 2, client.bottom / 2));
    EXPECT_TRUE(PtInRegion(update, client.right - 1, client.bottom - 1));
}

TEST(ResizingDialog, TransparentLabelsUpToFifty) {
    TestDialog dialog(kAnchorTemplate);
    dialog.afterBase = [](TestDialog& d) {
        EXPECT_TRUE(d.AddTransparentLabel(kClearLabel));
        for (int id = 3000; id < 3049; ++id)
            EXPECT_TRUE(d.AddTransparentLabel(id));
        EXPECT_FALSE(d.AddTransparentLabel(kPlainLabel));
    };
    ASSERT_TRUE(dialog.Create());

    MemorySurface surface(10, 10);
    HDC dc = surface.Dc();
    HBRUSH nullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    auto ask = [&](UINT message, int id) {
        SetBkMode(dc, OPAQUE);
        return reinterpret_cast<HBRUSH>(SendMessageA(dialog.Handle(), message,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(dialog.Item(id))));
    };

    EXPECT_EQ(ask(WM_CTLCOLORSTATIC, kClearLabel), nullBrush);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    // Check boxes and read-only edits ask as buttons or statics, plain edits as edits.
    EXPECT_EQ(ask(WM_CTLCOLORBTN, kClearLabel), nullBrush);
    EXPECT_EQ(ask(WM_CTLCOLOREDIT, kClearLabel), nullBrush);

    // The refused one keeps the dialog's own colours.
    const HBRUSH plain = ask(WM_CTLCOLORSTATIC, kPlainLabel);
    EXPECT_NE(plain, nullptr);
    EXPECT_NE(plain, nullBrush);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_NE(ask(WM_CTLCOLOREDIT, kEdit), nullBrush);
}

// The dialog's erase drawn into a surface of its client size.
class DialogErase : public testing::Test {
  protected:
    void SetUp() override {
        dialog.afterBase = [](TestDialog& d) {
            d.AddAnchor(kEdit, AnchorMode::Stretch, AnchorMode::Stay);
            d.AddAnchor(kButton, AnchorMode::Stay, AnchorMode::Move, true);
        };
        ASSERT_TRUE(dialog.Create());
        client = ClientRect(dialog.Handle());
    }

    // The surface after the dialog erased it.
    std::unique_ptr<MemorySurface> Erase() {
        auto surface = std::make_unique<MemorySurface>(client.right, client.bottom);
        Fill(*surface, kMarker);
        EXPECT_EQ(SendMessageA(dialog.Handle(), WM_ERASEBKGND,
                               reinterpret_cast<WPARAM>(surface->Dc()), 0),
                  0);
        // The exclusions are the erase's own.
        UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(GetClipRgn(surface->Dc(), region.Get()), 0);
        return surface;
    }

    static POINT Centre(HWND control) {
        const RECT r = ChildRect(control);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    TestDialog dialog{kAnchorTemplate};
    RECT client{};
};

TEST_F(DialogErase, WithoutABackgroundTheSystemErases) {
    const auto surface = Erase();
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    EXPECT_EQ(surface->Pixel(0, 0), face);
    EXPECT_EQ(surface->Pixel(client.right / 2, client.bottom / 2), face);
    const POINT edit = Centre(dialog.Item(kEdit));
    EXPECT_EQ(surface->Pixel(edit.x, edit.y), face);
    // Anchors marked so are left out, the gripper among them.
    const POINT button = Centre(dialog.Item(kButton));
    EXPECT_EQ(surface->Pixel(button.x, button.y), kMarker);
    const POINT grip = Centre(dialog.Item(ResizingDialog::kGripperId));
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), kMarker);
}

TEST_F(DialogErase, TheDialogGradientAroundTheExcludedControls) {
    dialog.ApplyDialogBackground();
    const auto bands =
        GradientBands({0, 0, client.right, client.bottom}, 6, kDialogColour1, kDialogColour2);
    auto surface = Erase();
    EXPECT_EQ(surface->Pixel(0, 0), RGB(0x40, 0x55, 0x84));
    for (POINT p : {POINT{client.right / 2, client.bottom / 2}, POINT{3, client.bottom / 3},
                    Centre(dialog.Item(kEdit))})
        EXPECT_EQ(surface->Pixel(p.x, p.y), BandColourAt(bands, p.x, p.y)) << p.x << "," << p.y;
    const POINT button = Centre(dialog.Item(kButton));
    EXPECT_EQ(surface->Pixel(button.x, button.y), kMarker);
    const POINT grip = Centre(dialog.Item(ResizingDialog::kGripperId));
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), kMarker);

    // A hidden gripper leaves no hole.
    dialog.HideGripper();
    surface = Erase();
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), BandColourAt(bands, grip.x, grip.y));

    dialog.SetBackground(-1, kDialogColour1, kDialogColour2);
    surface = Erase();
    EXPECT_EQ(surface->Pixel(0, 0), GetSysColor(COLOR_3DFACE));
}

// Group frames on a shown dialog with the program's background.
class GroupFrameLook : public testing::Test {
  protected:
    void SetUp() override {
        dialog.afterBase = [](TestDialog& d) { d.ApplyDialogBackground(); };
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(frame.SubclassItem(dialog.Handle(), kCaptionedFrame));
        frame.SetBorderColour(kBorder); // no caption pixel has this colour
        UpdateNow(dialog.Handle());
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
            if (ScreenPixel(window, x, y) != kBorder) {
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
                if (GetRValue(ScreenPixel(frame.Handle(), x, y)) < 0x40)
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
    UpdateNow(dialog.Handle());
    const int boldLine = 1 + bold.cy / 2;
    EXPECT_EQ(GapInRow(frame.Handle(), boldLine),
              std::make_pair(11, 11 + static_cast<int>(bold.cx)));
    EXPECT_GT(InkInCaption(1, 1 + bold.cy, 11, 11 + bold.cx), normalInk);

    // Sides and bottom are closed, one pixel in from the edge.
    const RECT r = ClientRect(frame.Handle());
    EXPECT_EQ(ScreenPixel(frame.Handle(), 1, r.bottom / 2), kBorder);
    EXPECT_EQ(ScreenPixel(frame.Handle(), r.right - 1, r.bottom / 2), kBorder);
    EXPECT_EQ(ScreenPixel(frame.Handle(), r.right / 2, r.bottom - 1), kBorder);

    frame.SetAlignment(CaptionAlignment::Centre);
    UpdateNow(dialog.Handle());
    const int centred = 1 + (r.right - 2 - bold.cx) / 2;
    EXPECT_EQ(GapInRow(frame.Handle(), boldLine),
              std::make_pair(centred, centred + static_cast<int>(bold.cx)));
}

TEST_F(GroupFrameLook, EmptyCaptionClosesTheFrameAtTheTop) {
    GroupFrame empty;
    ASSERT_TRUE(empty.SubclassItem(dialog.Handle(), kEmptyFrame));
    empty.SetBorderColour(kBorder);
    UpdateNow(dialog.Handle());
    const RECT r = ClientRect(empty.Handle());
    for (int x = 1; x < r.right - 1; ++x)
        ASSERT_EQ(ScreenPixel(empty.Handle(), x, 1), kBorder) << x;
    EXPECT_NE(ScreenPixel(empty.Handle(), r.right / 2, 2), kBorder);
}

TEST_F(GroupFrameLook, ChangesRepaintTheBackgroundBehindTheFrame) {
    HWND window = dialog.Handle();
    const RECT client = ClientRect(window);
    const auto bands =
        GradientBands({0, 0, client.right, client.bottom}, 6, kDialogColour1, kDialogColour2);
    const RECT area = ChildRect(frame.Handle());
    const POINT inside{(area.left + area.right) / 2, area.bottom - 6};
    EXPECT_EQ(ScreenPixel(window, inside.x, inside.y), BandColourAt(bands, inside.x, inside.y));

    {
        // Something drawn over the frame, as a window moved away would leave it.
        const WindowDc dc(window);
        FillSolid(dc.Dc(), area, kMarker);
    }
    ASSERT_EQ(ScreenPixel(window, inside.x, inside.y), kMarker);

    frame.SetCaptionColour(RGB(255, 255, 255));
    UpdateNow(window);
    EXPECT_EQ(ScreenPixel(window, inside.x, inside.y), BandColourAt(bands, inside.x, inside.y));
    EXPECT_EQ(ScreenPixel(window, area.left + 1, inside.y), kBorder);
}

TEST_F(GroupFrameLook, FilledStyleHeaderAndBody) {
    const COLORREF header = RGB(0, 0, 160);
    const COLORREF body = RGB(0, 160, 0);
    frame.SetFillColours(header, body);
    frame.SetStyle(GroupFrameStyle::Filled);
    UpdateNow(dialog.Handle());
    const RECT r = ClientRect(frame.Handle());
    const SIZE extent = CaptionExtent("  Banner Texture  ", FW_NORMAL);
    // Right of the caption in the header band, and low in the body.
    EXPECT_EQ(ScreenPixel(frame.Handle(), r.right - 12, 3), header);
    EXPECT_EQ(ScreenPixel(frame.Handle(), r.right / 2, 1 + extent.cy + 4 + 6), body);
    EXPECT_EQ(ScreenPixel(frame.Handle(), r.right / 2, r.bottom - 2), kBorder);
}

} // namespace
