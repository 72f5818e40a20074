#pragma once
// A dialog of the program run for real, with a script called once it is up; the
// script ends it.

#include "platform/Win32.h"

#include <functional>
#include <utility>

template <typename Base> class ScriptedDialog : public Base {
  public:
    using Script = std::function<void(ScriptedDialog&)>;

    template <typename... Args>
    explicit ScriptedDialog(Script script, Args&&... args)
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
    Script script_;
};
