#pragma once
// The main window's one-second tick: the first fill of the process list, its refresh two
// ticks after a kill, and the scan passes with the indicator that counts towards them.

#include "process/KillBatch.h"
#include "scan/ScanList.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the window does after a tick, in this order.
struct ScanActions {
    enum class Indicator { Unchanged, Show, Hide };

    bool refreshList = false;                   // refill the process list
    Indicator indicator = Indicator::Unchanged; // Show: range 0 to frequency, position 0
    int32_t progress = -1;                      // 0 or more: the indicator's new position
    bool runPass = false;                       // the pass is begun: run it, then EndPass
};

class ScanEngine {
  public:
    static constexpr unsigned kTimerId = 70;
    static constexpr unsigned kTimerPeriodMs = 1000;
    static constexpr int32_t kRefreshDelayTicks = 2;

    ScanActions Tick(const ScanList& list);

    // The scan settings were taken over: with scanning on a pass runs at once and the
    // indicator starts again; with it off the indicator goes.
    ScanActions SettingsAdopted(const ScanList& list);

    // Kills from the window's own command: the list is refreshed two ticks later and the
    // scan interval starts again.
    void KillsEnded(int32_t ended);

    // The pass that runPass asked for has ended.
    void EndPass(int32_t ended);

  private:
    // A pass may not start while another one waits in one of its dialogs; false then.
    bool BeginPass();

    int32_t tickCounter_ = -1; // seconds into the current interval; -1 before the first tick
    int32_t killedInLastPass_ = 0;
    bool passRunning_ = false;
};

// The system's conversion of ANSI text to UTF-16: the list's names are ANSI in
// its file and are compared with the processes' names as wide text.
using AnsiToWide = std::u16string (*)(std::string_view);

// The targets of one pass: the names in use, in their order, to be found by name.
KillBatch PassBatch(const ScanList& list, AnsiToWide toWide);
