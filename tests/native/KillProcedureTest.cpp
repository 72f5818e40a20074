#include "KillDoubles.h"
#include "process/KillProcedure.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FakeProcess {
    std::u16string image;
    bool closesOnRequest = false;
    bool needsPrivilege = false;
    uint32_t openError = 0; // set: the open fails with it
    bool terminateFails = false;
    uint64_t started = 1000; // creation time
    uint32_t timesError = 0; // set: the start time cannot be read
    // what happened
    bool closeRequested = false;
    bool alive = true;
    uint32_t terminatedWith = 0;
};

class FakeOps : public ProcessOps {
  public:
    std::map<ProcessId, FakeProcess> processes;
    std::map<std::u16string, std::vector<ProcessId>> running; // for name resolution
    int openHandles = 0;
    ProcessId ownId = 4242;

    void ResolveTargetIds(KillBatch& batch) override {
        for (const auto& [name, pids] : running)
            for (ProcessId pid : pids)
                batch.AddResolvedId(name, pid);
    }
    ProcessId OwnProcessId() override { return ownId; }
    Handle Open(ProcessId pid, bool& privilegeUsed, uint32_t& error) override {
        FakeProcess& p = processes.at(pid);
        if (p.openError) {
            error = p.openError;
            return 0;
        }
        privilegeUsed = p.needsPrivilege;
        ++openHandles;
        return static_cast<Handle>(pid);
    }
    bool CreationTime(Handle process, uint64_t& time, uint32_t& error) override {
        const FakeProcess& p = processes.at(static_cast<ProcessId>(process));
        if (p.timesError) {
            error = p.timesError;
            return false;
        }
        time = p.started;
        return true;
    }
    bool ImageName(Handle process, std::u16string& name, uint32_t&) override {
        name = processes.at(static_cast<ProcessId>(process)).image;
        return true;
    }
    void PostCloseToWindows(ProcessId pid) override { processes.at(pid).closeRequested = true; }
    bool WaitForExit(Handle process, uint32_t milliseconds) override {
        EXPECT_EQ(milliseconds, 5000u);
        FakeProcess& p = processes.at(static_cast<ProcessId>(process));
        if (p.closeRequested && p.closesOnRequest)
            p.alive = false;
        return !p.alive;
    }
    uint32_t ExitCode(Handle process) override {
        return processes.at(static_cast<ProcessId>(process)).alive ? 259 : 0;
    }
    bool Terminate(Handle process, uint32_t exitCode, uint32_t& error) override {
        FakeProcess& p = processes.at(static_cast<ProcessId>(process));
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
    // As an ANSI code page without the characters: each becomes "?".
    std::string Ansi(std::u16string_view name) override {
        std::string ansi;
        for (const char16_t c : name)
            ansi.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        return ansi;
    }
};

class KillProcedureTest : public ::testing::Test {
  protected:
    int Kill(KillOptions options) {
        const int ended = KillTargets(batch, KillEnvironment{ops, questions, log}, options);
        EXPECT_EQ(ops.openHandles, 0) << "every opened handle is closed";
        return ended;
    }

    FakeOps ops;
    AnsweringQuestions questions;
    RecordingLog log;
    KillBatch batch;
};

using Lines = std::vector<std::string>;

TEST_F(KillProcedureTest, ProcessThatClosesOnRequestIsNotTerminated) {
    ops.processes[10] = {.image = u"editor.exe", .closesOnRequest = true};
    batch.AddTarget(u"editor.exe", u"", {{10, 1000}});
    EXPECT_EQ(Kill({.confirm = true}), 1);
    EXPECT_EQ(log.lines, (Lines{"editor.exe: Start Killing Process",
                                "editor.exe: Kill Process using WM_CLOSE Message"}));
    EXPECT_EQ(ops.processes[10].terminatedWith, 0u);
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(KillProcedureTest, WindowlessProcessIsTerminatedWithStillActiveCodeWithoutQuestion) {
    ops.processes[11] = {.image = u"daemon.exe"};
    batch.AddTarget(u"daemon.exe", u"", {{11, 1000}});
    EXPECT_EQ(Kill({.confirm = true}), 1);
    EXPECT_EQ(log.lines, (Lines{"daemon.exe: Start Killing Process",
                                "daemon.exe: Kill Process using TerminateProcess Function"}));
    EXPECT_EQ(ops.processes[11].terminatedWith, 259u);
    EXPECT_TRUE(questions.asked.empty()) << "no privilege was needed";
}

TEST_F(KillProcedureTest, PrivilegedForcedKillIsConfirmedOnlyWhenAsked) {
    ops.processes[12] = {.image = u"svc.exe", .needsPrivilege = true};
    batch.AddTarget(u"svc.exe", u"", {{12, 1000}});
    EXPECT_EQ(Kill({}), 1);
    EXPECT_TRUE(questions.asked.empty());

    ops.processes[12].alive = true;
    EXPECT_EQ(Kill({.confirm = true}), 1);
    EXPECT_EQ(questions.asked, (Lines{"forced svc.exe"}));
}

TEST_F(KillProcedureTest, CancelledConfirmationSparesOnlyThatId) {
    ops.processes[20] = {.image = u"svc.exe", .needsPrivilege = true};
    ops.processes[21] = {.image = u"svc.exe", .needsPrivilege = true};
    ops.running[u"svc.exe"] = {20, 21};
    batch.AddTarget(u"svc.exe");
    questions.forcedAnswer = false;
    EXPECT_EQ(Kill({.confirm = true, .resolveByName = true}), 0);
    EXPECT_EQ(questions.asked, (Lines{"forced svc.exe", "forced svc.exe"}));
    EXPECT_EQ(
        log.lines,
        (Lines{"svc.exe: Start Killing Process", "svc.exe: Killing Process aborted by User",
               "svc.exe: Start Killing Process", "svc.exe: Killing Process aborted by User"}));
    EXPECT_TRUE(ops.processes[20].alive);
    EXPECT_TRUE(ops.processes[21].alive);
}

TEST_F(KillProcedureTest, FailedOpenStillPostsCloseAndLogsTheReason) {
    ops.processes[30] = {.image = u"locked.exe", .closesOnRequest = true, .openError = 5};
    batch.AddTarget(u"locked.exe", u"", {{30, 1000}});
    EXPECT_EQ(Kill({.confirm = true}), 0) << "not counted even though it may close";
    EXPECT_TRUE(ops.processes[30].closeRequested);
    EXPECT_EQ(log.lines,
              (Lines{"locked.exe: Start Killing Process",
                     "locked.exe: Error Gettting Process Handle    Reason: error 5\r\n"}));
}

TEST_F(KillProcedureTest, FailedTerminationIsLoggedAndNotCounted) {
    ops.processes[31] = {.image = u"tough.exe", .terminateFails = true};
    batch.AddTarget(u"tough.exe", u"", {{31, 1000}});
    EXPECT_EQ(Kill({.confirm = true}), 0);
    EXPECT_EQ(log.lines.back(), "tough.exe: Unable to Terminate Process  Reason: error 5\r\n");
}

TEST_F(KillProcedureTest, ListedIdIsKilledOnlyWhileItsStartTimeIsTheListedOne) {
    // The name plays no part: the listed process is the one started at that time.
    ops.processes[40] = {.image = u"other.exe", .closesOnRequest = true, .started = 1001};
    ops.processes[41] = {.image = u"same.exe", .closesOnRequest = true, .timesError = 6};
    ops.processes[42] = {.image = u"\u65E5\u672C.exe", .closesOnRequest = true};
    batch.AddTarget(u"victim.exe", u"", {{40, 1000}});
    batch.AddTarget(u"same.exe", u"", {{41, 1000}});
    batch.AddTarget(u"\u65E5\u672C.exe", u"", {{42, 1000}});
    EXPECT_EQ(Kill({.confirm = true}), 1);
    EXPECT_FALSE(ops.processes[40].closeRequested);
    EXPECT_FALSE(ops.processes[41].closeRequested);
    EXPECT_FALSE(ops.processes[42].alive);
    EXPECT_EQ(
        log.lines,
        (Lines{"victim.exe: Start Killing Process",
               "victim.exe: Not Killed: its process id now belongs to another process",
               "same.exe: Start Killing Process",
               "same.exe: Not Killed: the process cannot be identified  Reason: error 6\r\n",
               "??.exe: Start Killing Process", "??.exe: Kill Process using WM_CLOSE Message"}));
}

TEST_F(KillProcedureTest, IdFoundByNameIsKilledOnlyWhileItRunsThatName) {
    // Between the look-up and the kill (up to five seconds per earlier id) an
    // id may pass to another program.
    ops.processes[43] = {.image = u"\u4E2D\u6587.exe", .closesOnRequest = true};
    ops.processes[44] = {.image = u"\u65E5\u672C.EXE", .closesOnRequest = true};
    ops.running[u"\u65E5\u672C.exe"] = {43, 44};
    batch.AddTarget(u"\u65E5\u672C.exe");
    EXPECT_EQ(Kill({.resolveByName = true}), 1);
    EXPECT_TRUE(ops.processes[43].alive);
    EXPECT_FALSE(ops.processes[44].alive);
    EXPECT_EQ(log.lines[1], "??.exe: Not Killed: its process id now belongs to ??.exe");
}

TEST_F(KillProcedureTest, OwnProcessIsNeverTouched) {
    ops.processes[ops.ownId] = {.image = u"Quellwarden.exe", .closesOnRequest = true};
    ops.running[u"Quellwarden.exe"] = {ops.ownId};
    batch.AddTarget(u"Quellwarden.exe", u"", {{ops.ownId, 1000}}); // as the grid gives it
    batch.AddTarget(u"QUELLWARDEN.EXE");                           // as a name
    EXPECT_EQ(Kill({.confirm = true, .resolveByName = true}), 0);
    EXPECT_FALSE(ops.processes[ops.ownId].closeRequested);
    EXPECT_TRUE(ops.processes[ops.ownId].alive);
    EXPECT_EQ(log.lines, (Lines{"Quellwarden.exe: Not Killed: it is Quellwarden's own process",
                                "Quellwarden.exe: Not Killed: it is Quellwarden's own process",
                                "QUELLWARDEN.EXE: Not Killed: it is Quellwarden's own process"}));
}

TEST_F(KillProcedureTest, CriticalWarningCancelledSparesEveryInstanceAndSaysWhyOnce) {
    ops.processes[50] = {.image = u"svchost.exe", .closesOnRequest = true};
    ops.processes[51] = {.image = u"svchost.exe", .closesOnRequest = true};
    ops.processes[52] = {.image = u"w.exe", .closesOnRequest = true};
    ops.running[u"svchost.exe"] = {50, 51};
    ops.running[u"w.exe"] = {52};
    batch.AddTarget(u"SvcHost.exe");
    batch.AddTarget(u"w.exe");
    questions.criticalAnswer = false;
    EXPECT_EQ(Kill({.confirm = true, .resolveByName = true}), 1);
    EXPECT_EQ(questions.asked, (Lines{"critical SvcHost.exe 50 1"}));
    EXPECT_EQ(
        log.lines,
        (Lines{"SvcHost.exe: Not Killed: cancelled by User at the critical process warning",
               "w.exe: Start Killing Process", "w.exe: Kill Process using WM_CLOSE Message"}));
    EXPECT_FALSE(ops.processes[50].closeRequested);
    EXPECT_FALSE(ops.processes[51].closeRequested);
    EXPECT_FALSE(ops.processes[52].alive) << "the next target is killed as usual";
}

TEST_F(KillProcedureTest, CriticalWarningOncePerTargetWithFirstIdThenEveryInstance) {
    ops.processes[60] = {.image = u"lsass.exe"};
    ops.processes[61] = {.image = u"lsass.exe"};
    ops.running[u"lsass.exe"] = {60, 61};
    batch.AddTarget(u"lsass.exe");
    EXPECT_EQ(Kill({.resolveByName = true}), 2) << "ids are counted, not targets";
    EXPECT_EQ(questions.asked, (Lines{"critical lsass.exe 60 2"}));
}

TEST_F(KillProcedureTest, CriticalNameThatMatchesNothingIsStillWarnedWithNoProcess) {
    batch.AddTarget(u"csrss.exe");
    questions.criticalAnswer = true;
    EXPECT_EQ(Kill({.resolveByName = true}), 0);
    EXPECT_EQ(questions.asked, (Lines{"critical csrss.exe " + std::to_string(kNoProcess) + " 2"}));
    EXPECT_EQ(SignedId(kNoProcess), -1) << "as the warning's text shows it";
}

TEST_F(KillProcedureTest, NamesThatMatchNothingDoNothing) {
    batch.AddTarget(u"ghost.exe");
    EXPECT_EQ(Kill({.confirm = true, .resolveByName = true}), 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(KillProcedureTest, ThreeResolvedInstancesAllEndingAddThree) {
    for (ProcessId pid : {70u, 71u, 72u})
        ops.processes[pid] = {.image = u"w.exe", .closesOnRequest = pid != 71};
    ops.running[u"w.exe"] = {70, 71, 72};
    batch.AddTarget(u"w.exe");
    EXPECT_EQ(Kill({.confirm = true, .resolveByName = true}), 3);
    EXPECT_EQ(ops.processes[71].terminatedWith, 259u);
}

} // namespace
