#include "process/KillBatch.h"
#include "process/ProcessNames.h"

#include <gtest/gtest.h>

namespace {

TEST(KillBatch, ResolvedIdsFillSlotsInOrderAndTheTwentySixthIsDropped) {
    KillBatch batch;
    batch.AddTarget("worker.exe");
    for (int pid = 100; pid < 126; ++pid)
        batch.AddResolvedId("worker.exe", pid);
    const auto& ids = batch.Targets()[0].ids;
    EXPECT_EQ(ids[0], 100);
    EXPECT_EQ(ids[1], 101);
    EXPECT_EQ(ids[24], 124); // 125 found no free slot
}

TEST(KillBatch, NameMatchIgnoresCaseAndDirectoryAndFeedsEveryEqualTarget) {
    KillBatch batch;
    batch.AddTarget("NOTEPAD.EXE");
    batch.AddTarget("calc.exe");
    batch.AddTarget("notepad.exe");
    batch.AddResolvedId("C:\\windows\\system32\\notepad.exe", 7);
    batch.AddResolvedId("Notepad.exe", 8);
    batch.AddResolvedId("notepad.exe.bak", 9);
    batch.AddResolvedId("xnotepad.exe", 10);

    const auto& t = batch.Targets();
    EXPECT_EQ(t[0].ids[0], 7);
    EXPECT_EQ(t[0].ids[1], 8);
    EXPECT_EQ(t[0].ids[2], KillTarget::kEmpty);
    EXPECT_EQ(t[1].ids[0], KillTarget::kEmpty);
    EXPECT_EQ(t[2].ids[0], 7);
    EXPECT_EQ(t[2].ids[1], 8);
}

TEST(KillBatch, ResolutionAddsToWhatTheSlotsHold) {
    KillBatch batch;
    batch.AddTarget("a.exe", "", 42);
    batch.AddResolvedId("a.exe", 43);
    EXPECT_EQ(batch.Targets()[0].ids[0], 42);
    EXPECT_EQ(batch.Targets()[0].ids[1], 43);
}

TEST(ProcessNames, OnlyAsciiLettersFold) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("SvcHost.EXE", "svchost.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC4.exe", "\xE4.exe")); // Latin-1 A/a umlaut stay apart
    EXPECT_FALSE(EqualsIgnoringAsciiCase("a.exe", "a.ex"));
    EXPECT_EQ(ExeBaseName("C:\\dir\\x.exe"), "x.exe");
    EXPECT_EQ(ExeBaseName("x.exe"), "x.exe");
    EXPECT_EQ(ExeBaseName("dir\\"), "");
}

TEST(ProcessNames, CriticalKinds) {
    EXPECT_EQ(CriticalKindOf("svchost.exe"), CriticalKind::ServiceHost);
    EXPECT_EQ(CriticalKindOf("SvcHost.Exe"), CriticalKind::ServiceHost);
    EXPECT_EQ(CriticalKindOf("csrss.exe"), CriticalKind::WindowsCritical);
    EXPECT_EQ(CriticalKindOf("LSASS.EXE"), CriticalKind::WindowsCritical);
    EXPECT_EQ(CriticalKindOf("C:\\windows\\svchost.exe"), CriticalKind::None);
    EXPECT_EQ(CriticalKindOf("svchost"), CriticalKind::None);
    EXPECT_EQ(CriticalKindOf("notepad.exe"), CriticalKind::None);
}

} // namespace
