#pragma once
// What the main window shows while scanning runs: the "Scan and Kill Active" label
// and, beneath it, the seconds elapsed in the current scan interval.

#include "controls/GradientProgress.h"
#include "scan/ScanEngine.h"

class ScanIndicator {
  public:
    // Takes the dialog's label and progress bar; both stay hidden until Show.
    void Attach(HWND label, HWND progress);
    // Shows, hides or moves as the scan engine asks; shown, the bar counts an
    // interval of the given seconds from its start.
    void Follow(const ScanActions& actions, int intervalSeconds);

  private:
    void Show(int intervalSeconds);
    void Hide();
    void SetVisible(bool visible);

    HWND label_ = nullptr;
    GradientProgress progress_;
};
