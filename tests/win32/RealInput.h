#pragma once
// Real mouse and keyboard input, as a user's hand makes it: it goes to
// whatever window is under the cursor or has the focus, so the tests that
// use it take turns on the display.

#include <windows.h>

#include <initializer_list>
#include <string>

// A left click at a point of the screen, a key (Ctrl, say) held.
void ClickAt(POINT screen, WORD heldKey = 0);
void RightClickAt(POINT screen);
void DoubleClickAt(POINT screen);
// A drag with the left button, in a few steps.
void DragFromTo(POINT from, POINT to);
// Key presses, each down and up, with the modifiers held around them.
void PressKeys(std::initializer_list<WORD> keys, std::initializer_list<WORD> modifiers = {});
void PressKey(WORD virtualKey);
// Text typed one character after the other.
void TypeText(const std::string& text);
