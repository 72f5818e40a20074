// The dialog base on real windows and real pixels: its least size, its
// anchors, its transparent labels and its background.

#include "PaintedBands.h"
#include "TestResizingDialog.h"
#include "TestSupport.h"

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

void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

MINMAXINFO AskMinMaxInfo(HWND window) {
    MINMAXINFO info{};
    info.ptMaxSize = {5000, 5000};
    info.ptMaxTrackSize = {6000, 6000};
    info.ptMinTrackSize = {1, 1};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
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
    PaintNow(window);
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
        FillSurface(*surface, kMarker);
        EXPECT_EQ(SendMessageA(dialog.Handle(), WM_ERASEBKGND,
                               reinterpret_cast<WPARAM>(surface->Dc()), 0),
                  0);
        // The exclusions are the erase's own.
        UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(GetClipRgn(surface->Dc(), region.Get()), 0);
        return surface;
    }

    TestDialog dialog{kAnchorTemplate};
    RECT client{};
};

TEST_F(DialogErase, WithoutABackgroundTheSystemErases) {
    const auto surface = Erase();
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    EXPECT_EQ(surface->Pixel(0, 0), face);
    EXPECT_EQ(surface->Pixel(client.right / 2, client.bottom / 2), face);
    const POINT edit = CentreOf(ChildRect(dialog.Item(kEdit)));
    EXPECT_EQ(surface->Pixel(edit.x, edit.y), face);
    // Anchors marked so are left out, the gripper among them.
    const POINT button = CentreOf(ChildRect(dialog.Item(kButton)));
    EXPECT_EQ(surface->Pixel(button.x, button.y), kMarker);
    const POINT grip = CentreOf(ChildRect(dialog.Item(ResizingDialog::kGripperId)));
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), kMarker);
}

TEST_F(DialogErase, TheDialogGradientAroundTheExcludedControls) {
    dialog.ApplyDialogBackground();
    const auto bands =
        GradientBands({0, 0, client.right, client.bottom}, 6, kDialogColour1, kDialogColour2);
    auto surface = Erase();
    EXPECT_EQ(surface->Pixel(0, 0), RGB(0x40, 0x55, 0x84));
    for (POINT p : {POINT{client.right / 2, client.bottom / 2}, POINT{3, client.bottom / 3},
                    CentreOf(ChildRect(dialog.Item(kEdit)))})
        EXPECT_EQ(surface->Pixel(p.x, p.y), BandColourAt(bands, p.x, p.y, kMarker))
            << p.x << "," << p.y;
    const POINT button = CentreOf(ChildRect(dialog.Item(kButton)));
    EXPECT_EQ(surface->Pixel(button.x, button.y), kMarker);
    const POINT grip = CentreOf(ChildRect(dialog.Item(ResizingDialog::kGripperId)));
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), kMarker);

    // A hidden gripper leaves no hole.
    dialog.HideGripper();
    surface = Erase();
    EXPECT_EQ(surface->Pixel(grip.x, grip.y), BandColourAt(bands, grip.x, grip.y, kMarker));

    dialog.SetBackground(-1, kDialogColour1, kDialogColour2);
    surface = Erase();
    EXPECT_EQ(surface->Pixel(0, 0), GetSysColor(COLOR_3DFACE));
}

} // namespace
