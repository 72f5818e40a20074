#pragma once
// Typed calls on a single-selection list box, in place of raw messages.

#include "platform/Win32.h"

#include <optional>
#include <string>
#include <vector>

class ListBox {
  public:
    explicit ListBox(HWND window) : window_(window) {}

    HWND Window() const { return window_; }
    int Count() const { return static_cast<int>(SendMessageA(window_, LB_GETCOUNT, 0, 0)); }
    // The item's text; empty for an item that is not there.
    std::string Text(int item) const;
    std::vector<std::string> Texts() const;
    // Adds an item where the box's order puts it; its index, or nothing when the box
    // could not take it.
    std::optional<int> Add(const char* text);
    void Delete(int item) { SendMessageA(window_, LB_DELETESTRING, static_cast<WPARAM>(item), 0); }
    LPARAM Data(int item) const {
        return SendMessageA(window_, LB_GETITEMDATA, static_cast<WPARAM>(item), 0);
    }
    void SetData(int item, LPARAM data) {
        SendMessageA(window_, LB_SETITEMDATA, static_cast<WPARAM>(item), data);
    }

    // The selected item; nothing when none is.
    std::optional<int> Selected() const;
    // Selects the item; -1 selects none.
    void Select(int item) { SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(item), 0); }

  private:
    HWND window_;
};
