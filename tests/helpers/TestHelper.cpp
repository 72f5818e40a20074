// A process for the tests to kill. The window title carries the process id so
// a test can find the window it started. The windowless one given a number of
// milliseconds ends by itself after that long, with exit code 7.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#if !defined(HELPER_MODE_silent)
namespace {

LRESULT CALLBACK HelperWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
#if defined(HELPER_MODE_stubborn)
        return 0;
#else
        DestroyWindow(window);
        return 0;
#endif
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace
#endif

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
#if defined(HELPER_MODE_silent)
    (void)instance;
    const long lifetime = std::atol(commandLine);
    Sleep(lifetime > 0 ? static_cast<DWORD>(lifetime) : INFINITE);
    return 7;
#else
    (void)commandLine;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = HelperWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "QwTestHelper";
    RegisterClassA(&windowClass);
    char title[64];
    std::snprintf(title, sizeof title, "qw helper %lu", GetCurrentProcessId());
    CreateWindowA("QwTestHelper", title, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100, nullptr, nullptr,
                  instance, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
#endif
}
