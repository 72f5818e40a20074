#include "controls/LinkFinder.h"
#include "controls/LinkTargets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Spans = std::vector<TextSpan>;

TEST(LinkFinder, OnlyTheAddressAmongWords) {
    const std::string text = "See http://www.fileinfo.example/x for more";
    EXPECT_EQ(FindLinks(text, 0), (Spans{{4, 29}}));
    // Offsets count from where the visible part starts in the whole text.
    EXPECT_EQ(FindLinks(text, 100), (Spans{{104, 29}}));
}

TEST(LinkFinder, WordsEndAtBlanksTabsAndLineBreaks) {
    const std::string text = "a\thttp://x\r\nmailto:me@velmor.example\n\nhttp://y.  http:/z";
    EXPECT_EQ(FindLinks(text, 0), (Spans{{2, 8}, {12, 24}, {38, 9}}));
    EXPECT_EQ(FindLinks("http://", 0), (Spans{{0, 7}}));
}

TEST(LinkFinder, SchemeInAnyCaseAndNothingWithoutOne) {
    EXPECT_TRUE(IsLinkWord("HTTP://WWW.VELMOR.EXAMPLE"));
    EXPECT_TRUE(IsLinkWord("MailTo:x"));
    for (const char* word : {"www.velmor.example", "https://velmor.example", "http:/", "ftp://x",
                             " http://x", "\thttp://x", "", "xhttp://y"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(IsLinkWord(word));
    }
    EXPECT_TRUE(FindLinks("go to www.velmor.example now", 0).empty());
}

TEST(LinkFinder, OnlyWebAndMailTargetsOpen) {
    for (const char* target :
         {"http://x", "HTTPS://velmor.example/a", "MailTo:me@velmor.example"}) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(IsOpenableTarget(target));
    }
    for (const char* target :
         {"file:///C:/windows/system32/cmd.exe", "C:\\windows\\notepad.exe", "#12",
          "javascript:alert(1)", " http://x", "ftp://x", "https:/x", ""}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(IsOpenableTarget(target));
    }
}

TEST(LinkFinder, AnotherTestDecidesWhatALinkIs) {
    const auto startsWithV = [](std::string_view w) { return !w.empty() && w[0] == 'v'; };
    EXPECT_EQ(FindLinks("a velmor b vx", 0, startsWithV), (Spans{{2, 6}, {11, 2}}));
}

TEST(LinkFinder, LinkUnderACharacter) {
    const Spans links = {{4, 10}, {20, 3}};
    EXPECT_EQ(LinkAt(links, 3), nullptr);
    EXPECT_EQ(LinkAt(links, 4), &links[0]);
    EXPECT_EQ(LinkAt(links, 13), &links[0]);
    EXPECT_EQ(LinkAt(links, 14), nullptr);
    EXPECT_EQ(LinkAt(links, 22), &links[1]);
}

} // namespace
