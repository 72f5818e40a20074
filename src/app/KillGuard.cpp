#include "app/KillGuard.h"

#include "platform/WaitCursor.h"

void KillGuard::Run(const std::function<void()>& kill) {
    if (busy_)
        return;
    busy_ = true;
    {
        WaitCursor wait;
        kill();
    }
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
    busy_ = false;
}
