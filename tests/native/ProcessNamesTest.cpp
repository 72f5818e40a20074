#include "process/ProcessNames.h"

#include <gtest/gtest.h>

namespace {

// Case folding itself is tested with the platform helper it comes from.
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
