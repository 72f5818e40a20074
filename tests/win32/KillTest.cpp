// Kills of real helper processes through the program's process component.

#include "TestSupport.h"

#include "process/DebugPrivilege.h"
#include "process/ProcessComponent.h"
#include "process/ProcessNames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct RecordingLog : KillLog {
    std::vector<std::string> lines;
    void Entry(const std::string& text) override { lines.push_back(text); }
};

struct ScriptedQuestions : KillQuestions {
    bool answer = true;
    int critical = 0;
    bool ConfirmCriticalKill(const std::string&, int32_t, CriticalKind,
                             const BannerValues&) override {
        ++critical;
        return answer;
    }
    bool ConfirmForcedKill(const std::string&, const BannerValues&) override { return answer; }
};

using Lines = std::vector<std::string>;

class KillTest : public ::testing::Test {
  protected:
    int KillByName(const std::string& name) {
        processes.Batch().AddTarget(name);
        return processes.KillTargets(true, true, questions, log);
    }

    TestDirectory dir;
    ProcessComponent processes;
    ScriptedQuestions questions;
    RecordingLog log;
};

TEST_F(KillTest, WindowedHelperEndsByTheCloseRequest) {
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const std::string name = dir.HelperName("closer");
    EXPECT_EQ(KillByName(name), 1);
    EXPECT_TRUE(helper.WaitForExit(1000));
    EXPECT_EQ(helper.ExitCode(), 0u) << "it quit by itself";
    EXPECT_EQ(log.lines, (Lines{name + ": Start Killing Process",
                                name + ": Kill Process using WM_CLOSE Message"}));
}

TEST_F(KillTest, WindowlessHelperIsTerminatedAfterTheWaitWithStillActive) {
    RunningProcess helper(dir.Helper("silent"));
    const std::string name = ToUpperAscii(dir.HelperName("silent"));
    const DWORD start = GetTickCount();
    EXPECT_EQ(KillByName(name), 1);
    EXPECT_GE(GetTickCount() - start, 4900u);
    ASSERT_TRUE(helper.WaitForExit(1000));
    EXPECT_EQ(helper.ExitCode(), 259u);
    EXPECT_EQ(log.lines, (Lines{name + ": Start Killing Process",
                                name + ": Kill Process using TerminateProcess Function"}));
}

TEST_F(KillTest, WindowThatIgnoresCloseIsTerminated) {
    RunningProcess helper(dir.Helper("stubborn"));
    helper.WaitForWindow();
    EXPECT_EQ(KillByName(dir.HelperName("stubborn")), 1);
    EXPECT_TRUE(helper.WaitForExit(1000));
    EXPECT_EQ(log.lines.back(),
              dir.HelperName("stubborn") + ": Kill Process using TerminateProcess Function");
}

TEST_F(KillTest, ResolutionIgnoresCaseAndKeepsTwentyFiveInstances) {
    const std::string exe = dir.Helper("silent");
    std::vector<RunningProcess> helpers;
    for (int i = 0; i < 26; ++i)
        helpers.emplace_back(exe);

    KillBatch& batch = processes.Batch();
    batch.AddTarget(ToUpperAscii(dir.HelperName("silent")));
    EXPECT_EQ(processes.ResolveTargetIdsOf(batch), 1);

    const auto& ids = batch.Targets()[0].ids;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), KillTarget::kEmpty), 0);
    for (int32_t id : ids) {
        EXPECT_TRUE(std::any_of(helpers.begin(), helpers.end(), [id](const RunningProcess& p) {
            return p.Id() == static_cast<DWORD>(id);
        }));
    }
}

TEST_F(KillTest, CancelledCriticalQuestionLeavesTheTargetAndTheLogAlone) {
    RunningProcess helper(dir.CopyFromBin("qw_closer.exe", "svchost.exe"));
    helper.WaitForWindow();
    questions.answer = false;
    EXPECT_EQ(KillByName("SVCHOST.exe"), 0);
    EXPECT_EQ(questions.critical, 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(helper.IsRunning());
}

TEST_F(KillTest, GridIdTakenOverByAnotherProgramIsNotKilled) {
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    processes.Batch().AddTarget("gone.exe", "", static_cast<int32_t>(helper.Id()));
    EXPECT_EQ(processes.KillTargets(true, false, questions, log), 0);
    Sleep(300);
    EXPECT_TRUE(helper.IsRunning());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1],
              "gone.exe: Error Gettting Process Handle    Reason: the process id now belongs to " +
                  dir.HelperName("closer") + "\n");

    // The same id under its own name, as the grid would show it, is killed.
    processes.Batch().Clear();
    processes.Batch().AddTarget(ToUpperAscii(dir.HelperName("closer")), "",
                                static_cast<int32_t>(helper.Id()));
    EXPECT_EQ(processes.KillTargets(true, false, questions, log), 1);
}

TEST_F(KillTest, PlainOpenNeedsNoPrivilege) {
    RunningProcess helper(dir.Helper("silent"));
    bool privilegeUsed = true;
    UniqueHandle process(OpenProcessWithDebugPrivilege(kKillAccess, helper.Id(), privilegeUsed));
    EXPECT_TRUE(process);
    EXPECT_FALSE(privilegeUsed);

    UniqueHandle none(OpenProcessWithDebugPrivilege(kKillAccess, 0xFFFFFFF0, privilegeUsed));
    EXPECT_FALSE(none);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
