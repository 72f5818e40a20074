#pragma once
// What dialogs and controls share: the window handle behind the object, and one
// entry point for the window's messages.

#include "platform/Win32.h"

class Window {
  public:
    Window() = default;
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return window_; }

  protected:
    // Any message of the window, before its own handling; return true with result
    // set to stop it there, false to let the window deal with it as it would.
    virtual bool OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

    // Set by the derived class when the window is taken over and when it goes.
    HWND window_ = nullptr;
};
