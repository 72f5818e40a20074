#pragma once
// Waiting in the tests: for a condition, with or without the test thread's
// messages carried on meanwhile. Every wait has a bound, and a generous one:
// it is never a measure of speed.

#include <windows.h>

#include <functional>

// Dispatches what the test thread's queue holds now.
void PumpPendingMessages();

// Pumps the test thread's messages, timers included, until the condition holds
// or the time is up; whether it held.
bool PumpMessagesUntil(const std::function<bool()>& condition, DWORD milliseconds);

// Pumps the test thread's messages, timers included, for that long.
void PumpMessagesFor(DWORD milliseconds);

// Waits until condition holds, polling, without pumping (for windows of other
// threads and processes); false when it did not within the time.
template <typename Condition> bool WaitUntil(Condition condition, DWORD timeoutMs) {
    const ULONGLONG until = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() >= until)
            return false;
        Sleep(100);
    }
    return true;
}
