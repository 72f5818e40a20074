#include "app/ScanIndicator.h"

void ScanIndicator::Attach(HWND label, HWND progress) {
    label_ = label;
    ShowWindow(label_, SW_HIDE);
    SetWindowTextA(label_, "Scan and Kill Active");
    progress_.Subclass(progress);
    ShowWindow(progress_.Handle(), SW_HIDE);
}

void ScanIndicator::Follow(const ScanActions& actions, int intervalSeconds) {
    if (actions.indicator == ScanActions::Indicator::Show)
        Show(intervalSeconds);
    else if (actions.indicator == ScanActions::Indicator::Hide)
        Hide();
    if (actions.progress >= 0)
        progress_.SetPos(actions.progress);
}

void ScanIndicator::Show(int intervalSeconds) {
    SetVisible(true);
    progress_.SetRange(0, intervalSeconds);
}

void ScanIndicator::Hide() {
    SetVisible(false);
}

void ScanIndicator::SetVisible(bool visible) {
    const int how = visible ? SW_SHOW : SW_HIDE;
    ShowWindow(label_, how);
    ShowWindow(progress_.Handle(), how);
}
