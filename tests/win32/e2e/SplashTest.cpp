// The start-up splash of a real Quellwarden.exe.

#include "ProgramDriver.h"

#include "platform/WindowText.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

namespace {

// The splash: the program's window that shows the title line.
HWND FindSplash(DWORD processId, DWORD timeoutMs) {
    HWND splash = WaitForWindowWithChild(processId, kSplashTitle, timeoutMs);
    return splash && WindowText(GetDlgItem(splash, kSplashTitle)) == AppTitle ? splash : nullptr;
}

TEST(Splash, ShowsForSixSecondsThenTheRunGoesOn) {
    TestDirectory dir;
    RunningProcess program(dir.CopyFromBin("Quellwarden.exe"), "nothing_to_kill");
    const DWORD start = GetTickCount();
    HWND splash = FindSplash(program.Id(), 10000);
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(program.WaitForExit(20000));
    EXPECT_GE(GetTickCount() - start, 5000u) << "closed by its sixth second, not earlier";
}

TEST(Splash, ClickClosesItAndTheKillFollows) {
    TestDirectory dir;
    RunningProcess closer(dir.Helper("closer"));
    closer.WaitForWindow();
    RunningProcess program(dir.CopyFromBin("Quellwarden.exe"), dir.HelperName("closer"));
    HWND splash = FindSplash(program.Id(), 10000);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(closer.IsRunning()) << "the kill waits for the splash";
    PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    ASSERT_TRUE(program.WaitForExit(5000)) << "a click ends the splash at once";
    EXPECT_FALSE(closer.IsRunning());
}

} // namespace
