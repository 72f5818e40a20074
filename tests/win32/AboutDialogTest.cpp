// The about box and its links, opened in-process over the program's own templates.

#include "ScriptedDialog.h"
#include "TestSupport.h"

#include "about/AboutDialog.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "platform/WindowText.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <winsock2.h>

#include <atomic>
#include <functional>
#include <thread>
#include <map>

namespace {

constexpr char kNoConnection[] =
    "Unable to Get Internet Connection !!! No Update Check Availalble ...";

// The update check's values in memory, counting what is asked of them.
class MemorySettings : public UpdateSettings {
  public:
    std::optional<uint32_t> Read(UpdateValue value) override {
        ++reads;
        const auto found = values.find(value);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(UpdateValue value, uint32_t data) override {
        ++writes;
        values[value] = data;
    }
    std::map<UpdateValue, uint32_t> values;
    int reads = 0;
    int writes = 0;
};

bool NeverConnected() {
    return false;
}

using ScriptedAbout = Scripted<AboutDialog>;

HyperLink& LinkOf(const ScriptedAbout& about, int id) {
    return *dynamic_cast<HyperLink*>(Control::FromHandle(about.Item(id)));
}

// How many pixels of the label, drawn as it draws itself, have the colour.
int PixelsOf(HWND label, COLORREF colour) {
    RECT client{};
    GetClientRect(label, &client);
    MemorySurface surface(client.right, client.bottom);
    PatBlt(surface.Dc(), 0, 0, client.right, client.bottom, WHITENESS);
    SendMessageA(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.Dc()), PRF_CLIENT);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            count += surface.Pixel(x, y) == colour;
    return count;
}

struct TooltipSearch {
    HWND label;
    std::string text;
};

BOOL CALLBACK MatchTooltip(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<TooltipSearch*>(param);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) != 0)
        return TRUE;
    char text[256] = {};
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (!SendMessageA(window, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)) ||
        tool.hwnd != search.label)
        return TRUE;
    search.text = text;
    return FALSE;
}

// The text of the tooltip over the label, or empty.
std::string TooltipOf(HWND label) {
    TooltipSearch search{label, {}};
    EnumThreadWindows(GetCurrentThreadId(), MatchTooltip, reinterpret_cast<LPARAM>(&search));
    return search.text;
}

void Click(HWND label) {
    SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
}

TEST(AboutBox, ShowsTheSessionItRunsIn) {
    char login[256] = {};
    DWORD length = sizeof login - 1;
    ASSERT_TRUE(GetUserNameA(login, &length));
    WSADATA sockets;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 0), &sockets), 0);
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host), 0);
    WSACleanup();

    MemorySettings settings;
    UpdateCheck check(settings);
    std::map<int, std::string> shown;
    ScriptedAbout about(
        [&](ScriptedAbout& a) {
            for (int id : {1022, AboutDialog::kLoginName, AboutDialog::kComputerName,
                           AboutDialog::kAddress, AboutDialog::kMail, AboutDialog::kWebSite})
                shown[id] = WindowText(a.Item(id));
            PostMessageA(a.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, BannerValues{}, check);
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_EQ(shown[1022], "Quellwarden 3.0");
    EXPECT_EQ(shown[AboutDialog::kLoginName], std::string("Login Name: ") + login);
    EXPECT_EQ(shown[AboutDialog::kComputerName], std::string("Computer Name: ") + host);
    const std::string address = shown[AboutDialog::kAddress];
    ASSERT_EQ(address.rfind("TCP/IP Address: ", 0), 0u) << address;
    const std::string dotted = address.substr(16);
    EXPECT_TRUE(dotted.empty() || inet_addr(dotted.c_str()) != INADDR_NONE) << dotted;
    EXPECT_EQ(shown[AboutDialog::kMail], "quellwarden@velmor.example");
    EXPECT_EQ(shown[AboutDialog::kWebSite], "http://www.velmor.example");
    EXPECT_EQ(settings.reads, 0) << "no update check on its own";
}

BOOL CALLBACK MatchCredits(HWND window, LPARAM param) {
    if (!IsWindowVisible(window) || !GetDlgItem(window, 1149))
        return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

TEST(AboutBox, CreditsOpenOverIt) {
    MemorySettings settings;
    UpdateCheck check(settings);
    const DWORD thread = GetCurrentThreadId();
    std::atomic<bool> closed{false};
    ScriptedAbout about(
        [&](ScriptedAbout& a) {
            // The credits run modally over the about box: close them from outside.
            std::thread closer([&] {
                WaitUntil(
                    [&] {
                        HWND credits = nullptr;
                        EnumThreadWindows(thread, MatchCredits, reinterpret_cast<LPARAM>(&credits));
                        if (credits && GetWindow(credits, GW_OWNER) == a.Handle()) {
                            PostMessageA(credits, WM_COMMAND, IDOK, 0);
                            closed = true;
                        }
                        return closed.load();
                    },
                    10000);
            });
            SendMessageA(a.Handle(), WM_COMMAND, AboutDialog::kCredits, 0);
            closer.join();
            PostMessageA(a.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, BannerValues{}, check);
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_TRUE(closed) << "no credits over the about box";
}

TEST(AboutBox, CheckUpdateWithoutAConnectionShowsItsMessageAndNoDialog) {
    MemorySettings settings;
    UpdateCheck check(settings, NeverConnected);
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    ScriptedAbout about(
        [&](ScriptedAbout& a) {
            SendMessageA(a.Handle(), WM_COMMAND, AboutDialog::kCheckUpdate, 0);
            PostMessageA(a.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, BannerValues{}, check);
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{kNoConnection});
    EXPECT_EQ(settings.reads + settings.writes, 0) << "no check ran, nothing was stored";
    EXPECT_EQ(check.Result(), UpdateResult::NoAnswer);
}

TEST(AboutBox, LinksFitTheirTextShowHoverAndVisitedColoursAndOpenOnlyWebAndMail) {
    MemorySettings settings;
    UpdateCheck check(settings);
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    std::vector<std::string> opened;
    ScriptedAbout about(
        [&](ScriptedAbout& a) {
            HWND web = a.Item(AboutDialog::kWebSite);
            HWND mail = a.Item(AboutDialog::kMail);
            LinkOf(a, AboutDialog::kWebSite).SetOpener([&](const std::string& target) {
                opened.push_back(target);
                return INT_PTR{42};
            });
            LinkOf(a, AboutDialog::kMail).SetOpener([&](const std::string& target) {
                opened.push_back(target);
                return INT_PTR{26}; // a sharing violation
            });

            // Sized to its text.
            SIZE text{};
            RECT place{};
            GetWindowRect(web, &place);
            {
                WindowDc dc(web);
                SelectionScope font(dc.Dc(),
                                    reinterpret_cast<HGDIOBJ>(SendMessageA(web, WM_GETFONT, 0, 0)));
                GetTextExtentPoint32A(dc.Dc(), "http://www.velmor.example", 25, &text);
            }
            EXPECT_EQ(place.right - place.left, text.cx);
            EXPECT_EQ(place.bottom - place.top, text.cy);

            EXPECT_EQ(GetFocus(), a.Item(IDOK)) << "the focus starts on the button";
            EXPECT_EQ(TooltipOf(web), "http://www.velmor.example");
            EXPECT_EQ(TooltipOf(mail), "mailto:quellwarden@velmor.example?Subject=Quellwarden 2.2");
            EXPECT_GT(PixelsOf(web, HyperLink::kLinkColour), 0);
            SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
            EXPECT_GT(PixelsOf(web, HyperLink::kHoverColour), 0) << "under the mouse";
            EXPECT_EQ(PixelsOf(web, HyperLink::kLinkColour), 0);
            SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));
            EXPECT_EQ(PixelsOf(web, HyperLink::kHoverColour), 0) << "the mouse has left";

            Click(web);
            EXPECT_TRUE(LinkOf(a, AboutDialog::kWebSite).Visited());
            EXPECT_GT(PixelsOf(web, HyperLink::kVisitedColour), 0);
            SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
            EXPECT_GT(PixelsOf(web, HyperLink::kHoverColour), 0) << "hover wins over visited";
            SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -5));

            // The keyboard opens it too: Enter on the focused link.
            SetFocus(mail);
            EXPECT_GT(PixelsOf(mail, HyperLink::kHoverColour), 0) << "focused";
            MSG enter{mail, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
            EXPECT_TRUE(
                SendMessageA(mail, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTMESSAGE);
            SendMessageA(mail, WM_KEYDOWN, VK_RETURN, 0);
            EXPECT_FALSE(LinkOf(a, AboutDialog::kMail).Visited()) << "the shell failed";

            for (const char* refused : {"file:///C:/windows/notepad.exe",
                                        "C:\\windows\\notepad.exe", "cmd.exe /c calc"}) {
                LinkOf(a, AboutDialog::kWebSite).SetTarget(refused);
                Click(web);
            }
            PostMessageA(a.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, BannerValues{}, check);
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "http://www.velmor.example",
                          "mailto:quellwarden@velmor.example?Subject=Quellwarden 2.2"}));
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{
                                    "Unable to open hyperlink:\n\nA sharing violation occurred. "});
}

} // namespace
