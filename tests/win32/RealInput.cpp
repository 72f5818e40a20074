#include "RealInput.h"

#include "MessagePump.h"

#include <vector>

namespace {

void Send(INPUT input) {
    SendInput(1, &input, sizeof input);
}

INPUT Button(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

void ClickWith(POINT screen, DWORD down, DWORD up) {
    SetCursorPos(screen.x, screen.y);
    INPUT inputs[2] = {Button(down), Button(up)};
    SendInput(2, inputs, sizeof(INPUT));
}

INPUT Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

void ClickAt(POINT screen, WORD heldKey) {
    if (heldKey)
        Send(Key(heldKey, false));
    ClickWith(screen, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    if (heldKey)
        Send(Key(heldKey, true));
}

void RightClickAt(POINT screen) {
    ClickWith(screen, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void DoubleClickAt(POINT screen) {
    ClickAt(screen);
    Sleep(100);
    ClickAt(screen);
}

void DragFromTo(POINT from, POINT to) {
    SetCursorPos(from.x, from.y);
    Send(Button(MOUSEEVENTF_LEFTDOWN));
    // However busy the machine, the window takes hold of the mouse (or starts its
    // move) where the press was, before the mouse goes on.
    WaitUntil(
        [] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(0, &info) &&
                   (info.hwndCapture || (info.flags & GUI_INMOVESIZE));
        },
        2000);
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        Sleep(50);
        SetCursorPos(from.x + (to.x - from.x) * step / kSteps,
                     from.y + (to.y - from.y) * step / kSteps);
    }
    Sleep(50);
    Send(Button(MOUSEEVENTF_LEFTUP));
}

void PressKeys(std::initializer_list<WORD> keys, std::initializer_list<WORD> modifiers) {
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(Key(modifier, false));
    for (WORD key : keys) {
        inputs.push_back(Key(key, false));
        inputs.push_back(Key(key, true));
    }
    for (WORD modifier : modifiers)
        inputs.push_back(Key(modifier, true));
    // One at a time, as a typist's keys come.
    for (INPUT& input : inputs) {
        Send(input);
        Sleep(50);
    }
}

void PressKey(WORD virtualKey) {
    PressKeys({virtualKey});
}

void TypeText(const std::string& text) {
    for (const char c : text) {
        INPUT inputs[2] = {};
        inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
        inputs[0].ki.wScan = inputs[1].ki.wScan = static_cast<unsigned char>(c);
        inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
        inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, inputs, sizeof(INPUT));
    }
}
