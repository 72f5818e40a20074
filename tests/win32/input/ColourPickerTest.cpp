// The colour picker and its popup on real windows, driven by the keys and mouse
// messages a user's input makes. The popup holds the mouse while it is open, and its
// picker the focus, so these tests take turns with the others that use the display.

#include "TestSupport.h"
#include "controls/ColourPickerButton.h"
#include "controls/ColourTable.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kTemplate = 680;
constexpr int kPicker = 681;
constexpr int kCheckBox = 682;

struct Heard {
    UINT message;
    COLORREF colour;
    LPARAM id;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// The picker on a dialog that keeps what the picker tells it; script runs once the
// dialog is up and ends it.
class PickerDialog : public Dialog {
  public:
    explicit PickerDialog(std::function<void(PickerDialog&)> script)
        : Dialog(kTemplate), script_(std::move(script)) {}

    ColourPickerButton picker;
    FlatButton checkBox;
    std::vector<Heard> heard;

  protected:
    BOOL OnInitDialog() override {
        picker.SubclassItem(Handle(), kPicker);
        picker.SetShade(ShadeButton::kSoftBump, 8, 10);
        picker.SetSwatchMode(1);
        picker.SetColour(kPickerColours[5].colour);
        checkBox.SubclassItem(Handle(), kCheckBox);
        PostMessageA(Handle(), WM_APP, 0, 0);
        return TRUE;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_APP) {
            script_(*this);
            End(IDOK);
            return true;
        }
        if (message >= kColourSelectionChanged && message <= kColourChoiceCancelled) {
            heard.push_back({message, static_cast<COLORREF>(wParam), lParam});
            result = 0;
            return true;
        }
        return false;
    }

  private:
    std::function<void(PickerDialog&)> script_;
};

void RunPicker(std::function<void(PickerDialog&)> script, std::vector<Heard>* heard = nullptr) {
    PickerDialog dialog(std::move(script));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    if (heard)
        *heard = dialog.heard;
}

// A click on the picker, as the dialog's message loop would carry it through.
void Click(HWND picker) {
    SendMessageA(picker, BM_CLICK, 0, 0);
    MSG msg;
    while (PeekMessageA(&msg, picker, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

void Key(HWND window, WPARAM key) {
    SendMessageA(window, WM_KEYDOWN, key, 0);
}

Point Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A timer's work while a system dialog runs modally on this thread.
void CALLBACK CancelActiveDialog(HWND, UINT, UINT_PTR, DWORD) {
    HWND active = GetActiveWindow();
    char name[32] = {};
    GetClassNameA(active, name, sizeof name);
    if (std::string(name) == "#32770")
        PostMessageA(active, WM_COMMAND, IDCANCEL, 0);
}

constexpr UINT kDropped = kColourDroppedDown;
constexpr UINT kClosed = kColourClosedUp;
constexpr UINT kMade = kColourChoiceMade;
constexpr UINT kCancelled = kColourChoiceCancelled;
constexpr UINT kMoved = kColourSelectionChanged;
const COLORREF kBefore = kPickerColours[5].colour;

TEST(ColourPicker, AClickOpensThePopupUnderThePickerOnItsOwnColour) {
    RECT picker{}, popup{};
    int selection = kSelectNone;
    bool openedChecked = false, closed = false, captured = false;
    RunPicker([&](PickerDialog& d) {
        Click(d.picker.Handle());
        ASSERT_TRUE(d.picker.IsPopupOpen());
        openedChecked = d.picker.IsChecked();
        GetWindowRect(d.picker.Handle(), &picker);
        GetWindowRect(d.picker.Popup().Handle(), &popup);
        selection = d.picker.Popup().Selection();
        captured = GetCapture() == d.picker.Popup().Handle();
        Key(d.picker.Popup().Handle(), VK_ESCAPE);
        closed = !d.picker.IsPopupOpen() && !d.picker.IsChecked();
    });
    EXPECT_EQ(popup.left, picker.left);
    EXPECT_EQ(popup.top, picker.bottom);
    EXPECT_EQ(selection, 5);
    EXPECT_TRUE(captured) << "the popup holds the mouse";
    EXPECT_TRUE(openedChecked) << "the picker stays pushed down while its popup is open";
    EXPECT_TRUE(closed);
}

// A click of the real mouse at a point of the screen, carried through the message loop
// until done holds (or a generous while passes).
void RealClickAt(POINT screen, const std::function<bool()>& done) {
    ClickAt(screen);
    PumpMessagesUntil(done, 10000);
}

TEST(ColourPicker, ARealClickOpensAPopupThatHoldsTheMouseAndAClickOnABoxChooses) {
    std::vector<Heard> heard;
    bool opened = false, captured = false;
    RunPicker(
        [&](PickerDialog& d) {
            SetForegroundWindow(d.Handle());
            RECT picker{};
            GetWindowRect(d.picker.Handle(), &picker);
            RealClickAt(CentreOf(picker), [&] { return d.picker.IsPopupOpen(); });
            opened = d.picker.IsPopupOpen();
            if (!opened)
                return;
            // Once the click is over, the popup holds the mouse.
            HWND popup = d.picker.Popup().Handle();
            captured = GetCapture() == popup;
            const Rect box = d.picker.Popup().Layout().Box(30);
            POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            ClientToScreen(popup, &at);
            RealClickAt(at, [&] { return !d.picker.IsPopupOpen(); });
            SetCursorPos(0, 0);
        },
        &heard);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(captured);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), (Heard{kMade, kPickerColours[30].colour, kPicker}));
}

TEST(ColourPicker, ArrowsAndEnterChooseAColourAndTellTheParent) {
    std::vector<Heard> heard;
    COLORREF after = 0;
    RunPicker(
        [&](PickerDialog& d) {
            Click(d.picker.Handle());
            Key(d.picker.Popup().Handle(), VK_RIGHT); // 6
            Key(d.picker.Popup().Handle(), VK_DOWN);  // 14
            Key(d.picker.Popup().Handle(), VK_RETURN);
            after = d.picker.GetColour();
        },
        &heard);
    const COLORREF chosen = kPickerColours[14].colour;
    EXPECT_EQ(heard, (std::vector<Heard>{{kDropped, kBefore, kPicker},
                                         {kMoved, kPickerColours[6].colour, kPicker},
                                         {kMoved, chosen, kPicker},
                                         {kClosed, chosen, kPicker},
                                         {kMade, chosen, kPicker}}));
    EXPECT_EQ(after, chosen);
}

// A key as the dialog's message loop carries it: to the window with the focus, through the
// dialog manager, which keeps the arrows, Enter and Escape unless the window wants them.
void KeyToTheFocus(HWND dialog, WPARAM key) {
    MSG msg{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
    if (!IsDialogMessageA(dialog, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// The popup takes no activation, as a drop-down list: the dialog stays active, the picker
// keeps the focus, and the keys typed reach the popup through it.
TEST(ColourPicker, TheKeysOfTheFocusReachThePopupThroughThePickerWhichKeepsIt) {
    std::vector<Heard> heard;
    bool opened = false, pickerFocused = false, dialogActive = false, closed = false;
    int selection = kSelectNone;
    RunPicker(
        [&](PickerDialog& d) {
            SetForegroundWindow(d.Handle());
            Click(d.picker.Handle());
            opened = d.picker.IsPopupOpen();
            if (!opened)
                return;
            pickerFocused = GetFocus() == d.picker.Handle();
            dialogActive = GetActiveWindow() == d.Handle();
            KeyToTheFocus(d.Handle(), VK_RIGHT); // 6
            KeyToTheFocus(d.Handle(), VK_DOWN);  // 14
            selection = d.picker.Popup().Selection();
            KeyToTheFocus(d.Handle(), VK_RETURN);
            closed = !d.picker.IsPopupOpen();
        },
        &heard);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(pickerFocused);
    EXPECT_TRUE(dialogActive);
    EXPECT_EQ(selection, 14);
    EXPECT_TRUE(closed) << "Enter chose, rather than pressing the dialog's default button";
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), (Heard{kMade, kPickerColours[14].colour, kPicker}));
}

TEST(ColourPicker, EscapeAfterMovingRestoresTheColourFromBefore) {
    std::vector<Heard> heard;
    COLORREF after = 0;
    RunPicker(
        [&](PickerDialog& d) {
            Click(d.picker.Handle());
            for (WPARAM key : {VK_LEFT, VK_LEFT, VK_UP})
                Key(d.picker.Popup().Handle(), key);
            Key(d.picker.Popup().Handle(), VK_ESCAPE);
            after = d.picker.GetColour();
        },
        &heard);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], (Heard{kClosed, kBefore, kPicker}));
    EXPECT_EQ(heard.back(), (Heard{kCancelled, kBefore, kPicker}));
    EXPECT_EQ(after, kBefore);
}

TEST(ColourPicker, TheMouseSelectsAndAReleaseInsideChoosesOutsideCancels) {
    struct Case {
        int box; // a grid box or a choice
        bool inside;
        UINT outcome;
        COLORREF colour;
    };
    for (const Case& c : {Case{30, true, kMade, kPickerColours[30].colour},
                          Case{kSelectAutomatic, true, kMade, kAutomaticColour},
                          Case{30, false, kCancelled, kBefore}}) {
        std::vector<Heard> heard;
        int selected = kSelectNone;
        RunPicker(
            [&](PickerDialog& d) {
                Click(d.picker.Handle());
                const ColourPopup& popup = d.picker.Popup();
                const ColourPopupLayout& layout = popup.Layout();
                const Rect box = c.box >= 0 ? layout.Box(c.box) : layout.automatic;
                SendMessageA(popup.Handle(), WM_MOUSEMOVE, 0, AsLParam(Centre(box)));
                // Outside every box the selection stays.
                SendMessageA(popup.Handle(), WM_MOUSEMOVE, 0, AsLParam({-20, -20}));
                selected = popup.Selection();
                const Point release = c.inside ? Centre(box) : Point{-20, -20};
                SendMessageA(popup.Handle(), WM_LBUTTONUP, 0, AsLParam(release));
            },
            &heard);
        EXPECT_EQ(selected, c.box);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), (Heard{c.outcome, c.colour, kPicker})) << c.box << c.inside;
    }
}

// A raised frame runs round the popup's edge, so that a control under it never reads as
// a part of the popup.
TEST(ColourPicker, ThePopupShowsWhereItEndsWithARaisedFrame) {
    std::vector<COLORREF> shown;
    int width = 0;
    RunPicker([&](PickerDialog& d) {
        Click(d.picker.Handle());
        ASSERT_TRUE(d.picker.IsPopupOpen());
        HWND popup = d.picker.Popup().Handle();
        UpdateWindow(popup);
        shown = ShownPixels(popup);
        width = d.picker.Popup().Layout().window.cx;
        Key(popup, VK_ESCAPE);
    });
    ASSERT_GT(width, 2);
    ASSERT_EQ(shown.size() % static_cast<size_t>(width), 0u);
    const size_t height = shown.size() / static_cast<size_t>(width);
    const auto at = [&](size_t x, size_t y) { return shown[y * static_cast<size_t>(width) + x]; };
    for (size_t x = 1; x + 1 < static_cast<size_t>(width); ++x) {
        EXPECT_EQ(at(x, 0), GetSysColor(COLOR_3DLIGHT)) << x;
        EXPECT_EQ(at(x, height - 1), GetSysColor(COLOR_3DDKSHADOW)) << x;
    }
    for (size_t y = 1; y + 1 < height; ++y) {
        EXPECT_EQ(at(0, y), GetSysColor(COLOR_3DLIGHT)) << y;
        EXPECT_EQ(at(static_cast<size_t>(width) - 1, y), GetSysColor(COLOR_3DDKSHADOW)) << y;
    }
}

TEST(ColourPicker, APickerNearTheBottomOfTheScreenOpensItsPopupAboveItself) {
    RECT picker{}, popup{};
    RunPicker([&](PickerDialog& d) {
        const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
        SetWindowPos(d.Handle(), nullptr, 100, screenBottom - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Click(d.picker.Handle());
        GetWindowRect(d.picker.Handle(), &picker);
        GetWindowRect(d.picker.Popup().Handle(), &popup);
        Key(d.picker.Popup().Handle(), VK_ESCAPE);
    });
    EXPECT_EQ(popup.bottom, picker.top);
    EXPECT_EQ(popup.left, picker.left);
}

TEST(ColourPicker, MoreColoursCancelledInTheColourDialogCancelsWithTheColourFromBefore) {
    std::vector<Heard> heard;
    bool sawDialog = false;
    RunPicker(
        [&](PickerDialog& d) {
            Click(d.picker.Handle());
            HWND popup = d.picker.Popup().Handle();
            for (int i = 0; i < 5; ++i) // from "Dark blue" to "Black"
                Key(popup, VK_LEFT);
            Key(popup, VK_LEFT); // "Automatic"
            Key(popup, VK_LEFT); // "More Colours..."
            ASSERT_EQ(d.picker.Popup().Selection(), kSelectCustom);
            // The colour dialog runs modally in the popup's hands: cancel it once it shows.
            SetTimer(d.Handle(), 1, 200, CancelActiveDialog);
            Key(popup, VK_RETURN);
            KillTimer(d.Handle(), 1);
            sawDialog = !d.picker.IsPopupOpen();
        },
        &heard);
    EXPECT_TRUE(sawDialog);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[heard.size() - 2], (Heard{kClosed, kBefore, kPicker}));
    EXPECT_EQ(heard.back(), (Heard{kCancelled, kBefore, kPicker}));
}

// The swatch shows the picker's colour beside the caption, and follows it.
TEST(ColourPicker, TheSwatchShowsTheColour) {
    COLORREF before = 0, after = 0;
    RunPicker([&](PickerDialog& d) {
        RECT client{};
        GetClientRect(d.picker.Handle(), &client);
        const auto swatchPixel = [&] {
            MemorySurface surface(client.right, client.bottom);
            SendMessageA(d.picker.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.Dc()),
                         PRF_CLIENT);
            // Inside the swatch at the left: a tenth of the height in, then halfway down.
            return surface.Pixel(client.bottom / 10 + 4, client.bottom / 2);
        };
        before = swatchPixel();
        d.picker.SetColour(kPickerColours[16].colour);
        after = swatchPixel();
    });
    EXPECT_EQ(before, kBefore);
    EXPECT_EQ(after, kPickerColours[16].colour);
}

// A flat button made from a check box keeps a check state that a click toggles, and
// looks pressed while checked; its caption wears the colour set for its state.
TEST(ColourPicker, AFlatCheckBoxTogglesAndDrawsItsStateColours) {
    std::vector<LRESULT> states;
    bool captionInColour = false;
    RunPicker([&](PickerDialog& d) {
        HWND box = d.checkBox.Handle();
        EXPECT_TRUE(d.checkBox.IsCheckBox());
        for (int i = 0; i < 2; ++i) {
            SendMessageA(box, BM_CLICK, 0, 0);
            states.push_back(SendMessageA(box, BM_GETCHECK, 0, 0));
        }
        SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
        states.push_back(SendMessageA(box, BM_GETCHECK, 0, 0));
        constexpr COLORREF kRed = 0x000000FF;
        d.checkBox.SetColour(FlatButton::StateColour::TextOver, kRed); // pressed counts as over
        RECT client{};
        GetClientRect(box, &client);
        MemorySurface surface(client.right, client.bottom);
        SendMessageA(box, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(surface.Dc()), PRF_CLIENT);
        for (int y = 0; y < client.bottom && !captionInColour; ++y)
            for (int x = 0; x < client.right && !captionInColour; ++x)
                captionInColour = surface.Pixel(x, y) == kRed;
    });
    EXPECT_EQ(states, (std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED}));
    EXPECT_TRUE(captionInColour);
}

} // namespace
