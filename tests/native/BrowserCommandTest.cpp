#include "controls/BrowserCommand.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserCommand, CutAtThePlaceholderAndTheTargetAppendedQuoted) {
    struct Case {
        const char* registered;
        const char* target;
        const char* expected;
    };
    const Case cases[] = {
        // The quoted placeholder goes with its quotes, whatever follows it.
        {R"("C:\Web\browser.exe" -url "%1" -new)", "http://v.example/",
         R"("C:\Web\browser.exe" -url  "http://v.example/")"},
        {R"(C:\Web\browser.exe %1)", "http://v.example/",
         R"(C:\Web\browser.exe  "http://v.example/")"},
        // A quoted one wins over an earlier bare one.
        {R"(b.exe %1x "%1")", "http://v.example/", R"(b.exe %1x  "http://v.example/")"},
        {R"(b.exe)", "http://v.example/", R"(b.exe "http://v.example/")"},
        {"", "http://v.example/", R"( "http://v.example/")"},
        // The target stays one argument: blanks inside the quotes, a quote escaped.
        {R"(b.exe "%1")", R"(http://v.example/a b" & calc)",
         R"(b.exe  "http://v.example/a b%22 & calc")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        EXPECT_EQ(BrowserCommand(c.registered, c.target), c.expected);
    }
}

} // namespace
