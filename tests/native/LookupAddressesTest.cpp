#include "app/LookupAddresses.h"
#include "controls/LinkTargets.h"

#include <gtest/gtest.h>

namespace {

constexpr char kSearch[] = "http://www.websearch.example/search?as_q=";
constexpr char kFileInfo[] = "http://www.fileinfo.example/fileinfo/";

TEST(LookupAddresses, FileInformationPageIsTheBaseNameAndTheExtensionAsShown) {
    const struct {
        const char16_t* name;
        const char* path; // empty: nothing opens
    } cases[] = {
        {u"notepad.exe", "notepad-exe"},
        {u"NOTEPAD.EXE", "NOTEPAD-EXE"},
        {u"a.b.exe", "a.b-exe"},
        {u"System", ""},
        {u"trailing.", ""},
        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto address = FileInfoAddress(c.name);
        if (*c.path == '\0') {
            EXPECT_FALSE(address);
        } else {
            ASSERT_TRUE(address);
            EXPECT_EQ(*address, std::string(kFileInfo) + c.path);
        }
    }
}

// Whatever the name holds, the site is the same and receives the whole name: the query and
// the path carry it percent-encoded as UTF-8, and the address is one the link rule opens.
TEST(LookupAddresses, TheWholeNameReachesTheSitePercentEncoded) {
    const struct {
        const char16_t* name;
        const char* query;
        const char* path;
    } cases[] = {
        {u"x&y #1.exe", "x%26y%20%231.exe", "x%26y%20%231-exe"},
        {u"a%b.exe", "a%25b.exe", "a%25b-exe"},
        {u"c+d.exe", "c%2Bd.exe", "c%2Bd-exe"},
        {u"Ab\u20AC.exe", "Ab%E2%82%AC.exe", "Ab%E2%82%AC-exe"},
        {u"a\" --new-window \"b.exe", "a%22%20--new-window%20%22b.exe",
         "a%22%20--new-window%20%22b-exe"},
        {u"why?.exe", "why%3F.exe", "why%3F-exe"},
        {u"my tool.exe", "my%20tool.exe", "my%20tool-exe"},
        {u"Qu\u00E9.exe", "Qu%C3%A9.exe", "Qu%C3%A9-exe"},
        {u"\u65E5\u672C.exe", "%E6%97%A5%E6%9C%AC.exe", "%E6%97%A5%E6%9C%AC-exe"},
        {u"x\ny\x7F.exe", "x%0Ay%7F.exe", "x%0Ay%7F-exe"},
        {u"\U0001F600.exe", "%F0%9F%98%80.exe", "%F0%9F%98%80-exe"},
        {u"\xD800z.exe", "%EF%BF%BDz.exe", "%EF%BF%BDz-exe"}, // an unpaired surrogate
        {u"plain-name_1.exe", "plain-name_1.exe", "plain-name_1-exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const std::string search = WebSearchAddress(c.name);
        EXPECT_EQ(search, std::string(kSearch) + c.query);
        const auto info = FileInfoAddress(c.name);
        ASSERT_TRUE(info);
        EXPECT_EQ(*info, std::string(kFileInfo) + c.path);
        EXPECT_TRUE(IsWebAddress(search));
        EXPECT_TRUE(IsWebAddress(*info));
    }
}

} // namespace
