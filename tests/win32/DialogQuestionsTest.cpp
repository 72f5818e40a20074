// The kill's questions asked through the real dialogs: a thread of its own
// answers the warning as a user would.

#include "DrivenDialog.h"
#include "KillDoubles.h"

#include "appearance/ExtSideBanner.h"
#include "platform/ModuleDirectory.h"
#include "platform/WindowText.h"
#include "process/CriticalProcessDialog.h"
#include "process/CriticalTexts.h"
#include "process/DialogQuestions.h"
#include "process/ProcessKiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const BannerValues kBanner{0x00006400, 0x00202020, 5};

struct HeadingSearch {
    int id;
    const std::string& text;
    HWND found = nullptr;
};

BOOL CALLBACK MatchHeading(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<HeadingSearch*>(param);
    if (IsWindowVisible(window) && WindowText(GetDlgItem(window, search.id)) == search.text)
        search.found = window;
    return search.found == nullptr;
}

// The visible dialog of the thread that shows the heading.
HWND DialogWithHeading(DWORD thread, int headingId, const std::string& heading) {
    HeadingSearch search{headingId, heading};
    EnumThreadWindows(thread, MatchHeading, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(DialogQuestions, CancelledWarningLeavesAServiceHostNamedHelperRunningAndLogsWhy) {
    TestDirectory dir;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    RunningProcess helper(dir.CopyFromBin("qw_closer.exe", "svchost.exe"));
    helper.WaitForWindow();
    ProcessKiller killer;
    KillBatch batch;
    batch.AddTarget(u"svchost.exe", u"", {{helper.Id(), TargetProcess::kFoundByName}});
    DialogQuestions questions(kBanner, dir.Path());
    RecordingLog log;
    std::string explanation;
    bool titleInLook = false;
    int ended = -1;
    {
        const DWORD thread = GetCurrentThreadId();
        Driver driver(
            [&] {
                return DialogWithHeading(thread, CriticalProcessDialog::kHeading,
                                         criticaltext::kServiceHostHeading);
            },
            [&](HWND d) {
                explanation = ItemText(d, CriticalProcessDialog::kExplanation);
                // The banner's title in the colour of the look the questions were built with.
                titleInLook = WaitUntil(
                    [&] {
                        const auto shown = ShownPixels(GetDlgItem(d, kBannerControlId));
                        return std::count(shown.begin(), shown.end(), kBanner.titleColour) > 0;
                    },
                    20000);
                PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        ended = killer.KillTargets(batch, {.confirm = true}, questions, log);
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(titleInLook);
    EXPECT_NE(explanation.find("List of Services Linked to svchost.exe with Id " +
                               std::to_string(helper.Id()) + " \r\n"),
              std::string::npos)
        << explanation;
    EXPECT_EQ(log.lines,
              Lines{"svchost.exe: Not Killed: cancelled by User at the critical process warning"});
    Sleep(300);
    EXPECT_TRUE(helper.IsRunning());
}

} // namespace
