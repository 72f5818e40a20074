// The start-up splash of a real Quellwarden.exe.

#include "TestSupport.h"

#include "app/AppTitle.h"
#include "platform/Dialog.h"

#include <gtest/gtest.h>

namespace {

struct SplashSearch {
    DWORD processId;
    HWND found = nullptr;
};

BOOL CALLBACK MatchSplash(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<SplashSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        WindowText(GetDlgItem(window, 1024)) == AppTitle) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The visible top-level window of the process that shows the title line.
HWND FindSplash(DWORD processId, DWORD timeoutMs) {
    SplashSearch search{processId};
    for (DWORD waited = 0; waited < timeoutMs && !search.found; waited += 50) {
        EnumWindows(MatchSplash, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(50);
    }
    return search.found;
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
