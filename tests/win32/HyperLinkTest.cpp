// Hyperlink labels of a test template: fitted to their text where their style
// aligns it, opening their own caption when no target was set.

#include "ScriptedDialog.h"
#include "TestSupport.h"

#include "controls/HyperLink.h"
#include "platform/WindowRect.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int kTemplate = 640;

TEST(HyperLink, FitsItsTextWhereItsStyleAlignsItAndOpensItsCaption) {
    struct Case {
        int id;
        const char* caption;
    };
    const std::array<Case, 3> cases = {{{641, "http://left.example/"},
                                        {642, "http://centre.example/"},
                                        {643, "http://right.example/"}}};
    std::array<HyperLink, 3> links;
    std::vector<std::string> opened;
    Scripted<Dialog> dialog(
        [&](Scripted<Dialog>& d) {
            for (size_t i = 0; i < cases.size(); ++i) {
                HWND label = d.Item(cases[i].id);
                const RECT before = ChildRect(label);
                ASSERT_TRUE(links[i].Subclass(label));
                links[i].SetOpener([&](const std::string& target) {
                    opened.push_back(target);
                    return INT_PTR{33};
                });
                const RECT after = ChildRect(label);
                SCOPED_TRACE(cases[i].caption);
                EXPECT_EQ(links[i].Target(), cases[i].caption);
                EXPECT_LT(after.right - after.left, before.right - before.left);
                switch (cases[i].id) {
                case 641: // left, and centred vertically
                    EXPECT_EQ(after.left, before.left);
                    EXPECT_NEAR(after.top + after.bottom, before.top + before.bottom, 1);
                    break;
                case 642:
                    EXPECT_NEAR(after.left + after.right, before.left + before.right, 1);
                    EXPECT_EQ(after.top, before.top);
                    break;
                default:
                    EXPECT_EQ(after.right, before.right);
                    EXPECT_EQ(after.top, before.top);
                }
                EXPECT_TRUE(GetWindowLongPtrA(label, GWL_STYLE) & WS_TABSTOP);
                // The pointer over the label takes the mouse; the click gives it back.
                SendMessageA(label, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
                EXPECT_EQ(GetCapture(), label);
                SendMessageA(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
                SendMessageA(label, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
                EXPECT_NE(GetCapture(), label) << "the opened link keeps the mouse";
            }
            PostMessageA(d.Handle(), WM_COMMAND, IDOK, 0);
        },
        kTemplate);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened,
              (std::vector<std::string>{cases[0].caption, cases[1].caption, cases[2].caption}));
}

} // namespace
