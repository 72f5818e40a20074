#pragma once
// Shows the program's version beside the one on the web, the verdict and the
// download link, and the switch of the automatic check. Opened at start-up with
// the answer of the automatic check, or from the about box with a fresh check.

#include "appearance/BanneredDialog.h"
#include "controls/GroupFrame.h"
#include "controls/HyperLink.h"
#include "controls/ShadeButton.h"
#include "update/UpdateCheck.h"

class UpdateDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 247;
    static constexpr int kLocalVersion = 2390;
    static constexpr int kLatestVersion = 2391;
    static constexpr int kVerdict = 2394;
    static constexpr int kLink = 1166;
    static constexpr int kNoUpdateCheck = 2396;

    // forceCheck: check again first (asked for from the about box), rather than show the
    // answer of the check already made.
    UpdateDialog(HWND parent, const BannerValues& banner, UpdateCheck& check, bool forceCheck)
        : BanneredDialog(kTemplate, parent, banner), check_(check), forceCheck_(forceCheck) {}

    // The check box's state when the dialog ended with OK, else 0.
    uint32_t NoUpdateCheckBox() const { return noUpdateCheckBox_; }

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

  private:
    void ShowAnswer();

    UpdateCheck& check_;
    bool forceCheck_;
    uint32_t noUpdateCheckBox_ = 0;
    GroupFrame frame_;
    HyperLink link_;
    ShadeButton ok_;
};
