#include "process/ServiceListing.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(ServiceListing, ServicesOfTheProcessInListingOrder) {
    struct Case {
        std::string line;
        std::vector<std::string> services;
    };
    const Case cases[] = {
        {R"("svchost.exe","1234","RpcSs")", {"RpcSs"}},
        {R"("svchost.exe","1234","RpcSs,TermService,Dnscache")",
         {"RpcSs", "TermService", "Dnscache"}},
        {"  \"svchost.exe\",\"1234\",\"N/A\"\t", {}},
        // The last character goes whatever it is: a line cut while being written
        // loses its last letter, as the listing has always done.
        {R"("svchost.exe","1234","RpcSs,Dhcp)", {"RpcSs", "Dhc"}},
        {R"("svchost.exe","1234",")", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ServiceListingRead read = ParseServiceListing({c.line}, 1234);
        EXPECT_TRUE(read.anyLine);
        EXPECT_TRUE(read.hostLine);
        EXPECT_EQ(read.services, c.services);
    }
}

TEST(ServiceListing, AtMostFiftyServices) {
    std::string list;
    for (int i = 1; i <= 60; ++i)
        list += (i > 1 ? "," : "") + std::string("Svc") + std::to_string(i);
    const ServiceListingRead read =
        ParseServiceListing({"\"svchost.exe\",\"8\",\"" + list + "\""}, 8);
    ASSERT_EQ(read.services.size(), 50u);
    EXPECT_EQ(read.services.front(), "Svc1");
    EXPECT_EQ(read.services.back(), "Svc50");

    // Exactly fifty: the fiftieth is the last and loses its closing quote.
    list.resize(list.find(",Svc51"));
    EXPECT_EQ(ParseServiceListing({"\"svchost.exe\",\"8\",\"" + list + "\""}, 8).services.back(),
              "Svc50");
}

TEST(ServiceListing, LinesThatAreNotTheProcesssEndPollingWithoutServices) {
    const Lines cases[] = {
        {R"("svchost.exe","12345","RpcSs")"}, // another id that merely starts the same
        {R"("svchost.exe","1","RpcSs")"},
        {R"("SVCHOST.EXE","1234","RpcSs")"}, // the image name matches in exact case only
        {"INFO: No tasks are running which match the specified criteria."},
        {"", "   ", "svchost.exe"},
    };
    for (const Lines& lines : cases) {
        SCOPED_TRACE(lines.front());
        const ServiceListingRead read = ParseServiceListing(lines, 1234);
        EXPECT_TRUE(read.anyLine);
        EXPECT_FALSE(read.hostLine);
        EXPECT_TRUE(read.services.empty());
    }
}

TEST(ServiceListing, NothingWrittenYetKeepsPolling) {
    for (const Lines& lines : {Lines{}, Lines{"", " \t ", "\n"}}) {
        const ServiceListingRead read = ParseServiceListing(lines, 1234);
        EXPECT_FALSE(read.anyLine);
        EXPECT_FALSE(read.hostLine);
    }
}

TEST(ServiceListing, TheProcesssLineAmongOthers) {
    const Lines lines = {R"("svchost.exe","99","Other")", R"("svchost.exe","7","Dhcp,RpcSs")"};
    EXPECT_EQ(ParseServiceListing(lines, 7).services, (std::vector<std::string>{"Dhcp", "RpcSs"}));
    EXPECT_EQ(ParseServiceListing(lines, -1).services, std::vector<std::string>{});
}

TEST(ServiceListing, EssentialServicesInExactCase) {
    using Names = std::vector<std::string>;
    EXPECT_TRUE(HasEssentialService({"Dhcp", "TermService"}));
    EXPECT_TRUE(HasEssentialService({"RpcSs"}));
    EXPECT_TRUE(HasEssentialService({"DcomLaunch"}));
    EXPECT_FALSE(HasEssentialService({"rpcss", "RPCSS", "Termservice", "RpcSs "}));
    EXPECT_FALSE(HasEssentialService(Names{}));
}

TEST(LineFile, TrimsTheEndButNeverTheFirstCharacter) {
    EXPECT_EQ(TrimLineEnd("abc \t\r\n"), "abc");
    EXPECT_EQ(TrimLineEnd("  a b  "), "  a b");
    EXPECT_EQ(TrimLineEnd("\"x\",\"1\"\n"), "\"x\",\"1\"");
    EXPECT_EQ(TrimLineEnd(" \r\n"), " ");
    EXPECT_EQ(TrimLineEnd("\n"), "\n");
    EXPECT_EQ(TrimLineEnd(""), "");
}

TEST(LineFile, ReadsLineByLineInTextMode) {
    EXPECT_EQ(LineFileLines("a\r\nb  \r\n\r\nc"), (Lines{"a", "b", "\n", "c"}));
    EXPECT_EQ(LineFileLines("a\n"), Lines{"a"});
    EXPECT_EQ(LineFileLines(""), Lines{});
    // A lone carriage return is no line end.
    EXPECT_EQ(LineFileLines("a\rb\n"), Lines{"a\rb"});
}

TEST(LineFile, ALongLineArrivesInBufferSizedReads) {
    const std::string longLine(2047, 'x');
    EXPECT_EQ(LineFileLines(longLine + "\r\nz"), (Lines{longLine, "\n", "z"}));
    EXPECT_EQ(LineFileLines(longLine + "yy\n"), (Lines{longLine, "yy"}));
}

} // namespace
