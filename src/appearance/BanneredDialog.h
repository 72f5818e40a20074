#pragma once
// The program's dialogs: the resizing base with the banner as their title bar,
// which follows the dialog's size, and the shaded look of their buttons.

#include "appearance/DialogBannerConfig.h"
#include "controls/ResizingDialog.h"
#include "controls/ShadeButton.h"

class BanneredDialog : public ResizingDialog {
  public:
    BanneredDialog(int templateId, HWND parent, const BannerValues& banner)
        : ResizingDialog(templateId, parent), bannerValues_(banner) {}

  protected:
    // Glues the banner on top of the dialog, which grows to make room and may
    // not be made smaller than that.
    bool AttachBanner(CaptionButtons buttons = CaptionButtons::Close) {
        const bool attached =
            banner_.AttachAndConfigure(Handle(), DialogBannerConfig(bannerValues_, buttons));
        KeepSizeAsMinimum();
        return attached;
    }
    // The shade every button of the program wears, with an icon beside the caption (0: none).
    void StyleButton(ShadeButton& button, int id, int icon = 0) {
        button.SubclassItem(Handle(), id);
        button.SetShade(ShadeButton::kSoftBump, 8, 10);
        if (icon)
            button.SetIcon(icon);
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        const bool handled = ResizingDialog::OnMessage(message, wParam, lParam, result);
        if (message == WM_SIZE)
            banner_.Layout();
        return handled;
    }

    ExtSideBanner banner_;
    BannerValues bannerValues_;
};
