// The shaded push buttons on real windows, drawn through the button's own owner-draw path.

#include "controls/ShadeButton.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kTemplate = 620;
constexpr int kButton = 621;
constexpr int kTwin = 622;
constexpr int kDecoration = 623;
constexpr int kKillIcon = 153;
constexpr COLORREF kParentColour = 0x00336699;

// What a button shows, read back pixel by pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

Picture Render(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MemorySurface surface(client.right, client.bottom);
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.Dc()), PRF_CLIENT);
    Picture picture{client.right, client.bottom, {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(surface.Pixel(x, y));
    return picture;
}

int Brightness(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// The smallest rectangle around the pixels that pass the test; empty when none does.
template <typename Test> RECT BoundsOf(const Picture& picture, Test test) {
    RECT box{picture.width, picture.height, 0, 0};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (test(x, y)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

bool IsText(COLORREF c) {
    return Brightness(c) < 3 * 80;
}

class ButtonDialog : public Dialog {
  public:
    ButtonDialog() : Dialog(kTemplate) {}
    ShadeButton button;
    ShadeButton twin;
    ShadeButton ok;
    FlatButton decoration;

  protected:
    BOOL OnInitDialog() override {
        button.SubclassItem(Handle(), kButton);
        twin.SubclassItem(Handle(), kTwin);
        ok.SubclassItem(Handle(), IDOK);
        decoration.SubclassItem(Handle(), kDecoration);
        return TRUE;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message != WM_ERASEBKGND)
            return false;
        RECT client{};
        GetClientRect(Handle(), &client);
        FillSolid(reinterpret_cast<HDC>(wParam), client, kParentColour);
        result = 1;
        return true;
    }
};

class ShadeButtonTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        // Sizes in pixels, whatever the dialog font makes of the template.
        SetWindowPos(Item(kButton), nullptr, 10, 10, 100, 64, SWP_NOZORDER);
        SetWindowPos(Item(kTwin), nullptr, 120, 10, 100, 64, SWP_NOZORDER);
        SetWindowPos(Item(kDecoration), nullptr, 230, 10, 40, 36, SWP_NOZORDER);
        for (ShadeButton* b : {&dialog_.button, &dialog_.twin, &dialog_.ok})
            ASSERT_TRUE(b->SetShade(ShadeButton::kSoftBump, 8, 10));
    }
    void TearDown() override {
        // The cursor must not stay over a window the next test makes.
        SetCursorPos(0, 0);
    }

    HWND Item(int id) const { return dialog_.Item(id); }

    // The mouse arrives over the control as the system reports it. (Only tests that need the
    // dialog on the screen show it: hiding a shown window takes Wine a while.)
    void HoverOver(HWND control) {
        if (!IsWindowVisible(dialog_.Handle()))
            SetWindowPos(dialog_.Handle(), HWND_TOPMOST, 100, 100, 500, 300,
                         SWP_NOACTIVATE | SWP_SHOWWINDOW);
        RECT r{};
        GetWindowRect(control, &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    }

    ButtonDialog dialog_;
};

TEST_F(ShadeButtonTest, FacesAreSoftBumpsLighterUnderTheMouse) {
    HWND button = Item(kButton);
    const Picture normal = Render(button);
    // Lighter towards the top-left, darker towards the bottom-right.
    EXPECT_GT(Brightness(normal.At(8, 8)), Brightness(normal.At(50, 32)));
    EXPECT_GT(Brightness(normal.At(50, 32)), Brightness(normal.At(91, 55)));

    HoverOver(button);
    const Picture hover = Render(button);
    // The same grain in a lighter palette, inside a raised border.
    int lighter = 0;
    for (int y = 1; y < 63; ++y)
        for (int x = 1; x < 99; ++x) {
            ASSERT_GE(Brightness(hover.At(x, y)), Brightness(normal.At(x, y))) << x << "," << y;
            lighter += Brightness(hover.At(x, y)) > Brightness(normal.At(x, y));
        }
    // Near the highlight end of the palette a tenth of the way up may round to nothing.
    EXPECT_GT(lighter, 98 * 62 / 2);
    EXPECT_EQ(hover.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(hover.At(0, 40), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(hover.At(99, 40), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(hover.At(50, 63), GetSysColor(COLOR_BTNSHADOW));

    // The face is made once for the size: leaving shows exactly the first one again.
    SendMessageA(button, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Render(button), normal);
}

TEST_F(ShadeButtonTest, TheSystemEndsTheHoverWhenTheMouseLeaves) {
    HWND button = Item(kButton);
    const Picture normal = Render(button);
    HoverOver(button);
    ASSERT_NE(Render(button), normal);

    SetCursorPos(0, 0);
    // The leave notice comes through the message queue, once the system sees the cursor gone.
    const DWORD deadline = GetTickCount() + 10000;
    while (Render(button) != normal && GetTickCount() < deadline) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(20);
    }
    EXPECT_EQ(Render(button), normal);
}

TEST_F(ShadeButtonTest, PressingShiftsFaceAndCaptionByOnePixel) {
    HWND button = Item(kButton);
    HoverOver(button);
    const Picture hover = Render(button);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    const Picture pressed = Render(button);
    for (int y = 1; y < 62; ++y)
        for (int x = 1; x < 98; ++x)
            ASSERT_EQ(pressed.At(x + 1, y + 1), hover.At(x, y)) << x << "," << y;
    // A sunken border.
    EXPECT_EQ(pressed.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pressed.At(50, 63), GetSysColor(COLOR_BTNHIGHLIGHT));

    SetWindowTextA(button, "Kill");
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    const Picture up = Render(button);
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    const Picture down = Render(button);
    RECT upText = BoundsOf(up, [&](int x, int y) { return IsText(up.At(x, y)); });
    const RECT downText = BoundsOf(down, [&](int x, int y) { return IsText(down.At(x, y)); });
    ASSERT_FALSE(IsRectEmpty(&upText));
    OffsetRect(&upText, 1, 1);
    EXPECT_TRUE(EqualRect(&upText, &downText));
}

TEST_F(ShadeButtonTest, DisabledCaptionIsEmbossedAndNeverLightens) {
    HWND button = Item(kButton);
    SetWindowTextA(button, "Kill");
    EnableWindow(button, FALSE);
    const Picture disabled = Render(button);

    // Only the middle, where the face keeps well away from the palette's ends.
    const auto inMiddle = [](int x, int y) { return x > 20 && x < 80 && y > 16 && y < 48; };
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const RECT light = BoundsOf(
        disabled, [&](int x, int y) { return inMiddle(x, y) && disabled.At(x, y) == highlight; });
    const RECT dark = BoundsOf(
        disabled, [&](int x, int y) { return inMiddle(x, y) && disabled.At(x, y) == shadow; });
    ASSERT_FALSE(IsRectEmpty(&light));
    ASSERT_FALSE(IsRectEmpty(&dark));
    EXPECT_EQ(light.right, dark.right + 1);
    EXPECT_EQ(light.bottom, dark.bottom + 1);
    const RECT text = BoundsOf(disabled, [&](int x, int y) { return IsText(disabled.At(x, y)); });
    EXPECT_TRUE(IsRectEmpty(&text)) << "no caption in the text colour";

    HoverOver(button);
    EXPECT_EQ(Render(button), disabled);
}

struct IconCase {
    const char* name;
    int alignment;
    RECT icon;    // where the icon must lie
    RECT caption; // the area the caption is centred in
};

TEST_F(ShadeButtonTest, IconSitsBesideOrAboveTheCaption) {
    const IconCase cases[] = {
        {"beside", 0, {3, 16, 35, 48}, {35, 0, 100, 64}},
        {"above", 1, {34, 3, 66, 35}, {0, 32, 100, 64}},
    };
    HWND button = Item(kButton);
    const Picture face = Render(button);
    ASSERT_TRUE(dialog_.button.SetIcon(kKillIcon));
    SetWindowTextA(button, "Kill");
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dialog_.button.SetAlignment(c.alignment));
        const Picture shown = Render(button);
        const RECT icon = BoundsOf(shown, [&](int x, int y) {
            const POINT p{x, y};
            return PtInRect(&c.icon, p) && shown.At(x, y) != face.At(x, y);
        });
        const RECT text = BoundsOf(shown, [&](int x, int y) {
            const POINT p{x, y};
            return !PtInRect(&c.icon, p) && shown.At(x, y) != face.At(x, y);
        });
        // The icon is drawn where it belongs (its art need not reach its edges), the caption
        // clear of it and centred in the rest.
        EXPECT_GT((icon.right - icon.left) * (icon.bottom - icon.top), 16 * 16);
        ASSERT_FALSE(IsRectEmpty(&text));
        RECT overlap{};
        EXPECT_FALSE(IntersectRect(&overlap, &text, &c.icon));
        EXPECT_NEAR((text.left + text.right) / 2.0, (c.caption.left + c.caption.right) / 2.0, 2);
        EXPECT_NEAR((text.top + text.bottom) / 2.0, (c.caption.top + c.caption.bottom) / 2.0, 3);
    }

    // Alignment 4 does not exist: refused, the icon stays above.
    const Picture above = Render(button);
    EXPECT_FALSE(dialog_.button.SetAlignment(4));
    EXPECT_EQ(Render(button), above);
}

TEST_F(ShadeButtonTest, TwoButtonsOfOneSizeHaveTheirOwnGrain) {
    EXPECT_NE(Render(Item(kButton)), Render(Item(kTwin)));
}

TEST_F(ShadeButtonTest, TransparentButtonShowsTheParentAroundItsIcon) {
    HWND decoration = Item(kDecoration);
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(dialog_.decoration.SetIcon(kKillIcon, 0, {size, size}));
        dialog_.decoration.SetTransparent(true);
        const Picture shown = Render(decoration);
        // A 40 by 36 button centres its icon.
        const RECT expected{(40 - size) / 2, (36 - size) / 2, (40 + size) / 2, (36 + size) / 2};
        const RECT icon =
            BoundsOf(shown, [&](int x, int y) { return shown.At(x, y) != kParentColour; });
        EXPECT_GT(icon.right - icon.left, size / 2);
        EXPECT_GE(icon.left, expected.left);
        EXPECT_GE(icon.top, expected.top);
        EXPECT_LE(icon.right, expected.right);
        EXPECT_LE(icon.bottom, expected.bottom);
    }
    dialog_.decoration.SetTransparent(false);
    EXPECT_EQ(Render(decoration).At(0, 0), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ShadeButtonTest, DefaultButtonMovesWithTheFocusAndStaysOwnerDrawn) {
    HWND ok = Item(IDOK);
    HWND button = Item(kButton);
    const auto type = [](HWND w) { return GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK; };
    const auto code = [](HWND w) { return SendMessageA(w, WM_GETDLGCODE, 0, 0); };
    EXPECT_EQ(type(ok), BS_OWNERDRAW);
    EXPECT_TRUE(code(ok) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(code(button) & DLGC_UNDEFPUSHBUTTON);

    // Focusing another push button makes it the default one, as in any dialog.
    SendMessageA(dialog_.Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
    EXPECT_TRUE(code(button) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(code(ok) & DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(type(button), BS_OWNERDRAW);
    EXPECT_EQ(type(ok), BS_OWNERDRAW);
}

} // namespace
