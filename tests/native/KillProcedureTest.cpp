#include "process/KillProcedure.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FakeProcess {
    std::string image;
    bool closesOnRequest = false;
    bool needsPrivilege = false;
    uint32_t openError = 0; // set: the open fails with it
    bool terminateFails = false;
    // what happened
    bool closeRequested = false;
    bool alive = true;
    uint32_t terminatedWith = 0;
};

class FakeOps : public ProcessOps {
  public:
    std::map<int32_t, FakeProcess> processes;
    std::map<std::string, std::vector<int32_t>> running; // for name resolution
    int openHandles = 0;

    void ResolveTargetIds(KillBatch& batch) override {
        for (const auto& [name, pids] : running)
            for (int32_t pid : pids)
                batch.AddResolvedId(name, pid);
    }
    Handle Open(int32_t pid, bool& privilegeUsed, uint32_t& error) override {
        FakeProcess& p = processes.at(pid);
        if (p.openError) {
            error = p.openError;
            return 0;
        }
        privilegeUsed = p.needsPrivilege;
        ++openHandles;
        return static_cast<Handle>(pid);
    }
    bool ImageName(Handle process, std::string& name, uint32_t&) override {
        name = processes.at(static_cast<int32_t>(process)).image;
        return true;
    }
    void PostCloseToWindows(int32_t pid) override { processes.at(pid).closeRequested = true; }
    bool WaitForExit(Handle process, uint32_t milliseconds) override {
        EXPECT_EQ(milliseconds, 5000u);
        FakeProcess& p = processes.at(static_cast<int32_t>(process));
        if (p.closeRequested && p.closesOnRequest)
            p.alive = false;
        return !p.alive;
    }
    uint32_t ExitCode(Handle process) override {
        return processes.at(static_cast<int32_t>(process)).alive ? 259 : 0;
    }
    bool Terminate(Handle process, uint32_t exitCode, uint32_t& error) override {
        FakeProcess& p = processes.at(static_cast<int32_t>(process));
        if (p.terminateFails) {
            error = 5;
            return false;
        }
        p.alive = false;
        p.terminatedWith = exitCode;
        return true;
    }
    void Close(Handle) override { --openHandles; }
    std::string SystemMessage(uint32_t error) override {
        return "error " + std::to_string(error) + "\r\n";
    }
};

class FakeQuestions : public KillQuestions {
  public:
    bool criticalAnswer = true;
    bool forcedAnswer = true;
    std::vector<std::string> asked;
    BannerValues lastBanner;

    bool ConfirmCriticalKill(const std::string& name, int32_t pid, CriticalKind kind,
                             const BannerValues& banner) override {
        asked.push_back("critical " + name + " " + std::to_string(pid) + " " +
                        std::to_string(static_cast<int>(kind)));
        lastBanner = banner;
        return criticalAnswer;
    }
    bool ConfirmForcedKill(const std::string& name, const BannerValues&) override {
        asked.push_back("forced " + name);
        return forcedAnswer;
    }
};

class FakeLog : public KillLog {
  public:
    std::vector<std::string> lines;
    void Entry(const std::string& text) override { lines.push_back(text); }
};

class KillProcedureTest : public ::testing::Test {
  protected:
    int Kill(bool confirm, bool resolveByName) {
        const int ended =
            KillTargets(batch, KillEnvironment{ops, questions, log}, confirm, resolveByName);
        EXPECT_EQ(ops.openHandles, 0) << "every opened handle is closed";
        return ended;
    }

    FakeOps ops;
    FakeQuestions questions;
    FakeLog log;
    KillBatch batch;
};

using Lines = std::vector<std::string>;

TEST_F(KillProcedureTest, ProcessThatClosesOnRequestIsNotTerminated) {
    ops.processes[10] = {.image = "editor.exe", .closesOnRequest = true};
    batch.AddTarget("editor.exe", "", 10);
    EXPECT_EQ(Kill(true, false), 1);
    EXPECT_EQ(log.lines, (Lines{"editor.exe: Start Killing Process",
                                "editor.exe: Kill Process using WM_CLOSE Message"}));
    EXPECT_EQ(ops.processes[10].terminatedWith, 0u);
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(KillProcedureTest, WindowlessProcessIsTerminatedWithStillActiveCodeWithoutQuestion) {
    ops.processes[11] = {.image = "daemon.exe"};
    batch.AddTarget("daemon.exe", "", 11);
    EXPECT_EQ(Kill(true, false), 1);
    EXPECT_EQ(log.lines, (Lines{"daemon.exe: Start Killing Process",
                                "daemon.exe: Kill Process using TerminateProcess Function"}));
    EXPECT_EQ(ops.processes[11].terminatedWith, 259u);
    EXPECT_TRUE(questions.asked.empty()) << "no privilege was needed";
}

TEST_F(KillProcedureTest, PrivilegedForcedKillIsConfirmedOnlyWhenAsked) {
    ops.processes[12] = {.image = "svc.exe", .needsPrivilege = true};
    batch.AddTarget("svc.exe", "", 12);
    EXPECT_EQ(Kill(false, false), 1);
    EXPECT_TRUE(questions.asked.empty());

    ops.processes[12].alive = true;
    EXPECT_EQ(Kill(true, false), 1);
    EXPECT_EQ(questions.asked, (Lines{"forced svc.exe"}));
}

TEST_F(KillProcedureTest, CancelledConfirmationSparesOnlyThatId) {
    ops.processes[20] = {.image = "svc.exe", .needsPrivilege = true};
    ops.processes[21] = {.image = "svc.exe", .needsPrivilege = true};
    ops.running["svc.exe"] = {20, 21};
    batch.AddTarget("svc.exe");
    questions.forcedAnswer = false;
    EXPECT_EQ(Kill(true, true), 0);
    EXPECT_EQ(questions.asked, (Lines{"forced svc.exe", "forced svc.exe"}));
    EXPECT_EQ(
        log.lines,
        (Lines{"svc.exe: Start Killing Process", "svc.exe: Killing Process aborted by User",
               "svc.exe: Start Killing Process", "svc.exe: Killing Process aborted by User"}));
    EXPECT_TRUE(ops.processes[20].alive);
    EXPECT_TRUE(ops.processes[21].alive);
}

TEST_F(KillProcedureTest, FailedOpenStillPostsCloseAndLogsTheReason) {
    ops.processes[30] = {.image = "locked.exe", .closesOnRequest = true, .openError = 5};
    batch.AddTarget("locked.exe", "", 30);
    EXPECT_EQ(Kill(true, false), 0) << "not counted even though it may close";
    EXPECT_TRUE(ops.processes[30].closeRequested);
    EXPECT_EQ(log.lines,
              (Lines{"locked.exe: Start Killing Process",
                     "locked.exe: Error Gettting Process Handle    Reason: error 5\r\n"}));
}

TEST_F(KillProcedureTest, FailedTerminationIsLoggedAndNotCounted) {
    ops.processes[31] = {.image = "tough.exe", .terminateFails = true};
    batch.AddTarget("tough.exe", "", 31);
    EXPECT_EQ(Kill(true, false), 0);
    EXPECT_EQ(log.lines.back(), "tough.exe: Unable to Terminate Process  Reason: error 5\r\n");
}

TEST_F(KillProcedureTest, ReusedIdOfAnotherProgramIsLeftAlone) {
    ops.processes[40] = {.image = "Innocent.exe", .closesOnRequest = true};
    batch.AddTarget("victim.exe", "", 40);
    EXPECT_EQ(Kill(true, false), 0);
    EXPECT_FALSE(ops.processes[40].closeRequested);
    EXPECT_TRUE(ops.processes[40].alive);
    EXPECT_EQ(log.lines, (Lines{"victim.exe: Start Killing Process",
                                "victim.exe: Error Gettting Process Handle    Reason: the process "
                                "id now belongs to Innocent.exe\n"}));
}

TEST_F(KillProcedureTest, GridIdStillRunningTheTargetMatchesIgnoringCase) {
    ops.processes[41] = {.image = "notepad.exe", .closesOnRequest = true};
    batch.AddTarget("NOTEPAD.EXE", "", 41);
    EXPECT_EQ(Kill(true, false), 1);
}

TEST_F(KillProcedureTest, CriticalWarningCancelledWritesNothing) {
    ops.processes[50] = {.image = "svchost.exe"};
    ops.running["svchost.exe"] = {50};
    batch.AddTarget("SvcHost.exe");
    batch.banner = {0x112233, 0x445566, 7};
    questions.criticalAnswer = false;
    EXPECT_EQ(Kill(true, true), 0);
    EXPECT_EQ(questions.asked, (Lines{"critical SvcHost.exe 50 1"}));
    EXPECT_EQ(questions.lastBanner.textureNdx, 7);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(ops.processes[50].closeRequested);
}

TEST_F(KillProcedureTest, CriticalWarningOncePerTargetWithFirstIdThenEveryInstance) {
    ops.processes[60] = {.image = "lsass.exe"};
    ops.processes[61] = {.image = "lsass.exe"};
    ops.running["lsass.exe"] = {60, 61};
    batch.AddTarget("lsass.exe");
    EXPECT_EQ(Kill(false, true), 2) << "ids are counted, not targets";
    EXPECT_EQ(questions.asked, (Lines{"critical lsass.exe 60 2"}));
}

TEST_F(KillProcedureTest, NamesThatMatchNothingDoNothing) {
    batch.AddTarget("ghost.exe");
    EXPECT_EQ(Kill(true, true), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(KillProcedureTest, ThreeResolvedInstancesAllEndingAddThree) {
    for (int32_t pid : {70, 71, 72})
        ops.processes[pid] = {.image = "w.exe", .closesOnRequest = pid != 71};
    ops.running["w.exe"] = {70, 71, 72};
    batch.AddTarget("w.exe");
    EXPECT_EQ(Kill(true, true), 3);
    EXPECT_EQ(ops.processes[71].terminatedWith, 259u);
}

} // namespace
