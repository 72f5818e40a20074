// The credits view under the real mouse: the link under the resting cursor
// takes its hover look at the next scroll step, loses it when the cursor
// leaves, and a real click opens it.

#include "TestSupport.h"

#include "about/CreditsDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlue = 0x00FF0000;

// Messages until the condition holds, for at most ten seconds.
bool ShowsBlue(HWND view, const Rect& area) {
    const HDC screen = GetDC(view);
    bool found = false;
    for (int y = area.top; y < area.bottom && !found; ++y)
        for (int x = area.left; x < area.right && !found; ++x)
            found = GetPixel(screen, x, y) == kBlue;
    ReleaseDC(view, screen);
    return found;
}

class CreditsMouseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetCursorPos(0, 0);
        ASSERT_TRUE(dialog.Create());
        SetWindowPos(dialog.Handle(), HWND_TOP, 300, 300, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        // Short content: the link stays where it is.
        dialog.View().SetContent("<vspace size='20'><font size='30' style='b'><a "
                                 "href='https://www.winehq.org/' color='0,0,255'>Wine</a></font>");
        dialog.View().SetOpener([this](const std::string& target) {
            opened.push_back(target);
            return INT_PTR{42};
        });
        UpdateWindow(dialog.Handle());
        ASSERT_EQ(dialog.View().Links().size(), 1u);
        link = dialog.View().Links()[0].rect;
    }
    void TearDown() override { SetCursorPos(0, 0); }

    POINT LinkOnScreen() const {
        POINT centre{(link.left + link.right) / 2, (link.top + link.bottom) / 2};
        ClientToScreen(const_cast<CreditsDialog&>(dialog).View().Handle(), &centre);
        return centre;
    }

    CreditsDialog dialog{nullptr, BannerValues{}};
    Rect link;
    std::vector<std::string> opened;
};

TEST_F(CreditsMouseTest, TheLinkUnderTheCursorShowsItsHoverLookUntilTheCursorLeaves) {
    const HWND view = dialog.View().Handle();
    EXPECT_FALSE(ShowsBlue(view, link));
    const POINT over = LinkOnScreen();
    SetCursorPos(over.x, over.y);
    ASSERT_TRUE(PumpMessagesUntil([&] { return dialog.View().HoveredLink() == link; }, 10000));
    ASSERT_TRUE(PumpMessagesUntil([&] { return ShowsBlue(view, link); }, 10000));
    // The hand, not the view's own arrow.
    const HCURSOR arrow =
        LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(CreditsDialog::kNormalCursor));
    EXPECT_NE(arrow, nullptr);
    EXPECT_NE(GetCursor(), arrow);
    EXPECT_NE(GetCursor(), nullptr);

    SetCursorPos(0, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return dialog.View().HoveredLink().IsEmpty(); }, 10000));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !ShowsBlue(view, link); }, 10000));
}

TEST_F(CreditsMouseTest, ARealClickOnTheLinkOpensIt) {
    const POINT over = LinkOnScreen();
    SetCursorPos(over.x, over.y);
    ASSERT_TRUE(
        PumpMessagesUntil([&] { return WindowFromPoint(over) == dialog.View().Handle(); }, 10000));
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, clicks, sizeof(INPUT)), 2u);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !opened.empty(); }, 10000));
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.winehq.org/"});
    EXPECT_FALSE(dialog.View().Dragging());
}

} // namespace
