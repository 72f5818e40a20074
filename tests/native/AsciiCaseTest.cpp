#include "platform/AsciiCase.h"

#include <gtest/gtest.h>

TEST(AsciiCase, OnlyAsciiLettersFold) {
    EXPECT_TRUE(EqualsIgnoringAsciiCase("SvcHost.EXE", "svchost.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xC4.exe", "\xE4.exe")); // Latin-1 A/a umlaut stay apart
    EXPECT_FALSE(EqualsIgnoringAsciiCase("a.exe", "a.ex"));
    // Wide names: letters beyond ASCII keep their case, and names the ANSI code
    // page would both turn into "??.exe" stay apart.
    EXPECT_TRUE(EqualsIgnoringAsciiCase(u"Ab\u20AC.EXE", u"ab\u20AC.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"\u00C4.exe", u"\u00E4.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"\u65E5\u672C.exe", u"\u4E2D\u6587.exe"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase(u"??.exe", u"\u65E5\u672C.exe"));

    EXPECT_EQ(ToUpperAscii("svc\xE4host.exe"), "SVC\xE4HOST.EXE");
    EXPECT_EQ(ToUpperAscii(u"\u00E4b.exe"), u"\u00E4B.EXE");
    EXPECT_EQ(ToLowerAscii("<B>\xC4Z@[`{"), "<b>\xC4z@[`{");
}

TEST(AsciiCase, ComparesAsStricmp) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"abc", "ABC", 0}, {"apple", "Banana", -1},
        {"A", "[", 1},     // letters fold down, so they sort after the signs between the cases
        {"_x", "Ax", -1},  // '_' lies between 'Z' and 'a'
        {"\xE4", "z", 1},  // bytes compare unsigned
        {"ab", "ABC", -1}, // a prefix comes first
        {"", "", 0},
    };
    for (const Case& c : cases) {
        const int order = CompareIgnoringAsciiCase(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
    }
}
