#include "controls/LinkTargets.h"

#include "app/LookupAddresses.h"
#include "controls/LinkFinder.h"
#include "process/CriticalTexts.h"
#include "update/VersionFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Each opener's targets, as it gets them, through the one way to the shell: only what the rule
// lets through is handed on, with the shell's answer given back.
TEST(LinkTargets, EveryOpenerHandsTheShellOnlyWhatTheRuleLetsThrough) {
    struct Case {
        std::string opener;
        std::string target;
        bool handed;
    };
    std::vector<Case> cases = {
        {"about box", "mailto:quellwarden@velmor.example?Subject=Quellwarden 2.2", true},
        {"about box", "http://www.velmor.example", true},
        {"hyperlink label", "file:///C:/windows/notepad.exe", false},
        {"hyperlink label", "cmd.exe /c calc", false},
        {"update link", ParseVersionFile("3|1|0|https://v.example/dl.php\r\n").link, true},
        {"update link", ParseVersionFile("3|1|0|http://v.example/\"x").link, false},
        {"credits", "HTTPS://www.winehq.org/", true},
        {"credits", "javascript:alert(1)", false},
        {"credits", " mailto:me@velmor.example", false},
        {"web search", WebSearchAddress(u"x&y \"#1\r.exe"), true},
        {"file information", *FileInfoAddress(u"a%b \u20AC.exe"), true},
    };
    // The link edit opens the words it finds, which only start with a scheme.
    const std::string explanation =
        ServiceLines({"RpcSs"}) + "http://x\"y mailto:a\x01" + "b http://\tx MAILTO:help@v.example";
    const bool editHands[] = {true, false, false, false, true};
    const std::vector<TextSpan> words = FindLinks(explanation, 0);
    ASSERT_EQ(words.size(), std::size(editHands));
    for (size_t i = 0; i < words.size(); ++i)
        cases.push_back(
            {"link edit", explanation.substr(words[i].start, words[i].length), editHands[i]});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener + ": " + c.target);
        std::vector<std::string> shell;
        const auto result = OpenLink(c.target, [&](const std::string& target) {
            shell.push_back(target);
            return intptr_t{42};
        });
        EXPECT_EQ(shell,
                  c.handed ? std::vector<std::string>{c.target} : std::vector<std::string>{});
        EXPECT_EQ(result, c.handed ? std::optional<intptr_t>(42) : std::nullopt);
    }
}

} // namespace
