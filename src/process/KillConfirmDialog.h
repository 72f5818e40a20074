#pragma once
// The last question before a process that needed the debug privilege is
// terminated by force: IDOK terminates it, IDCANCEL (also Escape and the
// banner's close button) spares it.

#include "appearance/BannerValues.h"
#include "appearance/ExtSideBanner.h"
#include "controls/AnimatedPictureCtrl.h"
#include "appearance/BanneredDialog.h"
#include "controls/ShadeButton.h"
#include "platform/Gdi.h"

#include <array>
#include <string>

class KillConfirmDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 120;
    static constexpr int kHeading = 1038;
    static constexpr int kTargetLine = 1003;
    static constexpr int kLeftAnimation = 1040;
    static constexpr int kRightAnimation = 1042;

    KillConfirmDialog(HWND parent, std::string targetName, const BannerValues& banner)
        : BanneredDialog(kTemplate, parent, banner), targetName_(std::move(targetName)) {}

  protected:
    BOOL OnInitDialog() override;

  private:
    std::string targetName_;
    UniqueFont headingFont_;
    std::array<ShadeButton, 2> buttons_;
    std::array<AnimatedPictureCtrl, 2> animations_;
};
