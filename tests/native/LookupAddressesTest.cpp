#include "app/LookupAddresses.h"

#include <gtest/gtest.h>

namespace {

TEST(LookupAddresses, FileInformationPageIsTheBaseNameAndTheExtensionAsShown) {
    const struct {
        const char* name;
        const char* path; // empty: nothing opens
    } cases[] = {
        {"notepad.exe", "/fileinfo/notepad-exe"},
        {"NOTEPAD.EXE", "/fileinfo/NOTEPAD-EXE"},
        {"a.b.exe", "/fileinfo/a.b-exe"},
        {"my tool.exe", "/fileinfo/my tool-exe"},
        {"System", ""},
        {"trailing.", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto address = FileInfoAddress(c.name);
        if (*c.path == '\0') {
            EXPECT_FALSE(address) << c.name;
        } else {
            ASSERT_TRUE(address) << c.name;
            EXPECT_EQ(*address, std::string("http://www.fileinfo.example") + c.path);
        }
    }
}

TEST(LookupAddresses, SearchTakesTheNameUnchangedBlanksIncluded) {
    EXPECT_EQ(WebSearchAddress("my tool.exe"),
              "http://www.websearch.example/search?as_q=my tool.exe");
    EXPECT_EQ(WebSearchAddress("Qu\xE9.exe"),
              "http://www.websearch.example/search?as_q=Qu\xE9.exe");
}

TEST(LookupAddresses, WhatCouldEndTheAddressOnACommandLineIsEscaped) {
    EXPECT_EQ(WebSearchAddress("a\" --new-window \"b"),
              "http://www.websearch.example/search?as_q=a%22 --new-window %22b");
    EXPECT_EQ(*FileInfoAddress("x\ny.exe"), "http://www.fileinfo.example/fileinfo/x%0Ay-exe");
}

} // namespace
