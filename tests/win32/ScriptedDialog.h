#pragma once
// Runs one of the program's dialogs and calls a script once it is up, from its
// own message loop; the script ends the dialog.

#include "platform/Dialog.h"

#include <functional>
#include <utility>

template <typename Base> class Scripted : public Base {
  public:
    using Script = std::function<void(Scripted&)>;

    template <typename... Args>
    explicit Scripted(Script script, Args&&... args)
        : Base(std::forward<Args>(args)...), script_(std::move(script)) {}

    std::string Text(int id) const { return WindowText(this->Item(id)); }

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
