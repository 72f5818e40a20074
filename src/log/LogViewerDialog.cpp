#include "log/LogViewerDialog.h"

#include "appearance/DialogBanner.h"

namespace {
constexpr int kFrame = 1048;
constexpr int kOkIcon = 163;
} // namespace

BOOL LogViewerDialog::OnInitDialog() {
    ResizingDialog::OnInitDialog();
    HideGripper();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].SubclassItem(Handle(), i == 0 ? IDOK : IDCANCEL);
        buttons_[i].SetShade(ShadeButton::kSoftBump, 8, 10);
    }
    buttons_[0].SetIcon(kOkIcon);
    banner_.AttachAndConfigure(Handle(), DialogBannerConfig(bannerValues_));
    ApplyDialogBackground();
    frame_.SubclassItem(Handle(), kFrame);
    frame_.SetBold(true);
    ShowWindow(Handle(), SW_SHOW);
    AddAnchor(kFrame, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(kLogText, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(IDOK, AnchorMode::Stay, AnchorMode::Move, true);
    AddAnchor(IDCANCEL, AnchorMode::Stay, AnchorMode::Move, true);
    log_.LoadInto(Item(kLogText));
    return TRUE;
}

bool LogViewerDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const bool handled = ResizingDialog::OnMessage(message, wParam, lParam, result);
    if (message == WM_SIZE)
        banner_.Layout();
    return handled;
}
