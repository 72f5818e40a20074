#include "process/KillBatch.h"

#include <gtest/gtest.h>

namespace {

TEST(KillBatch, ResolvedIdsFillSlotsInOrderAndTheTwentySixthIsDropped) {
    KillBatch batch;
    batch.AddTarget(u"worker.exe");
    for (int pid = 100; pid < 126; ++pid)
        batch.AddResolvedId(u"worker.exe", pid);
    const auto& processes = batch.Targets()[0].processes;
    ASSERT_EQ(processes.size(), 25u); // 125 found no free slot
    EXPECT_EQ(processes[0], (TargetProcess{100, TargetProcess::kFoundByName}));
    EXPECT_EQ(processes[1].id, 101u);
    EXPECT_EQ(processes[24].id, 124u);
}

TEST(KillBatch, NameMatchIgnoresCaseAndDirectoryAndFeedsEveryEqualTarget) {
    KillBatch batch;
    batch.AddTarget(u"NOTEPAD.EXE");
    batch.AddTarget(u"calc.exe");
    batch.AddTarget(u"notepad.exe");
    batch.AddResolvedId(u"C:\\windows\\system32\\notepad.exe", 7);
    batch.AddResolvedId(u"Notepad.exe", 8);
    batch.AddResolvedId(u"notepad.exe.bak", 9);
    batch.AddResolvedId(u"xnotepad.exe", 10);

    const auto& t = batch.Targets();
    const auto ids = [&](size_t target) {
        std::vector<ProcessId> found;
        for (const TargetProcess& process : t[target].processes)
            found.push_back(process.id);
        return found;
    };
    EXPECT_EQ(ids(0), (std::vector<ProcessId>{7, 8}));
    EXPECT_TRUE(ids(1).empty());
    EXPECT_EQ(ids(2), (std::vector<ProcessId>{7, 8}));
}

TEST(KillBatch, ResolutionAddsToWhatTheSlotsHold) {
    KillBatch batch;
    batch.AddTarget(u"a.exe", u"", {{42, 1000}});
    batch.AddResolvedId(u"a.exe", 43);
    EXPECT_EQ(batch.Targets()[0].processes,
              (std::vector<TargetProcess>{{42, 1000}, {43, TargetProcess::kFoundByName}}));
}

} // namespace
