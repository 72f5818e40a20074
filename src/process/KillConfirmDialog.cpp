#include "process/KillConfirmDialog.h"

#include "appearance/DialogBanner.h"
#include "platform/BoldFont.h"

namespace {
constexpr int kConfirmIcon = 163;
constexpr int kCancelIcon = 231;
constexpr int kAnimation = 191;
constexpr int kLabels[] = {1030, KillConfirmDialog::kTargetLine, 1031, 1032};
} // namespace

BOOL KillConfirmDialog::OnInitDialog() {
    ResizingDialog::OnInitDialog();
    HideGripper();
    banner_.AttachAndConfigure(Handle(), DialogBannerConfig(bannerValues_));
    ApplyDialogBackground();
    ShowWindow(Handle(), SW_SHOW);
    headingFont_ = SetBoldFont(Item(kHeading));

    const int icons[] = {kConfirmIcon, kCancelIcon};
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].SubclassItem(Handle(), i == 0 ? IDOK : IDCANCEL);
        buttons_[i].SetShade(ShadeButton::kSoftBump, 8, 10);
        buttons_[i].SetIcon(icons[i]);
    }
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

bool KillConfirmDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const bool handled = ResizingDialog::OnMessage(message, wParam, lParam, result);
    if (message == WM_SIZE)
        banner_.Layout();
    return handled;
}
