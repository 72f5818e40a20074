// The credits dialog of the program's own template, with its real view: it
// scrolls by its timer, repeats without a gap, shows links in their hover
// look under the mouse, opens them on a click, and can be dragged.
// QW_HOLD_MS keeps the first one open that long, for a screenshot.

#include "TestSupport.h"

#include "about/Acknowledgements.h"
#include "about/CreditsDialog.h"
#include "about/CreditsScroll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr COLORREF kGreen = 0x0000FF00;

// The view's pixels as they are on screen.
class Shot {
  public:
    explicit Shot(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        width_ = client.right;
        height_ = client.bottom;
        surface_ = std::make_unique<MemorySurface>(width_, height_);
        const HDC screen = GetDC(window);
        BitBlt(surface_->Dc(), 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        ReleaseDC(window, screen);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                pixels_.push_back(surface_->Pixel(x, y));
    }
    bool operator==(const Shot& other) const { return pixels_ == other.pixels_; }
    COLORREF Pixel(int x, int y) const { return surface_->Pixel(x, y); }
    // Whether the colour is anywhere in the rectangle (the whole view when empty).
    bool Has(COLORREF colour, RECT area = {}) const {
        if (IsRectEmpty(&area))
            area = {0, 0, width_, height_};
        for (int y = std::max(0L, area.top); y < std::min<long>(height_, area.bottom); ++y)
            for (int x = std::max(0L, area.left); x < std::min<long>(width_, area.right); ++x)
                if (pixels_[static_cast<size_t>(y) * width_ + x] == colour)
                    return true;
        return false;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<MemorySurface> surface_;
    std::vector<COLORREF> pixels_;
};

class CreditsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        SetWindowPos(dialog.Handle(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        UpdateWindow(dialog.Handle());
        PumpPendingMessages();
    }
    CreditsView& View() { return dialog.View(); }
    // The content set and the view repainted.
    void Show(const std::string& markup) {
        View().SetContent(markup);
        UpdateWindow(View().Handle());
    }
    // Where a point of the content shows in the view now.
    Point OnScreen(const Rect& content) {
        const int position =
            CreditsScrolls(View().ContentHeight(), ViewHeight()) ? View().ScrollPosition() : 0;
        return {(content.left + content.right) / 2, (content.top + content.bottom) / 2 - position};
    }
    int ViewHeight() {
        RECT client;
        GetClientRect(View().Handle(), &client);
        return client.bottom;
    }

    CreditsDialog dialog{nullptr, BannerValues{}};
};

TEST_F(CreditsTest, TheDialogShowsTheCreditsAndTheyScroll) {
    const HWND view = View().Handle();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(GetDlgItem(dialog.Handle(), CreditsDialog::kView), view);
    EXPECT_TRUE(IsWindowVisible(view));
    // Over the frame, below the banner the dialog grew for it.
    RECT frame, shown;
    GetWindowRect(dialog.Item(CreditsDialog::kFrame), &frame);
    GetWindowRect(view, &shown);
    EXPECT_TRUE(shown.top > frame.top && shown.bottom < frame.bottom);
    EXPECT_GT(View().ContentHeight(), ViewHeight());
    EXPECT_GE(View().Links().size(), 10u);

    const Shot before(view);
    EXPECT_FALSE(before.Has(CreditsView::kKeyColour));
    // The list opens with its head picture, centred, its key colour showing the background.
    ASSERT_EQ(View().ScrollPosition(), 0);
    const UniqueBitmap head(
        LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kCreditsHeadPicture)));
    BITMAP size{};
    ASSERT_TRUE(GetObjectA(head.Get(), sizeof size, &size));
    MemorySurface picture(size.bmWidth, size.bmHeight);
    {
        const UniqueMemoryDc source(CreateCompatibleDC(nullptr));
        const SelectionScope selected(source.Get(), head.Get());
        BitBlt(picture.Dc(), 0, 0, size.bmWidth, size.bmHeight, source.Get(), 0, 0, SRCCOPY);
    }
    RECT client;
    GetClientRect(view, &client);
    const int left = client.right / 2 - size.bmWidth / 2;
    int keyed = 0;
    for (int y = 0; y < size.bmHeight; ++y) {
        for (int x = 0; x < size.bmWidth; ++x) {
            const COLORREF drawn = picture.Pixel(x, y);
            keyed += drawn == CreditsView::kKeyColour;
            const COLORREF expected =
                drawn == CreditsView::kKeyColour ? GetSysColor(COLOR_BTNFACE) : drawn;
            ASSERT_EQ(before.Pixel(left + x, y), expected) << x << "," << y;
        }
    }
    EXPECT_GT(keyed, size.bmWidth * size.bmHeight / 4);
    const int start = View().ScrollPosition();
    if (const char* hold = std::getenv("QW_HOLD_MS"))
        PumpMessagesFor(static_cast<DWORD>(std::atoi(hold)));
    // 400 ms to the first step, then a pixel every 40 ms.
    EXPECT_TRUE(PumpMessagesUntil([&] { return View().ScrollPosition() - start >= 5; }, 10000));
    EXPECT_FALSE(Shot(view) == before);
}

TEST_F(CreditsTest, AWiderDialogLaysTheListOutAgainForItsWidth) {
    RECT window, before, after;
    GetWindowRect(dialog.Handle(), &window);
    GetClientRect(View().Handle(), &before);
    const Rect link = View().Links().at(0).rect;
    SetWindowPos(dialog.Handle(), nullptr, 0, 0, window.right - window.left + 100,
                 window.bottom - window.top + 40, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(View().Handle(), &after);
    EXPECT_EQ(after.right, before.right + 100);
    EXPECT_EQ(after.bottom, before.bottom + 40);
    const Rect moved = View().Links().at(0).rect;
    EXPECT_EQ(moved.left - link.left, after.right / 2 - before.right / 2);
    EXPECT_EQ(moved.top, link.top);
}

TEST_F(CreditsTest, AClickOnALinkOpensItAndOnlyWebAndMailAddressesOpen) {
    std::vector<std::string> opened;
    View().SetOpener([&](const std::string& target) {
        opened.push_back(target);
        return INT_PTR{42};
    });
    // The real credits, scrolled.
    ASSERT_TRUE(PumpMessagesUntil([&] { return View().ScrollPosition() > 0; }, 10000));
    const auto shown = std::find_if(View().Links().begin(), View().Links().end(), [&](auto& l) {
        return OnScreen(l.rect).y >= 0 && OnScreen(l.rect).y < ViewHeight();
    });
    ASSERT_NE(shown, View().Links().end());
    const CreditsLink link = *shown;
    SendMessageA(View().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, AsLParam(OnScreen(link.rect)));
    SendMessageA(View().Handle(), WM_LBUTTONUP, 0, AsLParam(OnScreen(link.rect)));
    EXPECT_EQ(opened, std::vector<std::string>{link.href});
    EXPECT_FALSE(View().Dragging());

    opened.clear();
    Show("<a href='file:///C:/windows/notepad.exe'>file</a><br><a href='#12'>local</a><br>"
         "<a href='C:\\windows\\notepad.exe'>path</a><br><a "
         "href='MAILTO:me@velmor.example'>mail</a>");
    ASSERT_EQ(View().Links().size(), 4u);
    for (const auto& each : View().Links())
        SendMessageA(View().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, AsLParam(OnScreen(each.rect)));
    EXPECT_EQ(opened, std::vector<std::string>{"MAILTO:me@velmor.example"});
}

// What the dialog manager does with a key pressed in the focused control.
void PressKey(HWND dialog, WPARAM key) {
    MSG message{GetFocus(), WM_KEYDOWN, key, 0, GetTickCount(), {}};
    IsDialogMessageA(dialog, &message);
}

TEST_F(CreditsTest, TheKeyboardStepsThroughTheLinksAndOpensTheOneShown) {
    std::vector<std::string> opened;
    View().SetOpener([&](const std::string& target) {
        opened.push_back(target);
        return INT_PTR{42};
    });
    SetFocus(dialog.Item(IDOK));
    PressKey(dialog.Handle(), VK_TAB);
    ASSERT_EQ(GetFocus(), View().Handle());
    const auto& links = View().Links();
    for (size_t step = 0; step < 3; ++step)
        PressKey(dialog.Handle(), VK_DOWN);
    PressKey(dialog.Handle(), VK_UP);
    EXPECT_EQ(View().HoveredLink(), links[1].rect);
    // Brought into view and drawn in its hover look.
    const Point shown = OnScreen(links[1].rect);
    EXPECT_TRUE(shown.y >= 0 && shown.y < ViewHeight());
    const RECT band{0, shown.y - 4, 2000, shown.y + 4};
    EXPECT_TRUE(Shot(View().Handle()).Has(kBlue, band));
    PressKey(dialog.Handle(), VK_RETURN);
    EXPECT_EQ(opened, std::vector<std::string>{links[1].href});
    EXPECT_TRUE(IsWindow(dialog.Handle())); // Enter went to the link, not to the exit button
    // Upwards from the first link wraps to the last.
    PressKey(dialog.Handle(), VK_UP);
    PressKey(dialog.Handle(), VK_UP);
    EXPECT_EQ(View().HoveredLink(), links.back().rect);
}

TEST_F(CreditsTest, UnderTheMouseALinkShowsItsHoverLook) {
    Show("<font size='30' style='b'><a href='https://www.winehq.org/' color='0,0,255'>Wine</a>"
         "</font><br>plain");
    const Rect link = View().Links().at(0).rect;
    const RECT area = ToRECT(link);
    const Shot normal(View().Handle());
    EXPECT_TRUE(normal.Has(0x000000, area));
    EXPECT_FALSE(normal.Has(kBlue, area));

    SendMessageA(View().Handle(), WM_MOUSEMOVE, 0, AsLParam(OnScreen(link)));
    EXPECT_EQ(View().HoveredLink(), link);
    UpdateWindow(View().Handle());
    const Shot hovered(View().Handle());
    EXPECT_TRUE(hovered.Has(kBlue, area));
    EXPECT_FALSE(hovered.Has(0x000000, area)); // the normal look is gone under it
    SendMessageA(View().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(View().Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const HCURSOR hand = GetCursor();

    SendMessageA(View().Handle(), WM_MOUSEMOVE, 0, AsLParam({2, ViewHeight() - 3}));
    EXPECT_TRUE(View().HoveredLink().IsEmpty());
    SendMessageA(View().Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(View().Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), hand);
    UpdateWindow(View().Handle());
    EXPECT_TRUE(Shot(View().Handle()) == normal);
}

TEST_F(CreditsTest, NoColourShowsTheBackgroundThatThePainterDraws) {
    View().SetBackgroundPainter(
        [](HDC dc, const RECT& rect, bool, COLORREF) { FillSolid(dc, rect, kGreen); });
    Show("<font size='40' color='none' background='255,255,0'>WWW</font><hr color='0,0,255'>");
    const Shot shot(View().Handle());
    EXPECT_TRUE(shot.Has(kYellow));
    EXPECT_TRUE(shot.Has(kGreen)); // around the run, and through its letters
    EXPECT_TRUE(shot.Has(kBlue));
    EXPECT_FALSE(shot.Has(CreditsView::kKeyColour));
    EXPECT_FALSE(shot.Has(0x000000));
}

TEST_F(CreditsTest, AMegabyteOfMarkupFillsTheContentAndNoMore) {
    std::string lines;
    while (lines.size() < 1024 * 1024)
        lines += "<font size='14'><a href='http://x.example/' color='0,0,255'>x</a></font><p>";
    Show(lines);
    EXPECT_EQ(View().ContentHeight(), CreditsView::kImageHeight);
    EXPECT_LT(View().Links().back().rect.top, CreditsView::kImageHeight);
    // One line a megabyte long: as high as its letters, wider than the view.
    Show(std::string(1024 * 1024, 'w'));
    EXPECT_GT(View().ContentHeight(), 0);
    EXPECT_LT(View().ContentHeight(), 40);
    EXPECT_TRUE(Shot(View().Handle()).Has(0x000000));
}

TEST_F(CreditsTest, ShortContentStaysWhileTheTimerTicks) {
    Show("Short<br>credits");
    const Shot before(View().Handle());
    // A few steps of the timer.
    EXPECT_TRUE(PumpMessagesUntil([&] { return View().ScrollPosition() >= 5; }, 10000));
    EXPECT_TRUE(Shot(View().Handle()) == before);
}

TEST_F(CreditsTest, DraggingMovesTheListAndReleasingScrollsOnFromThere) {
    const Point free{2, 100};
    ASSERT_EQ(
        CreditsLinkAt(View().Links(), free, View().ScrollPosition(), View().ContentHeight(), true),
        nullptr);
    const int start = View().ScrollPosition();
    SendMessageA(View().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, AsLParam(free));
    EXPECT_TRUE(View().Dragging());
    EXPECT_EQ(GetCapture(), View().Handle());
    SendMessageA(View().Handle(), WM_MOUSEMOVE, MK_LBUTTON, AsLParam({2, 70}));
    EXPECT_EQ(View().ScrollPosition(), start + 30);
    PumpMessagesFor(300); // no scrolling while dragging
    EXPECT_EQ(View().ScrollPosition(), start + 30);
    SendMessageA(View().Handle(), WM_LBUTTONUP, 0, AsLParam({2, 70}));
    EXPECT_FALSE(View().Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(View().ScrollPosition(), start + 31);
    EXPECT_TRUE(PumpMessagesUntil([&] { return View().ScrollPosition() > start + 31; }, 10000));
}

} // namespace
