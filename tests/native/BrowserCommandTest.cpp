#include "controls/BrowserCommand.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowserCommand, CutAtThePlaceholderAndTheTargetAppended) {
    struct Case {
        const char* registered;
        const char* expected;
    };
    const Case cases[] = {
        // The quoted placeholder goes with its quotes, whatever follows it.
        {R"("C:\Web\browser.exe" -url "%1" -new)",
         R"("C:\Web\browser.exe" -url  http://v.example/)"},
        {R"(C:\Web\browser.exe %1)", R"(C:\Web\browser.exe  http://v.example/)"},
        // A quoted one wins over an earlier bare one.
        {R"(b.exe %1x "%1")", R"(b.exe %1x  http://v.example/)"},
        {R"(b.exe)", R"(b.exe http://v.example/)"},
        {"", " http://v.example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registered);
        EXPECT_EQ(BrowserCommand(c.registered, "http://v.example/"), c.expected);
    }
}

} // namespace
