#include "controls/LinkTargets.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkTargets, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* target;
        bool web;
        bool openable;
    };
    const Case cases[] = {
        {"http://www.velmor.example/quellwarden.php", true, true},
        {"HTTPS://v.example/download?x=1&y=%20", true, true},
        {"mailto:quellwarden@velmor.example?Subject=Quellwarden 2.2", false, true},
        {"http://", false, false},
        {"file:///C:/windows/system32/calc.exe", false, false},
        {"C:\\windows\\notepad.exe", false, false},
        {"javascript:alert(1)", false, false},
        {"ftp://v.example/", false, false},
        {" http://v.example/", false, false},
        {"http://v.example/a b", true, true},
        {"http:// v.example/", false, false},
        {"http://v.example/\"x", false, false},
        {"http://v.example/\r\n", false, false},
        {"http://v.example/\xE9", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(IsWebAddress(c.target), c.web);
        EXPECT_EQ(IsOpenableTarget(c.target), c.openable);
    }
}

} // namespace
