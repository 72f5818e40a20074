// The dialog and control base classes on real windows.

#include "platform/Control.h"
#include "platform/Dialog.h"
#include "platform/WindowText.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kTestTemplate = 500;

class Button : public Control {
  public:
    int clicks = 0;
    int ownMessages = 0;
    bool OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            ++clicks;
            result = 0;
            return true;
        }
        return false;
    }

  protected:
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message == WM_USER + 7) {
            ++ownMessages;
            throw std::runtime_error("must not cross the window procedure");
        }
        return false;
    }
};

// Runs a script once the dialog is up, then lets it end as the script says.
class ScriptedDialog : public Dialog {
  public:
    explicit ScriptedDialog(std::function<void(ScriptedDialog&)> script)
        : Dialog(kTestTemplate), script_(std::move(script)) {}

    Button button;
    bool initialised = false;
    int cancels = 0;

  protected:
    BOOL OnInitDialog() override {
        initialised = true;
        button.SubclassItem(Handle(), 502);
        PostMessageA(Handle(), WM_APP, 0, 0);
        return TRUE;
    }
    void OnCancel() override {
        ++cancels;
        Dialog::OnCancel();
    }
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        if (message == WM_APP) {
            script_(*this);
            result = 0;
            return true;
        }
        return false;
    }

  private:
    std::function<void(ScriptedDialog&)> script_;
};

TEST(DialogFramework, OkAndCancelEndTheModalLoop) {
    ScriptedDialog ok([](ScriptedDialog& d) { PostMessageA(d.Handle(), WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(ok.DoModal(), IDOK);
    EXPECT_TRUE(ok.initialised);
    EXPECT_EQ(ok.Handle(), nullptr);

    // Escape reaches a dialog as the IDCANCEL command.
    ScriptedDialog escape(
        [](ScriptedDialog& d) { PostMessageA(d.Handle(), WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(escape.DoModal(), IDCANCEL);
    EXPECT_EQ(escape.cancels, 1);

    ScriptedDialog close([](ScriptedDialog& d) { PostMessageA(d.Handle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(close.DoModal(), IDCANCEL);
    EXPECT_EQ(close.cancels, 1);
}

TEST(DialogFramework, ControlGetsItsOwnNotificationsAndSurvivesExceptions) {
    ScriptedDialog dialog([](ScriptedDialog& d) {
        SendMessageA(d.button.Handle(), BM_CLICK, 0, 0);
        SendMessageA(d.button.Handle(), BM_CLICK, 0, 0);
        SendMessageA(d.button.Handle(), WM_USER + 7, 0, 0);
        EXPECT_EQ(Control::FromHandle(d.button.Handle()), &d.button);
        EXPECT_EQ(Control::FromHandle(d.Item(501)), nullptr);
        PostMessageA(d.Handle(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.button.clicks, 2);
    EXPECT_EQ(dialog.button.ownMessages, 1);
    EXPECT_EQ(dialog.button.Handle(), nullptr) << "detached when its window went";
}

// A procedure set on top of a control's, as a subclassing tooltip sets one.
WNDPROC belowTop = nullptr;
int topMessages = 0;
LRESULT CALLBACK TopProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++topMessages;
    return CallWindowProcW(belowTop, window, message, wParam, lParam);
}

TEST(DialogFramework, DetachGivesTheWindowBackOrUnderAnotherProcedurePassesMessagesOn) {
    HWND window = CreateWindowExA(0, "BUTTON", "before", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    const LONG_PTR own = GetWindowLongPtrW(window, GWLP_WNDPROC);
    char text[32] = {};

    Button button;
    ASSERT_TRUE(button.Subclass(window));
    EXPECT_FALSE(Button().Subclass(window)) << "one object per window";
    button.Detach();
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), own);
    EXPECT_EQ(Control::FromHandle(window), nullptr);

    ASSERT_TRUE(button.Subclass(window));
    belowTop = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TopProcedure)));
    button.Detach();
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&TopProcedure));
    EXPECT_EQ(Control::FromHandle(window), nullptr);
    SendMessageA(window, WM_USER + 7, 0, 0); // would throw in the control
    SetWindowTextA(window, "after");
    GetWindowTextA(window, text, sizeof text);
    EXPECT_STREQ(text, "after") << "the button's own procedure still answers";
    EXPECT_EQ(button.ownMessages, 0);
    EXPECT_GT(topMessages, 0);
    EXPECT_TRUE(DestroyWindow(window));
}

HWND MakeButton() {
    return CreateWindowExA(0, "BUTTON", "", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr,
                           nullptr);
}

// Each thread keeps its own controls: a window of another thread is neither taken over
// nor found, and a thread that subclassed windows, its last one left to the thread's
// end, ends cleanly.
TEST(DialogFramework, ControlsBelongToTheThreadOfTheirWindow) {
    HWND here = MakeButton();
    ASSERT_NE(here, nullptr);
    Button mine;
    ASSERT_TRUE(mine.Subclass(here));

    HWND thereWindow = nullptr;
    bool thereFound = false;
    Button leftToTheEnd; // its window goes with the thread
    std::thread worker([&] {
        Button other;
        EXPECT_FALSE(other.Subclass(here)) << "a window of another thread";
        EXPECT_EQ(Control::FromHandle(here), nullptr);
        HWND gone = MakeButton();
        Button first;
        ASSERT_TRUE(first.Subclass(gone));
        EXPECT_TRUE(DestroyWindow(gone));
        EXPECT_EQ(first.Handle(), nullptr);
        thereWindow = MakeButton();
        Button second;
        ASSERT_TRUE(second.Subclass(thereWindow));
        thereFound = Control::FromHandle(thereWindow) == &second;
        second.Detach();
        EXPECT_TRUE(leftToTheEnd.Subclass(MakeButton()));
    });
    worker.join();
    EXPECT_TRUE(thereFound);
    EXPECT_EQ(Control::FromHandle(thereWindow), nullptr);
    EXPECT_EQ(Control::FromHandle(here), &mine);
    SendMessageA(here, BM_CLICK, 0, 0);
    EXPECT_TRUE(DestroyWindow(here));
    EXPECT_EQ(mine.Handle(), nullptr);
}

TEST(DialogFramework, ModelessDialogLivesUntilDestroyed) {
    struct Modeless : Dialog {
        Modeless() : Dialog(kTestTemplate) {}
    } dialog;
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.Handle();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(WindowText(dialog.Item(501)), "A label");
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(dialog.Handle(), nullptr);
}

TEST(DialogFramework, MissingTemplateFails) {
    struct Missing : Dialog {
        Missing() : Dialog(4999) {}
    } dialog;
    EXPECT_EQ(dialog.DoModal(), -1);
}

} // namespace
