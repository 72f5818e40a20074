#pragma once
// The warning before a service host, the client/server run-time subsystem or
// the local security authority is killed: what the process is, for a service
// host the services it carries, and on confirm a second question when the
// kill will reboot Windows. IDOK lets the kill go on, IDCANCEL skips the target.

#include "appearance/BannerValues.h"
#include "appearance/ExtSideBanner.h"
#include "controls/LinkEdit.h"
#include "appearance/BanneredDialog.h"
#include "controls/ShadeButton.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "process/ProcessId.h"
#include "process/ProcessNames.h"
#include "process/ServiceLookup.h"

#include <array>
#include <cstdint>
#include <string>

class CriticalProcessDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 227;
    static constexpr int kHeading = 1141;
    static constexpr int kExplanation = 1003;

    // directory: where the service lookup writes the utility and its output.
    CriticalProcessDialog(HWND parent, std::string targetName, ProcessId processId,
                          CriticalKind kind, const BannerValues& banner,
                          std::string directory = ProgramDirectory())
        : BanneredDialog(kTemplate, parent, banner), targetName_(std::move(targetName)),
          processId_(processId), kind_(kind), lookup_(processId, std::move(directory)) {}

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void StartServiceLookup();
    void OnLookupTimer();

    std::string targetName_;
    ProcessId processId_;
    CriticalKind kind_;
    ServiceLookup lookup_;
    UniqueFont headingFont_;
    std::array<ShadeButton, 2> buttons_;
    LinkEdit explanation_;
};
