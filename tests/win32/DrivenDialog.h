#pragma once
// A dialog of the program run modally on the test thread while a thread of its
// own drives it as a user would, and the endings every dialog must take.

#include "TestSupport.h"

#include "appearance/ExtSideBanner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Only what a test waits for has a bound, and a generous one: it is never a measure of speed.
inline constexpr DWORD kGenerousMs = 20000;

// The dialog under test, telling the driver when its initialisation is over.
template <typename Base> class Observed : public Base {
  public:
    using Base::Base;
    std::atomic<HWND> ready{nullptr};

  protected:
    BOOL OnInitDialog() override {
        const BOOL result = Base::OnInitDialog();
        ready = this->Handle();
        return result;
    }
};

// Runs script on a thread of its own on the window that find returns, once it
// returns one, while the test thread runs the dialog. A script that leaves
// the dialog open fails the test, and the dialog is then cancelled.
class Driver {
  public:
    using Script = std::function<void(HWND)>;

    Driver(std::function<HWND()> find, Script script)
        : worker_([this, find = std::move(find), script = std::move(script)] {
              HWND window = nullptr;
              while (!stop_ && !(window = find()))
                  Sleep(20);
              if (!window)
                  return;
              found_ = true;
              script(window);
              if (!WaitUntil([&] { return !IsWindow(window); }, kGenerousMs)) {
                  ADD_FAILURE() << "the script left the dialog open";
                  PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
              }
          }) {}
    ~Driver() {
        stop_ = true;
        worker_.join();
        EXPECT_TRUE(found_) << "the dialog never appeared";
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> found_{false};
    std::thread worker_;
};

template <typename D> INT_PTR RunDriven(Observed<D>& dialog, Driver::Script script) {
    Driver driver([&] { return dialog.ready.load(); }, std::move(script));
    return dialog.DoModal();
}

// The heading wears the dialog's font in bold.
inline bool BoldDialogFont(HWND dialog, int heading) {
    const LOGFONTA own = FontOf(GetDlgItem(dialog, heading));
    const LOGFONTA common = FontOf(dialog);
    return own.lfWeight == FW_BOLD && common.lfWeight != FW_BOLD &&
           own.lfHeight == common.lfHeight && std::string(own.lfFaceName) == common.lfFaceName;
}

// A press and release inside the banner's close button.
inline void PressBannerClose(HWND dialog) {
    HWND close = GetDlgItem(GetDlgItem(dialog, kBannerControlId), kCloseButtonId);
    ASSERT_NE(close, nullptr);
    RECT r{};
    GetClientRect(close, &r);
    const LPARAM centre = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageA(close, WM_LBUTTONUP, 0, centre);
}

struct Ending {
    const char* what;
    std::function<void(HWND)> end;
    INT_PTR result;
};

// The ways a user cancels a dialog.
inline const Ending kCancelEndings[] = {
    {"Escape", [](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); }, IDCANCEL},
    {"WM_CLOSE", [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); }, IDCANCEL},
    {"banner close", PressBannerClose, IDCANCEL},
    {"Cancel button", [](HWND d) { SendMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0); },
     IDCANCEL},
};
