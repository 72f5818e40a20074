#pragma once
// The start-up picture: a modeless window that closes itself at the first
// timer tick after six whole seconds, or at a click.

#include "platform/Dialog.h"
#include "platform/ResourcePicture.h"
#include "update/UpdateCheck.h"

#include <ctime>

class SplashWindow : public Dialog {
  public:
    static constexpr int kTemplate = 122;
    static constexpr UINT_PTR kTimerId = 100;

    // check: run once, at the first tick; none for no check.
    explicit SplashWindow(UpdateCheck* check) : Dialog(kTemplate), check_(check) {}

    // Above 0 while the splash shows.
    int State() const { return state_; }

  protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void OnTick();
    void Close();

    UpdateCheck* check_;
    int state_ = 99;
    std::time_t startTime_ = 0;
    bool minimumReached_ = false;
    bool maximumReached_ = false;
    ResourcePicture picture_;
    RECT pictureRect_{};
};
