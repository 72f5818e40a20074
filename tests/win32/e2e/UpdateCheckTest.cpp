// The update check of a real Quellwarden.exe against a real web server on
// 127.0.0.1, at start-up and from the about box.

#include "ProgramDriver.h"
#include "VersionServer.h"

#include "platform/Registry.h"
#include "res/ProductInfo.h"
#include "platform/Handle.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kAbout = 1002;
constexpr int kCheckUpdate = 1098;
constexpr int kLoginName = 1014; // of the about box alone
constexpr int kLocalVersion = 2390;
constexpr int kLatestVersion = 2391;
constexpr int kVerdict = 2394;
constexpr int kLink = 1166;
constexpr int kNoUpdateCheck = 2396;

constexpr char kNewVersionText[] =
    "A new Version is Available from Internet. Please Click on the Link to Get More "
    "Informations and Download the Latest release of Quellwarden";

// Settings of this version with the automatic check on or off, never checked before.
void StoreSwitch(DWORD noUpdateCheck) {
    CreateBranch(HKEY_CURRENT_USER, ParametersKey);
    const RegistryKey settings(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write);
    settings.WriteDword("NoUpdateCheck", noUpdateCheck);
    settings.WriteDword("CurrentVersion", 30);
    HKEY opened = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, ParametersKey, 0, KEY_SET_VALUE, &opened);
    const UniqueRegistryKey key(opened);
    RegDeleteValueA(key.Get(), "LastCheckTime");
}

std::optional<uint32_t> Stored(const char* name) {
    return RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read).ReadDword(name);
}

// Text of a control of another process (an edit's too).
std::string TextOf(HWND window, int id) {
    char text[1024] = {};
    SendMessageA(GetDlgItem(window, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

bool IsRunning(const char* exeName) {
    const UniqueFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more;
         more = Process32Next(snapshot.Get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, exeName) == 0)
            return true;
    }
    return false;
}

class Program {
  public:
    explicit Program(const TestDirectory& dir) : process_(dir.CopyFromBin("Quellwarden.exe")) {}
    ~Program() {
        if (HWND main = WaitForMainWindow(process_.Id(), 15000))
            PostMessageA(main, WM_COMMAND, IDOK, 0);
        process_.WaitForExit(10000);
    }
    DWORD Id() const { return process_.Id(); }
    // The splash goes at a click, before its first tick: no check at start-up.
    void SkipSplash() const {
        if (HWND splash = WaitForWindowWithChild(process_.Id(), kSplashTitle, 10000))
            PostMessageA(splash, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    }
    HWND UpdateDialog(DWORD timeoutMs) const {
        return WaitForWindowWithChild(process_.Id(), kNoUpdateCheck, timeoutMs);
    }
    struct CheckedDialog {
        HWND dialog = nullptr;
        DWORD waitedMs = 0; // from the click on "Check Update" until the dialog showed
    };
    // The update dialog opened through the about box's "Check Update".
    CheckedDialog CheckFromAboutBox(DWORD timeoutMs) const {
        HWND main = WaitForMainWindow(process_.Id());
        PostMessageA(main, WM_COMMAND, kAbout, 0);
        HWND about = WaitForWindowWithChild(process_.Id(), kLoginName, 10000);
        if (!about)
            return {};
        const DWORD start = GetTickCount();
        PostMessageA(about, WM_COMMAND, kCheckUpdate, 0);
        HWND dialog = UpdateDialog(timeoutMs);
        return {dialog, GetTickCount() - start};
    }
    // Closes whatever dialogs are open on top of the main window.
    void CloseDialogs() const {
        for (int id : {kNoUpdateCheck, kLoginName}) {
            if (HWND dialog = WaitForWindowWithChild(process_.Id(), id, 2000)) {
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                WaitUntil([&] { return !IsWindowVisible(dialog); }, 5000);
            }
        }
    }

  private:
    RunningProcess process_;
};

TEST(UpdateCheck, ANewerVersionIsOfferedAtStartUpAndTheTickedBoxSwitchesTheCheckOff) {
    TestDirectory dir;
    VersionServer server(dir, "3|1|0|http://www.velmor.example/download.php\r\n");
    ASSERT_TRUE(server.Running());
    StoreSwitch(0);
    const auto before = static_cast<DWORD>(std::time(nullptr));

    Program program(dir);
    HWND offer = program.UpdateDialog(20000);
    ASSERT_NE(offer, nullptr) << "the offer comes before the main window is used";
    EXPECT_EQ(TextOf(offer, kLocalVersion), "3.0");
    EXPECT_EQ(TextOf(offer, kLatestVersion), "3.1");
    EXPECT_EQ(TextOf(offer, kVerdict), kNewVersionText);
    EXPECT_EQ(TextOf(offer, kLink), "http://www.velmor.example/download.php");
    EXPECT_EQ(SendMessageA(GetDlgItem(offer, kNoUpdateCheck), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    const std::string requests = server.Requests();
    EXPECT_NE(requests.find("GET http://www.velmor.example:80/version/quellwarden_version.txt"),
              std::string::npos)
        << requests;
    EXPECT_NE(requests.find("User-Agent: Quellwarden"), std::string::npos);
    EXPECT_NE(requests.find("Pragma: no-cache"), std::string::npos);
    EXPECT_GE(Stored("LastCheckTime").value_or(0), before);

    SendMessageA(GetDlgItem(offer, kNoUpdateCheck), BM_CLICK, 0, 0);
    PostMessageA(offer, WM_COMMAND, IDOK, 0);
    ASSERT_NE(WaitForMainWindow(program.Id()), nullptr);
    EXPECT_TRUE(WaitUntil([] { return Stored("NoUpdateCheck") == 1u; }, 5000));
}

TEST(UpdateCheck, TheAboutBoxChecksAgainAndTheLatestVersionSaysSo) {
    TestDirectory dir;
    VersionServer server(dir, "3|0|0|http://www.velmor.example/download.php");
    ASSERT_TRUE(server.Running());
    StoreSwitch(1);

    Program program(dir);
    // Switched off: the first tick asks nothing, and nothing is offered.
    ASSERT_NE(WaitForMainWindow(program.Id()), nullptr);
    EXPECT_EQ(program.UpdateDialog(0), nullptr);
    EXPECT_EQ(server.Requests(), "");

    HWND dialog = program.CheckFromAboutBox(15000).dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog, kLocalVersion), "3.0");
    EXPECT_EQ(TextOf(dialog, kLatestVersion), "3.0");
    EXPECT_EQ(TextOf(dialog, kVerdict), "You are using the latest version of Quellwarden");
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, kNoUpdateCheck), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "the box shows the stored switch";
    EXPECT_NE(server.Requests(), "");
    program.CloseDialogs();
}

// No version in the answer, or no answer at all: the dialog says "Unknown".
TEST(UpdateCheck, AServerThatNeverAnswersStallsOrAnswersGarbageGivesUnknown) {
    std::string garbage = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 4000; ++i)
        garbage += static_cast<char>((i * 37 + 11) % 256);
    using Fault = VersionServer::Fault;
    struct Case {
        const char* what;
        VersionServer::Answer answer;
    };
    const Case cases[] = {{"accepts and never answers", VersionServer::Failing(Fault::Silent)},
                          {"sends its headers, then nothing", VersionServer::Failing(Fault::Stall)},
                          {"a long reply of binary garbage", {200, garbage}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory dir;
        VersionServer server(dir, {c.answer});
        const bool silent = c.answer.fault != Fault::None;
        ASSERT_TRUE(server.Running());
        StoreSwitch(1);

        Program program(dir);
        program.SkipSplash();
        const auto [dialog, waited] = program.CheckFromAboutBox(25000);
        ASSERT_NE(dialog, nullptr);
        if (silent) {
            EXPECT_GE(waited, 9000u);
            // Without the limit the open waits for the server as long as the system does.
            EXPECT_LE(waited, 14000u) << "ten seconds, the closing of the session and the dialog";
        }
        EXPECT_NE(server.Requests(), "") << "the server had the request";
        EXPECT_EQ(TextOf(dialog, kLocalVersion), "3.0");
        EXPECT_EQ(TextOf(dialog, kLatestVersion), "0.0");
        EXPECT_EQ(TextOf(dialog, kVerdict), "Unknown");
        EXPECT_EQ(TextOf(dialog, kLink), "Unknown");
        // Without an answer the next start asks again.
        EXPECT_EQ(Stored("LastCheckTime").has_value(), !silent);
        program.CloseDialogs();
    }
}

TEST(UpdateCheck, TheFirstStartEverKeepsTheTickedBoxForTheSecondStart) {
    TestDirectory dir;
    VersionServer server(dir, "3|1|0|http://www.velmor.example/download.php\r\n");
    ASSERT_TRUE(server.Running());
    RegDeleteKeyA(HKEY_CURRENT_USER, ParametersKey);
    {
        Program first(dir);
        HWND offer = first.UpdateDialog(20000);
        ASSERT_NE(offer, nullptr) << "the first start offers the newer version";
        EXPECT_EQ(Stored("CurrentVersion"), 30u) << "the check made the key";
        EXPECT_EQ(Stored("NoUpdateCheck"), 0u);
        EXPECT_TRUE(Stored("LastCheckTime").has_value());
        SendMessageA(GetDlgItem(offer, kNoUpdateCheck), BM_CLICK, 0, 0);
        PostMessageA(offer, WM_COMMAND, IDOK, 0);
        ASSERT_NE(WaitForMainWindow(first.Id()), nullptr);
        EXPECT_TRUE(WaitUntil([] { return Stored("NoUpdateCheck") == 1u; }, 5000));
    }
    const std::string firstRequests = server.Requests();
    ASSERT_NE(firstRequests, "");
    // Due again, so only the ticked box holds the second start's check back.
    RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
        .WriteDword("LastCheckTime", 0);

    Program second(dir);
    ASSERT_NE(WaitForMainWindow(second.Id()), nullptr) << "past the splash and its first tick";
    EXPECT_EQ(second.UpdateDialog(2000), nullptr);
    EXPECT_EQ(server.Requests(), firstRequests) << "no request reached the server";
    EXPECT_EQ(Stored("CurrentVersion"), 30u);
    EXPECT_EQ(Stored("NoUpdateCheck"), 1u);
}

// Only a 200 is a version file: an error page or a redirect that reads like one
// is no answer, and a redirect is not followed.
TEST(UpdateCheck, ErrorPagesAndRedirectsGiveUnknown) {
    const std::string newer = "9|9|9|http://from404.example/";
    struct Case {
        const char* what;
        std::vector<VersionServer::Answer> answers;
    };
    const Case cases[] = {
        {"404 with a version file", {{404, newer}}},
        {"500 with a version file", {{500, newer}}},
        {"301 to another host", {{301, "http://other.example/v.txt"}, {200, newer}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory dir;
        VersionServer server(dir, c.answers);
        ASSERT_TRUE(server.Running());
        StoreSwitch(1);

        Program program(dir);
        program.SkipSplash();
        HWND dialog = program.CheckFromAboutBox(25000).dialog;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TextOf(dialog, kLatestVersion), "0.0");
        EXPECT_EQ(TextOf(dialog, kVerdict), "Unknown");
        EXPECT_EQ(TextOf(dialog, kLink), "Unknown");
        const std::string requests = server.Requests();
        EXPECT_NE(requests, "");
        EXPECT_EQ(requests.find("other.example"), std::string::npos) << requests;
        // The server answered: the next automatic check waits its 28 days.
        EXPECT_TRUE(Stored("LastCheckTime").has_value());
        program.CloseDialogs();
    }
}

TEST(UpdateCheck, AFailedCheckForgetsTheAnswerBeforeIt) {
    TestDirectory dir;
    VersionServer server(dir, {{200, "3|1|0|http://www.velmor.example/download.php"},
                               VersionServer::Failing(VersionServer::Fault::Reset)});
    ASSERT_TRUE(server.Running());
    StoreSwitch(1);

    Program program(dir);
    program.SkipSplash();
    HWND good = program.CheckFromAboutBox(15000).dialog;
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(TextOf(good, kVerdict), kNewVersionText);
    EXPECT_EQ(TextOf(good, kLink), "http://www.velmor.example/download.php");
    program.CloseDialogs();

    HWND failed = program.CheckFromAboutBox(25000).dialog;
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(TextOf(failed, kLocalVersion), "3.0");
    EXPECT_EQ(TextOf(failed, kLatestVersion), "0.0");
    EXPECT_EQ(TextOf(failed, kVerdict), "Unknown");
    EXPECT_EQ(TextOf(failed, kLink), "Unknown");
    program.CloseDialogs();
}

TEST(UpdateCheck, ALinkToAFileIsNeitherShownNorOpened) {
    TestDirectory dir;
    const std::string target = dir.CopyFromBin("qw_closer.exe", "closer_linked.exe");
    VersionServer server(dir, "3|1|0|file:///" + target + "\r\n");
    ASSERT_TRUE(server.Running());
    StoreSwitch(0);

    Program program(dir);
    HWND offer = program.UpdateDialog(20000);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer, kLatestVersion), "3.1");
    EXPECT_EQ(TextOf(offer, kLink), "Unknown");
    RECT link;
    GetWindowRect(GetDlgItem(offer, kLink), &link);
    ClickAt(CentreOf(link));
    EXPECT_FALSE(WaitUntil([] { return IsRunning("closer_linked.exe"); }, 3000))
        << "the click started the file";
    PostMessageA(offer, WM_COMMAND, IDOK, 0);
}

} // namespace
