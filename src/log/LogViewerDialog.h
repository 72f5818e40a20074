#pragma once
// Shows the whole event log and lets the user clear it. Escape and the
// banner's close button ask to clear, like the Clear button: only "&Ok" closes.

#include "appearance/BannerValues.h"
#include "appearance/ExtSideBanner.h"
#include "controls/GroupFrame.h"
#include "appearance/BanneredDialog.h"
#include "controls/ShadeButton.h"
#include "log/EventLog.h"

#include <array>
#include <string>

// What the viewer shows of the log: its text (the end of a long one), or why it cannot.
std::string LogViewerContent(const EventLog& log);

class LogViewerDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 121;
    static constexpr int kLogText = 1021;

    LogViewerDialog(HWND parent, EventLog& log, const BannerValues& banner)
        : BanneredDialog(kTemplate, parent, banner), log_(log) {}

  protected:
    BOOL OnInitDialog() override;
    // The clear command shares the id of Escape and of WM_CLOSE: asks, then
    // empties file and text.
    void OnCancel() override;

  private:
    EventLog& log_;
    GroupFrame frame_;
    std::array<ShadeButton, 2> buttons_;
};
