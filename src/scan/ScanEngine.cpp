#include "scan/ScanEngine.h"

ScanActions ScanEngine::Tick(const ScanList& list) {
    ScanActions actions;
    // Scanning from start-up passes at once, as starting it from the settings does, so
    // that a listed program already running is not left alone for a whole interval.
    const bool firstTick = tickCounter_ == -1;
    if (firstTick) {
        actions.refreshList = true;
        if (list.autoStart == 1)
            actions.indicator = ScanActions::Indicator::Show;
    }
    ++tickCounter_;
    if (list.active == 1)
        actions.progress = tickCounter_;
    if (tickCounter_ >= kRefreshDelayTicks && killedInLastPass_ > 0) {
        actions.refreshList = true;
        killedInLastPass_ = 0;
    }
    if (firstTick || tickCounter_ >= list.frequency) {
        actions.runPass = list.active == 1 && list.count > 0 && BeginPass();
        tickCounter_ = 0;
    }
    return actions;
}

ScanActions ScanEngine::SettingsAdopted(const ScanList& list) {
    ScanActions actions;
    if (list.active == 1) {
        actions.indicator = ScanActions::Indicator::Show;
        actions.runPass = BeginPass();
    } else {
        actions.indicator = ScanActions::Indicator::Hide;
    }
    return actions;
}

void ScanEngine::KillsEnded(int32_t ended) {
    killedInLastPass_ = ended;
    tickCounter_ = 0;
}

bool ScanEngine::BeginPass() {
    if (passRunning_)
        return false;
    passRunning_ = true;
    return true;
}

void ScanEngine::EndPass(int32_t ended) {
    passRunning_ = false;
    KillsEnded(ended);
}

KillBatch PassBatch(const ScanList& list, AnsiToWide toWide) {
    KillBatch batch;
    for (int i = 0; i < list.count; ++i)
        batch.AddTarget(toWide(list.names[i]));
    return batch;
}
