#pragma once
// Typed calls on a drop-down list combo box, in place of raw messages.

#include "platform/Win32.h"

#include <optional>

class ComboBox {
  public:
    explicit ComboBox(HWND window) : window_(window) {}

    HWND Window() const { return window_; }
    void Add(const char* text) {
        SendMessageA(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    // The selected item; nothing when none is.
    std::optional<int> Selected() const;
    void Select(int item) { SendMessageA(window_, CB_SETCURSEL, static_cast<WPARAM>(item), 0); }

  private:
    HWND window_;
};
