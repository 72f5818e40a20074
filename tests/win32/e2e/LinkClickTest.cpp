// The links of a real Quellwarden.exe under the real mouse: a clicked link opens its
// target once and gives the mouse back, so that the next clicks reach the dialog's
// other controls. The program runs on a desktop of its own, where no window of the
// tests running beside lies under the clicks.

#include "ProgramDriver.h"
#include "VersionServer.h"

#include "platform/Registry.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kAbout = 1002;
constexpr int kAboutMail = 1010;
constexpr int kAboutWebSite = 1008;
constexpr int kAboutLoginName = 1014; // of the about box alone
constexpr int kCheckUpdate = 1098;
constexpr int kUpdateLink = 1166;
constexpr int kNoUpdateCheck = 2396;

constexpr char kMail[] = "mailto:quellwarden@velmor.example?Subject=Quellwarden 2.2";
constexpr char kWebSite[] = "http://www.velmor.example";
constexpr char kDownload[] = "http://www.velmor.example/download.php";

// A real click on the centre of a control once no other window covers its dialog there
// (the shell's window of the last open may still be going). The point may be the
// dialog's frame around the control, which lets the click through.
void ClickOn(HWND control) {
    const POINT centre = CentreOf(WindowRect(control));
    HWND dialog = GetAncestor(control, GA_ROOT);
    EXPECT_TRUE(
        WaitUntil([&] { return GetAncestor(WindowFromPoint(centre), GA_ROOT) == dialog; }, 10000))
        << "something covers control " << GetDlgCtrlID(control);
    ClickAt(centre);
}

// The program's dialog holding the child once its initialisation, which sets up its links
// (and for the update dialog runs the check), is over: it ends with the focus on OK.
HWND ReadyDialog(DWORD programId, int childId, DWORD timeoutMs) {
    HWND dialog = WaitForWindowWithChild(programId, childId, timeoutMs);
    if (!dialog ||
        !WaitUntil([&] { return FocusOf(dialog) == GetDlgItem(dialog, IDOK); }, timeoutMs))
        return nullptr;
    return dialog;
}

HWND OpenAboutBox(HWND main) {
    DWORD programId = 0;
    GetWindowThreadProcessId(main, &programId);
    PostMessageA(main, WM_COMMAND, kAbout, 0);
    return ReadyDialog(programId, kAboutLoginName, 10000);
}

TEST(LinkClick, AfterTheMailLinkTheWebLinkAndOkTakeTheirOwnClicks) {
    TestDirectory dir;
    ShellRecorder shell(dir);
    DesktopProgram program(dir);
    program.Run([&](HWND main) {
        HWND about = OpenAboutBox(main);
        ASSERT_NE(about, nullptr);
        ClickOn(GetDlgItem(about, kAboutMail));
        ASSERT_TRUE(shell.Opened(kMail)) << shell.Recorded();
        ClickOn(GetDlgItem(about, kAboutWebSite));
        ASSERT_TRUE(shell.Opened(kWebSite)) << shell.Recorded();
        ClickOn(GetDlgItem(about, IDOK));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 10000)) << "&Ok closes the box";
    });
    EXPECT_EQ(shell.Count(kMail), 1) << shell.Recorded();
    EXPECT_EQ(shell.Count(kWebSite), 1) << shell.Recorded();
}

// The stored switch, put back as it was when the test ends.
class SwitchKeeper {
  public:
    SwitchKeeper() : kept_(Stored()) {}
    ~SwitchKeeper() {
        if (kept_)
            RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Write)
                .WriteDword("NoUpdateCheck", *kept_);
    }
    static std::optional<uint32_t> Stored() {
        return RegistryKey(HKEY_CURRENT_USER, ParametersKey, RegistryAccess::Read)
            .ReadDword("NoUpdateCheck");
    }

  private:
    std::optional<uint32_t> kept_;
};

TEST(LinkClick, AfterTheDownloadLinkTheCheckBoxAndOkTakeTheirOwnClicks) {
    TestDirectory dir;
    SwitchKeeper keeper;
    VersionServer server(dir, std::string("3|1|0|") + kDownload + "\r\n");
    ASSERT_TRUE(server.Running());
    ShellRecorder shell(dir);
    DesktopProgram program(dir);
    bool wasTicked = false;
    program.Run([&](HWND main) {
        HWND about = OpenAboutBox(main);
        ASSERT_NE(about, nullptr);
        DWORD programId = 0;
        GetWindowThreadProcessId(main, &programId);
        PostMessageA(about, WM_COMMAND, kCheckUpdate, 0);
        HWND offer = ReadyDialog(programId, kNoUpdateCheck, 30000);
        ASSERT_NE(offer, nullptr);
        HWND box = GetDlgItem(offer, kNoUpdateCheck);
        wasTicked = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;

        ClickOn(GetDlgItem(offer, kUpdateLink));
        ASSERT_TRUE(shell.Opened(kDownload)) << shell.Recorded();
        ClickOn(box);
        EXPECT_TRUE(WaitUntil(
            [&] { return (SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != wasTicked; },
            10000))
            << "the click reached the check box";
        ClickOn(GetDlgItem(offer, IDOK));
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(offer); }, 10000)) << "OK closes the dialog";
        PostMessageA(about, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, 10000));
    });
    EXPECT_EQ(shell.Count(kDownload), 1) << shell.Recorded();
    // OK kept the switch as the box showed it.
    EXPECT_EQ(SwitchKeeper::Stored(), DWORD{wasTicked ? 0u : 1u});
}

} // namespace
