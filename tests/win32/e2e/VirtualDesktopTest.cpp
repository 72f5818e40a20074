// The main window in Wine's virtual desktop, where windows are moved, minimised
// and restored as under a window manager, driven there with real mouse input.

#include "ProgramDriver.h"

#include "appearance/ExtSideBanner.h"
#include "platform/Gdi.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(VirtualDesktop, TheBannerDragsItsWindowAndADoubleClickMaximisesAndRestoresIt) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey); // at its first size, centred
    DesktopProgram program(dir);
    program.Run([](HWND main) {
        const RECT before = WindowRect(main);
        // On the banner, clear of its icon, texts and buttons.
        const POINT grip{(before.left + before.right) / 2, before.top + 25};
        DragFromTo(grip, {grip.x + 100, grip.y + 60});
        EXPECT_TRUE(WaitUntil(
            [&] {
                const RECT now = WindowRect(main);
                return now.left == before.left + 100 && now.top == before.top + 60;
            },
            3000))
            << "moved to " << WindowRect(main).left << "," << WindowRect(main).top;

        // The drag ended with the button: the window stays when the mouse goes on.
        SetCursorPos(grip.x + 200, grip.y + 200);
        Sleep(300);
        const RECT moved = WindowRect(main);
        EXPECT_EQ(moved.left, before.left + 100);
        EXPECT_EQ(moved.top, before.top + 60);
        const POINT banner{(moved.left + moved.right) / 2, moved.top + 25};
        DoubleClickAt(banner);
        // The window takes its state before its new place: the banner is clicked where
        // the window has gone.
        EXPECT_TRUE(
            WaitUntil([&] { return IsZoomed(main) && WindowRect(main).left != moved.left; }, 3000))
            << "maximised";
        const RECT zoomed = WindowRect(main);
        DoubleClickAt({(zoomed.left + zoomed.right) / 2, zoomed.top + 25});
        EXPECT_TRUE(
            WaitUntil([&] { return !IsZoomed(main) && WindowRect(main).left == moved.left; }, 3000))
            << "restored to " << WindowRect(main).left;
    });
}

TEST(VirtualDesktop, MinimisedTheWindowShowsItsIconAndTitleAndAClickRestoresIt) {
    TestDirectory dir;
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey); // at its first size, centred
    DesktopProgram program(dir);
    program.Run([](HWND main) {
        HWND banner = GetDlgItem(main, kBannerControlId);
        RECT minimise{};
        GetWindowRect(GetDlgItem(banner, kMinimiseButtonId), &minimise);
        ClickAt(CentreOf(minimise));
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(main) != FALSE; }, 15000));

        // An empty bar has its fill and its frame; the icon and the title bring many more.
        const auto colours = [&] {
            const std::vector<COLORREF> pixels = ScreenPixels(main);
            return std::set<COLORREF>(pixels.begin(), pixels.end()).size();
        };
        EXPECT_TRUE(WaitUntil([&] { return colours() > 10; }, 3000))
            << colours() << " colours in the bar at " << WindowRect(main).left << ","
            << WindowRect(main).top;
        const RECT bar = WindowRect(main);

        ClickAt(CentreOf(bar));
        EXPECT_TRUE(WaitUntil([&] { return !IsIconic(main); }, 15000)) << "restored by a click";
    });
}

} // namespace
