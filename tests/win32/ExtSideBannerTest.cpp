// The side banner on real dialogs: the owner grows, its controls move, the caption
// buttons and the strip drive the owner, and the strip shows its texture and title.

#include "TestSupport.h"

#include "appearance/ExtSideBanner.h"
#include "appearance/TextureTable.h"
#include "platform/Dialog.h"
#include "platform/WindowRect.h"
#include "platform/WindowText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr int kOwnerTemplate = 580;
constexpr int kLabel = 581;

// A modeless dialog of 400 x 300 pixels at the given place with a banner on top; it keeps
// what the banner tells it and stays open on cancel, so that the test can look at it.
class Owner : public Dialog {
  public:
    explicit Owner(BannerConfig bannerConfig, POINT at = {100, 120})
        : Dialog(kOwnerTemplate), config(std::move(bannerConfig)), at_(at) {
        Create();
    }

    BannerConfig config;
    ExtSideBanner banner;
    bool attached = false;
    RECT labelBefore{};
    std::vector<std::pair<UINT, WPARAM>> heard; // WM_CLOSE, banner messages, moves
    int cancels = 0;

    HWND Button(int id) const { return GetDlgItem(banner.Handle(), id); }
    int FaceOf(int id) const { return banner.CaptionButton(id)->FaceId(); }

  protected:
    BOOL OnInitDialog() override {
        SetWindowPos(Handle(), nullptr, at_.x, at_.y, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        labelBefore = ChildRect(GetDlgItem(Handle(), kLabel));
        attached = banner.AttachAndConfigure(Handle(), config);
        return TRUE;
    }
    void OnCancel() override { ++cancels; }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        switch (message) {
        case WM_SIZE:
            banner.Layout();
            return false;
        case WM_CLOSE:
            heard.emplace_back(message, wParam);
            return false;
        case kCaptionButtonMessage:
        case kBannerIconMessage:
            heard.emplace_back(message, wParam);
            result = 0;
            return true;
        case WM_SYSCOMMAND:
            // A move would run the system's modal loop until the mouse is released.
            if ((wParam & 0xFFF0) != SC_MOVE)
                return false;
            heard.emplace_back(message, wParam);
            result = 0;
            return true;
        default:
            return false;
        }
    }

  private:
    POINT at_;
};

BannerConfig AllButtons() {
    BannerConfig config;
    config.buttons = CaptionButtons::All;
    return config;
}

void Click(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST(ExtSideBanner, GrowsTheOwnerUpwardsAndMovesItsControlsDown) {
    Owner owner{BannerConfig{}};
    ASSERT_TRUE(owner.attached);
    RECT window;
    GetWindowRect(owner.Handle(), &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 70);
    EXPECT_EQ(window.right - window.left, 400);
    EXPECT_EQ(window.bottom - window.top, 350);

    const RECT label = ChildRect(GetDlgItem(owner.Handle(), kLabel));
    EXPECT_EQ(label.left, owner.labelBefore.left);
    EXPECT_EQ(label.top, owner.labelBefore.top + 50);
    EXPECT_EQ(label.bottom, owner.labelBefore.bottom + 50);

    // The strip spans the top of the client area and replaces the caption.
    HWND strip = GetDlgItem(owner.Handle(), kBannerControlId);
    ASSERT_EQ(strip, owner.banner.Handle());
    char className[32] = {};
    GetClassNameA(strip, className, sizeof className);
    EXPECT_STREQ(className, "ExtSideBanner");
    RECT client;
    GetClientRect(owner.Handle(), &client);
    const RECT stripRect = RectInParent(strip, owner.Handle());
    EXPECT_EQ(stripRect.left, 0);
    EXPECT_EQ(stripRect.top, 0);
    EXPECT_EQ(stripRect.right, client.right);
    EXPECT_EQ(stripRect.bottom, 50);
    EXPECT_EQ(WindowText(owner.Handle()), "Quellwarden 3.0");
    EXPECT_TRUE(GetWindowLongA(owner.Handle(), GWL_STYLE) & WS_SYSMENU);

    // Close only: one button at the right end, the others not made.
    HWND close = owner.Button(kCloseButtonId);
    ASSERT_TRUE(close);
    EXPECT_TRUE(GetWindowLongA(close, GWL_STYLE) & WS_VISIBLE); // the owner itself is hidden
    const RECT closeRect = RectInParent(close, strip);
    EXPECT_EQ(closeRect.left, client.right - 20);
    EXPECT_EQ(closeRect.top, 2);
    EXPECT_EQ(closeRect.right - closeRect.left, 18);
    EXPECT_EQ(owner.FaceOf(kCloseButtonId), 309);
    EXPECT_FALSE(owner.Button(kMinimiseButtonId));
    EXPECT_FALSE(owner.banner.CaptionButton(kMaximiseButtonId));
}

TEST(ExtSideBanner, NearTheScreensTopTheOwnerGrowsDownwards) {
    Owner owner{BannerConfig{}, {100, 20}};
    RECT window;
    GetWindowRect(owner.Handle(), &window);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.bottom, 350);
}

TEST(ExtSideBanner, CaptionButtonsMinimiseMaximiseAndRestore) {
    Owner owner{AllButtons()};
    ShowWindow(owner.Handle(), SW_SHOWNORMAL);
    EXPECT_EQ(owner.FaceOf(kMinimiseButtonId), 300);
    EXPECT_EQ(owner.FaceOf(kMaximiseButtonId), 303);

    Click(owner.Button(kMinimiseButtonId), 9, 9);
    EXPECT_TRUE(IsIconic(owner.Handle()));
    ShowWindow(owner.Handle(), SW_RESTORE);

    Click(owner.Button(kMaximiseButtonId), 9, 9);
    EXPECT_TRUE(IsZoomed(owner.Handle()));
    EXPECT_EQ(owner.FaceOf(kMaximiseButtonId), 306);
    // The buttons follow the strip's right end.
    RECT client;
    GetClientRect(owner.Handle(), &client);
    const RECT button = RectInParent(owner.Button(kCloseButtonId), owner.Handle());
    EXPECT_EQ(button.right, client.right - 2);

    Click(owner.Button(kMaximiseButtonId), 9, 9);
    EXPECT_FALSE(IsZoomed(owner.Handle()));
    EXPECT_EQ(owner.FaceOf(kMaximiseButtonId), 303);

    // Each press is passed on to the owner after the banner has acted on it.
    const std::vector<std::pair<UINT, WPARAM>> expected{{kCaptionButtonMessage, kMinimiseButtonId},
                                                        {kCaptionButtonMessage, kMaximiseButtonId},
                                                        {kCaptionButtonMessage, kMaximiseButtonId}};
    EXPECT_EQ(owner.heard, expected);
}

TEST(ExtSideBanner, CloseButtonClosesTheOwnerAndThenTellsIt) {
    Owner owner{BannerConfig{}};
    Click(owner.Button(kCloseButtonId), 9, 9);
    const std::vector<std::pair<UINT, WPARAM>> expected{{WM_CLOSE, 0},
                                                        {kCaptionButtonMessage, kCloseButtonId}};
    EXPECT_EQ(owner.heard, expected);
    PumpPendingMessages();
    EXPECT_EQ(owner.cancels, 1);
}

// An owner that destroys itself on WM_CLOSE takes the banner and the button with it while
// the button is still handling the click.
class SelfDestroyingOwner : public Owner {
  public:
    SelfDestroyingOwner() : Owner(BannerConfig{}) {}

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_CLOSE) {
            DestroyWindow(Handle());
            result = 0;
            return true;
        }
        return Owner::OnMessage(message, wParam, lParam, result);
    }
};

TEST(ExtSideBanner, AnOwnerGoneDuringTheClickEndsItQuietly) {
    SelfDestroyingOwner owner;
    HWND window = owner.Handle();
    Click(owner.Button(kCloseButtonId), 9, 9);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(owner.banner.Handle(), nullptr);
}

TEST(ExtSideBanner, ButtonFacesFollowTheMouseAndAReleaseOutsideSendsNothing) {
    Owner owner{BannerConfig{}};
    HWND close = owner.Button(kCloseButtonId);
    SendMessageA(close, WM_MOUSEMOVE, 0, MAKELPARAM(9, 9));
    EXPECT_EQ(owner.FaceOf(kCloseButtonId), 310);
    SendMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 9));
    EXPECT_EQ(owner.FaceOf(kCloseButtonId), 311);
    SendMessageA(close, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 9));
    EXPECT_EQ(owner.FaceOf(kCloseButtonId), 309);
    SendMessageA(close, WM_LBUTTONUP, 0, MAKELPARAM(30, 9));
    EXPECT_TRUE(owner.heard.empty());
    EXPECT_TRUE(IsWindow(owner.Handle()));
    SendMessageA(close, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(owner.FaceOf(kCloseButtonId), 309);
}

TEST(ExtSideBanner, DoubleClickMaximisesThenRestores) {
    Owner owner{AllButtons()};
    ShowWindow(owner.Handle(), SW_SHOWNORMAL);
    HWND strip = owner.banner.Handle();
    SendMessageA(strip, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(200, 25));
    EXPECT_TRUE(IsZoomed(owner.Handle()));
    EXPECT_EQ(owner.FaceOf(kMaximiseButtonId), 306);
    SendMessageA(strip, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(200, 25));
    EXPECT_FALSE(IsZoomed(owner.Handle()));
    EXPECT_EQ(owner.FaceOf(kMaximiseButtonId), 303);
}

TEST(ExtSideBanner, AClickOnTheIconTellsTheOwnerElsewhereItDrags) {
    Owner owner{BannerConfig{}};
    HWND strip = owner.banner.Handle();
    // The 32-pixel icon stands 5 pixels from the left, centred in the 50-pixel strip.
    SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 25));
    SendMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(20, 25));
    const std::vector<std::pair<UINT, WPARAM>> icon{{kBannerIconMessage, 0}};
    EXPECT_EQ(owner.heard, icon);

    owner.heard.clear();
    SendMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 25));
    SendMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(200, 25));
    const std::vector<std::pair<UINT, WPARAM>> drag{{WM_SYSCOMMAND, SC_MOVE | HTCAPTION}};
    EXPECT_EQ(owner.heard, drag);
}

TEST(ExtSideBanner, PaintsTheTextureTheEdgeAndTheTitle) {
    const BannerConfig config{.titleColour = RGB(255, 0, 0),
                              .captionColour = RGB(0, 0, 255),
                              .textureId = TextureResourceId(3)};
    Owner owner{config};
    RECT strip;
    GetClientRect(owner.banner.Handle(), &strip);
    MemorySurface surface(strip.right, strip.bottom);
    ASSERT_TRUE(surface.IsValid());
    owner.banner.Draw(surface.Dc(), strip);

    // The texture at its own size, to compare with the tiles.
    ResourcePicture texture;
    ASSERT_TRUE(texture.Load(config.textureId, "IDR_IMG", 0x40));
    const SIZE tile = texture.PixelSize(surface.Dc());
    ASSERT_GT(tile.cx, 0);
    MemorySurface single(tile.cx, tile.cy);
    texture.Draw(single.Dc(), {0, 0, tile.cx, tile.cy});
    for (const POINT p :
         {POINT{strip.right - 60, 4}, POINT{tile.cx + 3, 44}, POINT{strip.right - 3, 30}})
        EXPECT_EQ(surface.Pixel(p.x, p.y), single.Pixel(p.x % tile.cx, p.y % tile.cy))
            << p.x << "," << p.y;

    // The edge line runs one pixel inside the bottom of a textured strip.
    EXPECT_EQ(surface.Pixel(100, strip.bottom - 2), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(100, strip.bottom - 1),
              single.Pixel(100 % tile.cx, (strip.bottom - 1) % tile.cy));

    // Title on the first line right of the icon, caption below it.
    const auto count = [&](COLORREF colour, int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 37; x < 250; ++x)
                n += surface.Pixel(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(RGB(255, 0, 0), 0, 25), 40);
    EXPECT_EQ(count(RGB(255, 0, 0), 25, 50), 0);
    EXPECT_GT(count(RGB(0, 0, 255), 25, 48), 20);
}

TEST(ExtSideBanner, GradientAndSolidBackgrounds) {
    Owner owner{BannerConfig{}};
    RECT strip;
    GetClientRect(owner.banner.Handle(), &strip);
    MemorySurface surface(strip.right, strip.bottom);
    const auto similar = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= 3 &&
               std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
               std::abs(GetBValue(a) - GetBValue(b)) <= 3;
    };

    // From white on the left to 0x00C08080 on the right, with the edge line along the bottom.
    owner.banner.SetBackgroundMode(BannerBackground::Gradient);
    owner.banner.Draw(surface.Dc(), strip);
    EXPECT_TRUE(similar(surface.Pixel(0, 45), RGB(255, 255, 255)));
    EXPECT_TRUE(similar(surface.Pixel(strip.right - 1, 45), RGB(0x80, 0x80, 0xC0)));
    EXPECT_TRUE(similar(surface.Pixel(strip.right / 2, 45), RGB(0xBF, 0xBF, 0xDF)));
    EXPECT_EQ(surface.Pixel(strip.right / 2, strip.bottom - 1), RGB(0, 0, 0));

    owner.banner.SetBackgroundMode(BannerBackground::Solid);
    owner.banner.Draw(surface.Dc(), strip);
    EXPECT_EQ(surface.Pixel(strip.right - 1, 45), RGB(255, 255, 255));
}

} // namespace
