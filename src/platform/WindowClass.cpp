#include "platform/WindowClass.h"

bool RegisterWindowClass(const char* name, const WindowClassLook& look) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    if (GetClassInfoA(instance, name, &windowClass))
        return true;
    windowClass.style = look.style;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = look.cursor;
    windowClass.hbrBackground = look.background;
    windowClass.lpszClassName = name;
    return RegisterClassA(&windowClass) != 0;
}
