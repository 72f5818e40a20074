// The link edit on a real read-only edit: the addresses of the visible text
// are found and drawn as links, the mouse over one shows the hand and the
// hover colour, and only a click that selects nothing opens the link pressed.

#include "TestSupport.h"

#include "controls/LinkEdit.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/WindowText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kTemplate = 610;
constexpr int kEdit = 611;
constexpr int kLineHeight = 13; // of the template's font, underline included

const std::string kWeb = "http://www.fileinfo.example/fileinfo/csrss-exe/";
const std::string kMail = "MAILTO:help@velmor.example";
const std::string kText = "More information here: " + kWeb + "\r\nor write to " + kMail +
                          "\r\nbut not to www.velmor.example today.";

class LinkEditTest : public ::testing::Test {
  protected:
    void SetUp() override { Show(kText); }

    void Show(const std::string& text) {
        ASSERT_TRUE(dialog_.Create());
        SetWindowPos(dialog_.Handle(), HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE);
        SetWindowTextA(Edit(), text.c_str());
        ASSERT_TRUE(links.SubclassItem(dialog_.Handle(), kEdit));
        links.SetOpener([this](const std::string& link) {
            opened.push_back(link);
            return INT_PTR{42};
        });
        UpdateWindow(dialog_.Handle());
        PumpPendingMessages();
    }

    HWND Edit() const { return dialog_.Item(kEdit); }
    int Offset(const std::string& word) const {
        return static_cast<int>(WindowText(Edit()).find(word));
    }
    TextSpan SpanOf(const std::string& word) const {
        return {Offset(word), static_cast<int32_t>(word.size())};
    }

    POINT CharTopLeft(int index) const {
        const auto packed = SendMessageA(Edit(), EM_POSFROMCHAR, index, 0);
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }
    // A point inside the character at index.
    POINT CharPoint(int index) const {
        const POINT at = CharTopLeft(index);
        return {at.x + 2, at.y + 4};
    }
    POINT Inside(const std::string& word) const { return CharPoint(Offset(word) + 3); }

    // Whether the band where the word's characters are drawn holds the colour.
    bool WordHasColour(const std::string& word, COLORREF colour) const {
        const RECT client = [this] {
            RECT r;
            GetClientRect(Edit(), &r);
            return r;
        }();
        MemorySurface shot(client.right, client.bottom);
        BitBlt(shot.Dc(), 0, 0, client.right, client.bottom, WindowDc(Edit()).Dc(), 0, 0, SRCCOPY);
        const int first = Offset(word);
        for (int index = first; index < first + static_cast<int>(word.size()); ++index) {
            const POINT at = CharTopLeft(index);
            for (int y = at.y; y < at.y + kLineHeight; ++y) {
                for (int x = at.x; x < at.x + 4; ++x) {
                    if (shot.Pixel(x, y) == colour)
                        return true;
                }
            }
        }
        return false;
    }

    void Click(POINT down, POINT up) {
        SendMessageA(Edit(), EM_SETSEL, 0, 0);
        SendMessageA(Edit(), WM_LBUTTONDOWN, MK_LBUTTON, AsLParam(down));
        if (up.x != down.x || up.y != down.y)
            SendMessageA(Edit(), WM_MOUSEMOVE, MK_LBUTTON, AsLParam(up));
        SendMessageA(Edit(), WM_LBUTTONUP, 0, AsLParam(up));
    }

    void MoveTo(POINT client) {
        POINT screen = client;
        ClientToScreen(Edit(), &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(Edit(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Edit()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        SendMessageA(Edit(), WM_MOUSEMOVE, 0, AsLParam(client));
    }

    Dialog dialog_{kTemplate};
    LinkEdit links;
    std::vector<std::string> opened;
};

TEST_F(LinkEditTest, OnlyTheAddressesAreFoundAndDrawnAsLinks) {
    EXPECT_EQ(links.Links(), (std::vector<TextSpan>{SpanOf(kWeb), SpanOf(kMail)}));
    EXPECT_TRUE(WordHasColour(kWeb, LinkEdit::kLinkColour));
    EXPECT_TRUE(WordHasColour(kMail, LinkEdit::kLinkColour));
    for (const char* word : {"information", "www.velmor.example", "write"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(WordHasColour(word, LinkEdit::kLinkColour));
    }
}

TEST_F(LinkEditTest, ScrollingBringsTheLinksBelowIntoViewAtTheirNewPlace) {
    std::string text;
    for (int line = 0; line < 20; ++line)
        text += "line " + std::to_string(line) + "\r\n";
    const std::string distant = "http://distant.velmor.example/";
    text += "and at last " + distant;
    DestroyWindow(dialog_.Handle());
    Show(text);
    EXPECT_TRUE(links.Links().empty());

    SendMessageA(Edit(), WM_VSCROLL, SB_BOTTOM, 0);
    PumpPendingMessages();
    EXPECT_EQ(links.Links(), (std::vector<TextSpan>{SpanOf(distant)}));
    EXPECT_TRUE(WordHasColour(distant, LinkEdit::kLinkColour));
}

TEST_F(LinkEditTest, OverALinkTheHandAndTheHoverColour) {
    const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    MoveTo(Inside(kWeb));
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_TRUE(WordHasColour(kWeb, LinkEdit::kHoverColour));
    EXPECT_FALSE(WordHasColour(kMail, LinkEdit::kHoverColour));
    EXPECT_TRUE(WordHasColour(kMail, LinkEdit::kLinkColour));

    MoveTo(Inside("information"));
    EXPECT_NE(GetCursor(), hand);
    EXPECT_FALSE(WordHasColour(kWeb, LinkEdit::kHoverColour));
    EXPECT_TRUE(WordHasColour(kWeb, LinkEdit::kLinkColour));
}

TEST_F(LinkEditTest, OnlyAClickThatSelectsNothingOpensTheLinkPressed) {
    struct Case {
        const char* what;
        POINT down;
        POINT up;
        std::vector<std::string> opens;
    };
    const Case cases[] = {
        {"click on the web address", Inside(kWeb), Inside(kWeb), {kWeb}},
        {"click on the mail address", Inside(kMail), Inside(kMail), {kMail}},
        {"click on a plain word", Inside("information"), Inside("information"), {}},
        {"click on an address without a scheme", Inside("www.velmor"), Inside("www.velmor"), {}},
        {"drag selecting along the address", CharPoint(Offset(kWeb) + 1), Inside(kWeb), {}},
        {"pressed on one link, released on the other", Inside(kWeb), Inside(kMail), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        Click(c.down, c.up);
        EXPECT_EQ(opened, c.opens);
    }
}

TEST_F(LinkEditTest, BelowTheLastLineIsNoLink) {
    DestroyWindow(dialog_.Handle());
    Show("Last: " + kWeb);
    RECT client;
    GetClientRect(Edit(), &client);
    const POINT below{Inside(kWeb).x, client.bottom - 3};
    ASSERT_EQ(links.Links().size(), 1u);

    MoveTo(below);
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    Click(below, below);
    EXPECT_TRUE(opened.empty());
    Click(Inside(kWeb), Inside(kWeb));
    EXPECT_EQ(opened, std::vector<std::string>{kWeb});
}

// A word that starts like an address but holds a quote is shown as a link, yet the link
// rule keeps it from the shell.
TEST_F(LinkEditTest, AWordTheLinkRuleRefusesIsNotOpened) {
    DestroyWindow(dialog_.Handle());
    const std::string quoted = "http://www.velmor.example/\"x";
    Show("See " + quoted + "\r\nor " + kWeb);
    ASSERT_EQ(links.Links().size(), 2u);
    Click(Inside(quoted), Inside(quoted));
    EXPECT_TRUE(opened.empty());
    Click(Inside(kWeb), Inside(kWeb));
    EXPECT_EQ(opened, std::vector<std::string>{kWeb});
}

} // namespace
