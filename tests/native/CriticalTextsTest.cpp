#include "process/CriticalTexts.h"
#include "process/ServiceListing.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST(CriticalTexts, RebootQuestionDecision) {
    struct Case {
        const char* label;
        CriticalKind kind;
        std::string name;
        Names services;
        std::optional<std::string> asked;
    };
    constexpr auto host = CriticalKind::ServiceHost;
    constexpr auto windows = CriticalKind::WindowsCritical;
    const Case cases[] = {
        {"TermService and another", host, "svchost.exe", {"Dhcp", "TermService"}, "SvcHost.exe"},
        {"DcomLaunch", host, "SVCHOST.EXE", {"DcomLaunch"}, "SvcHost.exe"},
        {"other services only", host, "svchost.exe", {"Dhcp", "Dnscache"}, std::nullopt},
        {"lower-case rpcss", host, "svchost.exe", {"rpcss"}, std::nullopt},
        {"listing not read", host, "svchost.exe", {}, std::nullopt},
        {"csrss as written", windows, "csrss.exe", {}, "csrss.exe"},
        {"lsass as written", windows, "LsAss.Exe", {}, "LsAss.Exe"},
        {"kind 2, other name", windows, "winlogon.exe", {}, std::nullopt},
        {"kind 2, a path", windows, "C:\\csrss.exe", {}, std::nullopt},
        {"not critical", CriticalKind::None, "csrss.exe", {"RpcSs"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(RebootQuestionName(c.kind, c.name, c.services), c.asked);
    }
    EXPECT_EQ(RebootQuestion("SvcHost.exe"),
              "Killing this Instance of SvcHost.exe will force a Computer Reboot !!! Proceed "
              "Anyway ? ");
}

TEST(CriticalTexts, ServiceHostExplanationNamesTargetAndId) {
    const std::string text = ServiceHostExplanation("svchost.exe", 1234);
    EXPECT_EQ(text.substr(text.find("List of")),
              "List of Services Linked to svchost.exe with Id 1234 \r\n");
    EXPECT_EQ(text.find("SvcHost is a Generic Host Process"), 0u);
    EXPECT_NE(text.find("(.dll). Killing a SvcHost"), std::string::npos);
    EXPECT_NE(text.find("for Windows. \r\n\r\nList of"), std::string::npos);
    EXPECT_NE(ServiceHostExplanation("svchost.exe", -1).find("with Id -1 \r\n"), std::string::npos);
}

TEST(CriticalTexts, WindowsCriticalBlocksByNameAnyCase) {
    const std::string csrss = WindowsCriticalExplanation("csrss.exe");
    const std::string lsass = WindowsCriticalExplanation("LSASS.exe");
    EXPECT_EQ(csrss, WindowsCriticalExplanation("CSRSS.EXE"));
    EXPECT_EQ(csrss.find("Csrss.exe is the user-mode portion"), 0u);
    EXPECT_EQ(lsass.find("Lsass.exe stands for Local Security Authority Service."), 0u);
    // The csrss block has always ended its reboot line with two dots, lsass with three.
    EXPECT_NE(csrss.find("Computer Reboot ..\r\n\r\nMore information here: "), std::string::npos);
    EXPECT_NE(lsass.find("Computer Reboot ...\r\n\r\nMore information here: "), std::string::npos);
    EXPECT_EQ(csrss.substr(csrss.rfind(' ') + 1),
              std::string(kFileInfoSite) + "/fileinfo/csrss-exe/");
    EXPECT_EQ(lsass.substr(lsass.rfind(' ') + 1),
              std::string(kFileInfoSite) + "/fileinfo/lsass-exe/");
    EXPECT_EQ(WindowsCriticalExplanation("csrss"), "");
}

TEST(CriticalTexts, OneLookUpLinePerService) {
    EXPECT_EQ(ServiceLines({"RpcSs", "Dhcp"}),
              "RpcSs     More information here: http://www.fileinfo.example/search/?s=RpcSs\r\n"
              "Dhcp     More information here: http://www.fileinfo.example/search/?s=Dhcp\r\n");
    EXPECT_EQ(ServiceLines({}), "");
}

} // namespace
