// The main window in Wine's virtual desktop, where windows are moved, minimised
// and restored as under a window manager, driven there with real mouse input.

#include "ProgramDriver.h"

#include "app/ParametersKey.h"
#include "appearance/BannerDefaults.h"
#include "appearance/ExtSideBanner.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

constexpr int kSplashTitle = 1024;

// Quellwarden.exe started in a virtual desktop of its own, and a thread of this
// test that belongs to the same desktop: only there are its windows seen and
// real input given to them.
class DesktopProgram {
  public:
    explicit DesktopProgram(const TestDirectory& dir)
        : name_("qw" + std::to_string(GetCurrentProcessId())),
          explorer_(R"(C:\windows\explorer.exe)", "/desktop=" + name_ + ",1280x800 \"" +
                                                      dir.CopyFromBin("Quellwarden.exe") + "\"") {}

    // Runs script on the desktop's thread with the main window, past the splash.
    template <typename Script> void Run(Script script) {
        std::thread([&] {
            HDESK desktop = nullptr;
            WaitUntil(
                [&] {
                    return (desktop = OpenDesktopA(name_.c_str(), 0, FALSE, GENERIC_ALL)) !=
                           nullptr;
                },
                20000);
            ASSERT_NE(desktop, nullptr) << "no desktop " << name_;
            ASSERT_TRUE(SetThreadDesktop(desktop));
            if (HWND splash = WaitForWindowWithChild(0, kSplashTitle, 10000))
                PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
            HWND main = WaitForMainWindow(0);
            ASSERT_NE(main, nullptr) << "no main window";
            script(main);
            PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
            CloseDesktop(desktop);
        }).join();
    }

  private:
    std::string name_;
    RunningProcess explorer_;
};

void DoubleClickAt(POINT point) {
    ClickAt(point);
    Sleep(100);
    ClickAt(point);
}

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
        EXPECT_TRUE(WaitUntil([&] { return IsZoomed(main) != FALSE; }, 3000)) << "maximised";
        const RECT zoomed = WindowRect(main);
        DoubleClickAt({(zoomed.left + zoomed.right) / 2, zoomed.top + 25});
        EXPECT_TRUE(WaitUntil([&] { return !IsZoomed(main); }, 3000)) << "restored";
        EXPECT_EQ(WindowRect(main).left, moved.left);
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
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(main) != FALSE; }, 3000));
        Sleep(500);

        // An empty bar has its fill and its frame; the icon and the title bring many more.
        const RECT bar = WindowRect(main);
        std::set<COLORREF> colours;
        {
            WindowDc screen(nullptr);
            for (int y = bar.top; y < bar.bottom; ++y)
                for (int x = bar.left; x < bar.right; ++x)
                    colours.insert(GetPixel(screen.Dc(), x, y));
        }
        EXPECT_GT(colours.size(), 10u) << "the bar at " << bar.left << "," << bar.top;

        ClickAt(CentreOf(bar));
        EXPECT_TRUE(WaitUntil([&] { return !IsIconic(main); }, 3000)) << "restored by a click";
    });
}

} // namespace
