#include "controls/HyperlinkErrors.h"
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

TEST(HyperlinkErrors, KnownCodesInWordsOthersByNumber) {
    EXPECT_EQ(HyperlinkErrorMessage(26),
              "Unable to open hyperlink:\n\nA sharing violation occurred. ");
    EXPECT_EQ(HyperlinkErrorMessage(0),
              "Unable to open hyperlink:\n\nThe operating system is out\nof memory or resources.");
    EXPECT_EQ(HyperlinkErrorMessage(32),
              "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found.");
    EXPECT_EQ(HyperlinkErrorMessage(7), "Unable to open hyperlink:\n\nUnknown Error (7) occurred.");
    EXPECT_EQ(HyperlinkErrorMessage(-1),
              "Unable to open hyperlink:\n\nUnknown Error (-1) occurred.");
}

} // namespace
