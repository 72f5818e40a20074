#include "process/ProcessNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ProcessNames, OnlyAsciiLettersFold) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("SvcHost.EXE", "svchost.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC4.exe", "\xE4.exe")); // Latin-1 A/a umlaut stay apart
    EXPECT_FALSE(EqualsIgnoringAsciiCase("a.exe", "a.ex"));
    // Wide names: letters beyond ASCII keep their case, and names the ANSI code
    // page would both turn into "??.exe" stay apart.
    EXPECT_TRUE(EqualsIgnoringAsciiCase(u"Ab\u20AC.EXE", u"ab\u20AC.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"\u00C4.exe", u"\u00E4.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"\u65E5\u672C.exe", u"\u4E2D\u6587.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"??.exe", u"\u65E5\u672C.exe"));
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
