#include "app/MinimisedWindow.h"

#include "platform/Gdi.h"

namespace {

void PaintIcon(HWND window, HICON icon) {
    PaintScope paint(window);
    SendMessageA(window, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Dc()), 0);
    RECT client;
    GetClientRect(window, &client);
    DrawIcon(paint.Dc(), (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
             (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, icon);
}

void PaintCaption(HWND window, bool active) {
    RECT bounds;
    GetWindowRect(window, &bounds);
    const RECT caption{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    WindowDc dc(window, WindowDc::kWholeWindow);
    DrawCaption(window, dc.Dc(), &caption,
                DC_ICON | DC_TEXT | DC_GRADIENT | (active ? DC_ACTIVE : 0));
}

} // namespace

bool OnMinimisedMessage(HWND window, HICON icon, UINT message, WPARAM wParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
        if (!IsIconic(window))
            return false;
        break;
    default:
        return false;
    }
    switch (message) {
    case WM_PAINT:
        PaintIcon(window, icon);
        result = 0;
        return true;
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        PaintCaption(window,
                     message == WM_NCACTIVATE ? wParam != FALSE : GetActiveWindow() == window);
        result = TRUE;
        return true;
    case WM_NCHITTEST:
        result = HTCAPTION;
        return true;
    case WM_NCLBUTTONDOWN:
        // A click gives the window back, as a click on its task-bar button would.
        ShowWindow(window, SW_RESTORE);
        result = 0;
        return true;
    default:
        return false;
    }
}
