#include "update/VersionFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr FileVersion kOwnVersion{0x00030000, 0};

TEST(VersionFile, FieldsGiveTheVersionItsVerdictAndItsText) {
    struct Case {
        std::string text;
        UpdateResult result;
        const char* shown;
        const char* link;
    };
    const Case cases[] = {
        {"3|0|0|http://v.example/get", UpdateResult::Latest, "3.0", "http://v.example/get"},
        {"3|1|0|http://v.example/get", UpdateResult::Newer, "3.1", "http://v.example/get"},
        {"3|0|2|http://v.example/get", UpdateResult::Newer, "3.0b", "http://v.example/get"},
        // The third number is compared even when major and minor are older.
        {"2|9|5|http://v.example/get", UpdateResult::Newer, "2.9e", "http://v.example/get"},
        {"2|9|0|http://v.example/get", UpdateResult::Latest, "2.9", "http://v.example/get"},
        // Numbers as the C runtime reads them, low 16 bits kept.
        {" +3x|  1 |0|https://v.example/", UpdateResult::Newer, "3.1", "https://v.example/"},
        {"65539|0|0|http://v.example/", UpdateResult::Latest, "3.0", "http://v.example/"},
        {"-1|0|0|http://v.example/", UpdateResult::Newer, "65535.0", "http://v.example/"},
        // An error page or binary garbage: no digits, so 0.0, and no link.
        {"<html><body>Not Found</body></html>", UpdateResult::Latest, "0.0", ""},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR|", 16), UpdateResult::Latest, "0.0", ""},
        // Missing fields are empty.
        {"3|1", UpdateResult::Newer, "3.1", ""},
        // The line break belongs to the link and is trimmed off it.
        {"3|0|0|http://v.example/get\r\n", UpdateResult::Latest, "3.0", "http://v.example/get"},
        // A fifth field ends the fourth.
        {"3|0|0|http://v.example/get|more", UpdateResult::Latest, "3.0", "http://v.example/get"},
        // Only web addresses are links.
        {"3|1|0|file:///C:/windows/system32/calc.exe", UpdateResult::Newer, "3.1", ""},
        {"3|1|0|mailto:x@v.example", UpdateResult::Newer, "3.1", ""},
        {"3|1|0|C:\\evil.exe\r\n", UpdateResult::Newer, "3.1", ""},
        {"3|1|0|http://v.example/\" & calc", UpdateResult::Newer, "3.1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const VersionFile file = ParseVersionFile(c.text);
        EXPECT_EQ(CompareVersions(kOwnVersion, file.latest), c.result);
        EXPECT_EQ(FormatVersion(file.latest), c.shown);
        EXPECT_EQ(file.link, c.link);
    }
}

TEST(VersionFile, OnlyAnAnswerNamingANewerVersionOffersOne) {
    constexpr char kNewer[] =
        "A new Version is Available from Internet. Please Click on the Link to Get More "
        "Informations and Download the Latest release of Quellwarden";
    constexpr FileVersion kNewerVersion{0x00030001, 0};
    struct Case {
        const char* what;
        UpdateResult result;
        FileVersion latest;
        const char* verdict;
    };
    const Case cases[] = {
        {"newer", UpdateResult::Newer, kNewerVersion, kNewer},
        {"latest", UpdateResult::Latest, kOwnVersion,
         "You are using the latest version of Quellwarden"},
        {"no answer", UpdateResult::NoAnswer, {}, "Unknown"},
        {"no answer, a version kept from before", UpdateResult::NoAnswer, kNewerVersion, "Unknown"},
        {"an answer without a version", UpdateResult::Latest, {}, "Unknown"},
        {"only a third number", UpdateResult::Newer, {0, 0x00010000}, kNewer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(VerdictText(c.result, c.latest), c.verdict);
    }
}

TEST(VersionFile, ThePartsOfTheVersionAndItsLetters) {
    const VersionFile file = ParseVersionFile("3|1|2|http://v.example/");
    EXPECT_EQ(file.latest, (FileVersion{0x00030001, 0x00020000}));
    EXPECT_EQ(FormatVersion({0x00030000, 0}), "3.0");
    EXPECT_EQ(FormatVersion({0x00030001, 0x00010000}), "3.1a");
    EXPECT_EQ(FormatVersion({0x00030001, 0x00010005}), "3.1a") << "the fourth number is not shown";
}

TEST(VersionFile, ALongReplyIsReadOnlyAsFarAsItGoes) {
    // The check reads at most 512 bytes: a link cut there is what the file says.
    std::string text = "3|1|0|http://v.example/" + std::string(1000, 'a');
    text.resize(kVersionFileBytes);
    const VersionFile file = ParseVersionFile(text);
    EXPECT_EQ(file.link.size(), kVersionFileBytes - 6);
    // A zero byte ends the text.
    EXPECT_EQ(ParseVersionFile(std::string("3|1|0|http://v.example/\0tail", 28)).link,
              "http://v.example/");
}

} // namespace
