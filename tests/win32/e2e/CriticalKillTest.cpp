// A real Quellwarden.exe told on its command line to kill the service hosts:
// the warning comes first, and cancelling it leaves every host running and
// the log saying why.

#include "ProgramDriver.h"

#include "platform/WindowText.h"
#include "process/CriticalTexts.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHeading = 1141;

// Waits for the program's end, answering OK to the message boxes it shows
// meanwhile: one is shown when the service listing is not yet there at a tick.
bool EndsAnsweringBoxes(const RunningProcess& program) {
    return WaitUntil(
        [&] {
            // A message box is the window with the text control 0xFFFF.
            if (HWND box = WaitForWindowWithChild(program.Id(), 0xFFFF, 0))
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            return !program.IsRunning();
        },
        20000);
}

std::vector<DWORD> ServiceHosts() {
    std::vector<DWORD> hosts;
    for (const auto& [id, names] : RunningServices()) {
        if (id != 0 && ImageName(id) == "svchost.exe")
            hosts.push_back(id);
    }
    return hosts;
}

TEST(CriticalKill, CancelledWarningLeavesTheServiceHostsRunningAndLogsWhy) {
    TestDirectory dir;
    const std::vector<DWORD> hosts = ServiceHosts();
    ASSERT_FALSE(hosts.empty()) << "no service runs in a svchost.exe";

    RunningProcess program(dir.CopyFromBin("Quellwarden.exe"), "svchost /NO_SPLASH");
    HWND warning = WaitForWindowWithChild(program.Id(), kHeading, 20000);
    ASSERT_NE(warning, nullptr) << "no warning";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return WindowText(GetDlgItem(warning, kHeading)) == criticaltext::kServiceHostHeading;
        },
        5000))
        << WindowText(GetDlgItem(warning, kHeading));
    PostMessageA(warning, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(EndsAnsweringBoxes(program));

    EXPECT_EQ(ServiceHosts(), hosts) << "every host still runs";
    const std::vector<std::string> lines = SplitCrLf(ReadFileBytes(dir.File("Quellwarden.log")));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind(std::string(AppTitle) + " Event Logger Start at ", 0), 0u) << lines[0];
    const std::string spared =
        "  svchost.exe: Not Killed: cancelled by User at the critical process warning";
    std::vector<std::string> steps;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (!lines[i].empty())
            steps.push_back(lines[i]);
    }
    ASSERT_EQ(steps.size(), 1u) << "one line for the spared target, no kill step";
    EXPECT_TRUE(steps[0].ends_with(spared)) << steps[0];
}

} // namespace
