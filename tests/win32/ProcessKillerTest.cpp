// Kills of real helper processes through the program's process killer.

#include "KillDoubles.h"
#include "TestSupport.h"

#include "platform/AnsiText.h"
#include "process/DebugPrivilege.h"
#include "process/ProcessKiller.h"
#include "process/ProcessNames.h"
#include "process/ProcessSnapshot.h"
#include "scan/ScanEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

class KillTest : public ::testing::Test {
  protected:
    int KillByName(const std::u16string& name) {
        KillBatch batch;
        batch.AddTarget(name);
        return killer.KillTargets(batch, {.confirm = true, .resolveByName = true}, questions, log);
    }
    int KillByName(const std::string& name) { return KillByName(FromAnsi(name)); }
    // As the grid asks: by id, with the start time the listing gave.
    int KillListed(const std::u16string& name, DWORD id, uint64_t creationTime) {
        KillBatch batch;
        batch.AddTarget(name, u"", {{id, creationTime}});
        return killer.KillTargets(batch, {.confirm = true}, questions, log);
    }

    TestDirectory dir;
    ProcessKiller killer;
    AnsweringQuestions questions;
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

    KillBatch batch;
    batch.AddTarget(FromAnsi(ToUpperAscii(dir.HelperName("silent"))));
    EXPECT_EQ(killer.ResolveTargetIdsOf(batch), 1);

    const auto& processes = batch.Targets()[0].processes;
    EXPECT_EQ(processes.size(), static_cast<size_t>(KillTarget::kSlots));
    for (const TargetProcess& process : processes) {
        EXPECT_TRUE(std::any_of(helpers.begin(), helpers.end(),
                                [&](const RunningProcess& p) { return p.Id() == process.id; }));
    }
}

TEST_F(KillTest, CancelledCriticalQuestionLeavesTheTargetAloneAndSaysWhy) {
    RunningProcess helper(dir.CopyFromBin("qw_closer.exe", "svchost.exe"));
    helper.WaitForWindow();
    questions.criticalAnswer = questions.forcedAnswer = false;
    EXPECT_EQ(KillByName("SVCHOST.exe"), 0);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].substr(0, 9), "critical ");
    EXPECT_EQ(
        log.lines,
        (Lines{"SVCHOST.exe: Not Killed: cancelled by User at the critical process warning"}));
    EXPECT_TRUE(helper.IsRunning());
}

uint64_t ListedCreationTime(DWORD id) {
    for (const ProcessEntry& entry : TakeProcessSnapshot().entries) {
        if (entry.processId == id)
            return entry.creationTime;
    }
    ADD_FAILURE() << "not listed: " << id;
    return 0;
}

TEST_F(KillTest, ListedIdIsKilledByItsStartTimeWhateverTheName) {
    RunningProcess helper(dir.Helper("closer"));
    helper.WaitForWindow();
    const uint64_t started = ListedCreationTime(helper.Id());
    ASSERT_NE(started, 0u);

    // The listed process started earlier: the id has passed to this helper since.
    EXPECT_EQ(KillListed(u"gone.exe", helper.Id(), started - 1), 0);
    Sleep(300);
    EXPECT_TRUE(helper.IsRunning());
    EXPECT_EQ(log.lines, (Lines{"gone.exe: Start Killing Process",
                                "gone.exe: Not Killed: its process id now belongs to another "
                                "process"}));

    // The listed process itself goes, whatever name it was shown with.
    EXPECT_EQ(KillListed(u"cut sh", helper.Id(), started), 1);
    EXPECT_TRUE(helper.WaitForExit(5000));
}

TEST_F(KillTest, NamesOutsideAsciiAndLongNamesAreKilledWholeAndOnlyThemselves) {
    // Tests run side by side and kill by name: every name carries the test's tag.
    const std::u16string names[] = {dir.HelperName(u"\u65E5\u672C"),
                                    dir.HelperName(u"\u4E2D\u6587"), dir.HelperName(u"Ab\u20AC"),
                                    dir.HelperName(std::u16string(110, u'L'))};
    std::vector<RunningProcess> helpers;
    for (const std::u16string& name : names) {
        helpers.emplace_back(dir.CopyFromBin("qw_closer.exe", name));
        helpers.back().WaitForWindow();
    }
    const std::string lookAlike = ToAnsi(names[0]);
    ASSERT_EQ(lookAlike, ToAnsi(names[1])) << "the ANSI code page holds neither name";
    ASSERT_EQ(lookAlike.rfind("??_", 0), 0u);

    // What both names turn into in ANSI matches neither.
    EXPECT_EQ(KillByName(FromAnsi(lookAlike)), 0);
    EXPECT_EQ(KillByName(names[0]), 1);
    EXPECT_TRUE(helpers[0].WaitForExit(5000));
    EXPECT_TRUE(helpers[1].IsRunning()) << "the other name the code page cannot hold";
    const std::u16string euro = ToUpperAscii(names[2]);
    EXPECT_EQ(KillByName(euro), 1) << "ASCII letters ignore case";
    EXPECT_EQ(KillByName(names[3]), 1);
    EXPECT_TRUE(helpers[1].IsRunning());
    const std::string longName = ToAnsi(names[3]);
    EXPECT_EQ(log.lines, (Lines{lookAlike + ": Start Killing Process",
                                lookAlike + ": Kill Process using WM_CLOSE Message",
                                ToAnsi(euro) + ": Start Killing Process",
                                ToAnsi(euro) + ": Kill Process using WM_CLOSE Message",
                                longName + ": Start Killing Process",
                                longName + ": Kill Process using WM_CLOSE Message"}));
    EXPECT_EQ(ToAnsi(euro).substr(0, 3), "AB\x80") << "the euro sign in the ANSI code page";
}

TEST_F(KillTest, ScanListNamesInAnsiAreComparedWide) {
    RunningProcess nihon(dir.CopyFromBin("qw_closer.exe", dir.HelperName(u"\u65E5\u672C")));
    RunningProcess euro(dir.CopyFromBin("qw_closer.exe", dir.HelperName(u"Ab\u20AC")));
    nihon.WaitForWindow();
    euro.WaitForWindow();
    ScanList list;
    // As the file holds them: in ANSI.
    list.SetNames({ToAnsi(dir.HelperName(u"??")), ToAnsi(dir.HelperName(u"ab\u20AC"))});
    KillBatch batch = PassBatch(list, FromAnsi);
    EXPECT_EQ(killer.KillTargets(batch, {.resolveByName = true}, questions, log), 1);
    EXPECT_TRUE(euro.WaitForExit(5000));
    EXPECT_TRUE(nihon.IsRunning());
}

// By name it would reach the other test programs running beside this one; the
// program's own name is tried on its command line in an end-to-end test.
TEST_F(KillTest, OwnProcessIsSkippedAsTheGridGivesIt) {
    const DWORD self = GetCurrentProcessId();
    EXPECT_EQ(KillListed(u"qw_win32_tests.exe", self, ListedCreationTime(self)), 0);
    EXPECT_EQ(log.lines,
              (Lines{"qw_win32_tests.exe: Not Killed: it is Quellwarden's own process"}));
}

TEST_F(KillTest, ProcessEndingByItselfDuringTheWaitCountsAndIsNotTerminated) {
    RunningProcess helper(dir.Helper("silent"), "1500");
    EXPECT_EQ(KillByName(dir.HelperName("silent")), 1);
    ASSERT_TRUE(helper.WaitForExit(0));
    EXPECT_EQ(helper.ExitCode(), 7u) << "its own exit, not a termination";
    EXPECT_EQ(log.lines,
              (Lines{dir.HelperName("silent") + ": Start Killing Process",
                     dir.HelperName("silent") + ": Kill Process using WM_CLOSE Message"}));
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
