#include "process/KillBatch.h"
#include "process/ProcessNames.h"

#include <gtest/gtest.h>

namespace {

TEST(KillBatch, ResolvedIdsFillSlotsInOrderAndTheTwentySixthIsDropped) {
    KillBatch batch;
    batch.AddTarget(u"worker.exe");
    for (int pid = 100; pid < 126; ++pid)
        batch.AddResolvedId(u"worker.exe", pid);
    const auto& ids = batch.Targets()[0].ids;
    EXPECT_EQ(ids[0], 100);
    EXPECT_EQ(ids[1], 101);
    EXPECT_EQ(ids[24], 124); // 125 found no free slot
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
    EXPECT_EQ(t[0].ids[0], 7);
    EXPECT_EQ(t[0].ids[1], 8);
    EXPECT_EQ(t[0].ids[2], KillTarget::kEmpty);
    EXPECT_EQ(t[1].ids[0], KillTarget::kEmpty);
    EXPECT_EQ(t[2].ids[0], 7);
    EXPECT_EQ(t[2].ids[1], 8);
}

TEST(KillBatch, ResolutionAddsToWhatTheSlotsHold) {
    KillBatch batch;
    batch.AddTarget(u"a.exe", u"", 42);
    batch.AddResolvedId(u"a.exe", 43);
    EXPECT_EQ(batch.Targets()[0].ids[0], 42);
    EXPECT_EQ(batch.Targets()[0].ids[1], 43);
}

TEST(ProcessNames, BaseNameIsThePartAfterTheLastBackslash) {
    EXPECT_EQ(ExeBaseName(u"C:\\dir\\x.exe"), u"x.exe");
    EXPECT_EQ(ExeBaseName(u"x.exe"), u"x.exe");
    EXPECT_EQ(ExeBaseName(u"dir\\"), u"");
}

TEST(ProcessNames, CriticalKinds) {
    EXPECT_EQ(CriticalKindOf(u"svchost.exe"), CriticalKind::ServiceHost);
    EXPECT_EQ(CriticalKindOf(u"SvcHost.Exe"), CriticalKind::ServiceHost);
    EXPECT_EQ(CriticalKindOf(u"csrss.exe"), CriticalKind::WindowsCritical);
    EXPECT_EQ(CriticalKindOf(u"LSASS.EXE"), CriticalKind::WindowsCritical);
    EXPECT_EQ(CriticalKindOf(u"C:\\windows\\svchost.exe"), CriticalKind::None);
    EXPECT_EQ(CriticalKindOf(u"svchost"), CriticalKind::None);
    EXPECT_EQ(CriticalKindOf(u"notepad.exe"), CriticalKind::None);
}

} // namespace
