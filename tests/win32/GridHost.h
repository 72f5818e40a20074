#pragma once
// A popup window holding a list view as the main window's template makes it,
// passing the list view's notifications back to it as the main window does.
// Shared by the grid's tests and its benchmark.

#include "platform/Control.h"

#include <commctrl.h>

struct GridHost {
    GridHost(const char* title, DWORD frameStyle, int width, int height)
        : frame(CreateWindowExA(0, "STATIC", title, WS_POPUP | frameStyle, 0, 0, width, height,
                                nullptr, nullptr, nullptr, nullptr)),
          list(CreateWindowExA(0, WC_LISTVIEWA, "",
                               WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                               0, 0, width, height, frame, reinterpret_cast<HMENU>(1018), nullptr,
                               nullptr)) {
        SetWindowSubclass(frame, ReflectNotifications, 1, 0);
    }
    ~GridHost() { DestroyWindow(frame); }
    GridHost(const GridHost&) = delete;
    GridHost& operator=(const GridHost&) = delete;

    HWND frame;
    HWND list;

  private:
    static LRESULT CALLBACK ReflectNotifications(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (LRESULT result = 0; Control::Reflect(window, message, wParam, lParam, result))
            return result;
        return DefSubclassProc(window, message, wParam, lParam);
    }
};
