#pragma once
// A dialog of the program run modally with a script that runs once the dialog is up,
// from inside its own message loop, as a user's actions would; the script ends it.

#include "platform/Dialog.h"

#include <functional>
#include <utility>

template <typename Base> class Scripted : public Base {
  public:
    template <typename... Args>
    explicit Scripted(std::function<void(Scripted&)> script, Args&&... args)
        : Base(std::forward<Args>(args)...), script_(std::move(script)) {}

  protected:
    BOOL OnInitDialog() override {
        const BOOL result = Base::OnInitDialog();
        PostMessageA(this->Handle(), WM_APP, 0, 0);
        return result;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_APP) {
            script_(*this);
            result = 0;
            return true;
        }
        return Base::OnMessage(message, wParam, lParam, result);
    }

  private:
    std::function<void(Scripted&)> script_;
};
