#include "process/KillConfirmDialog.h"

#include "platform/BoldFont.h"
#include "res/ResourceIds.h"

namespace {
constexpr int kAnimation = 191;
constexpr int kLabels[] = {1030, KillConfirmDialog::kTargetLine, 1031, 1032};
} // namespace

BOOL KillConfirmDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    HideGripper();
    AttachBanner();
    ApplyDialogBackground();
    ShowWindow(Handle(), SW_SHOW);
    headingFont_ = SetBoldFont(Item(kHeading));

    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], IDCANCEL, IDI_CANCEL);
    for (int label : kLabels)
        AddTransparentLabel(label);
    SetDlgItemTextA(Handle(), kTargetLine, ("Terminating the Process " + targetName_).c_str());

    const int placeholders[] = {kLeftAnimation, kRightAnimation};
    for (size_t i = 0; i < animations_.size(); ++i) {
        animations_[i].SubclassItem(Handle(), placeholders[i]);
        animations_[i].LoadFromResource(kAnimation, "GIF");
        animations_[i].Draw();
    }
    return TRUE;
}
