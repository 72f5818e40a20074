#pragma once
// The progress bar whose filled part is a blue-to-red gradient laid across the whole bar, so
// that more of it shows as the position grows. It takes over a standard progress bar, which
// keeps the range and the position: the bar's own messages (PBM_SETRANGE32, PBM_SETPOS,
// PBM_STEPIT...) work on it as on any progress bar.

#include "platform/Control.h"

class GradientProgress : public Control {
  public:
    // The range, with the position back at its lower bound.
    void SetRange(int lower, int upper);
    void SetPos(int position);
    // The percentage done, in white across the middle of the bar; off at first.
    void SetShowPercentage(bool show);

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void Paint(HDC dc);

    bool showPercentage_ = false;
};
