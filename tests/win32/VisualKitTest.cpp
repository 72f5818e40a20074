// Every piece of the look on one dialog, the way the program's dialogs wear
// it: banner, gradient, transparent labels, shaded buttons with icons, a bold
// group frame, the progress bar and a strip of the textures.
// QW_HOLD_MS keeps it open that long, for a screenshot.

#include "appearance/DialogBannerConfig.h"
#include "appearance/PictureStrip.h"
#include "controls/GradientProgress.h"
#include "controls/GroupFrame.h"
#include "controls/ResizingDialog.h"
#include "controls/ShadeButton.h"
#include "platform/PictureFit.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

constexpr int kTemplate = 900;
constexpr int kFrame = 901;
constexpr int kProgress = 908;
constexpr int kStrip = 909;

class VisualKitDialog : public ResizingDialog {
  public:
    VisualKitDialog() : ResizingDialog(kTemplate) {}

    ExtSideBanner banner;
    GroupFrame frame;
    std::array<ShadeButton, 4> buttons;
    GradientProgress progress;
    PictureStrip strip;
    bool shown = false;

  protected:
    BOOL OnInitDialog() override {
        ResizingDialog::OnInitDialog();
        HideGripper();
        banner.AttachAndConfigure(Handle(),
                                  DialogBannerConfig(BannerValues{}, CaptionButtons::All));
        ApplyDialogBackground();
        frame.SubclassItem(Handle(), kFrame);
        frame.SetBold(true);
        for (int label : {902, 903, 904})
            AddTransparentLabel(label);
        const std::array<std::pair<int, int>, 4> faces = {
            {{905, IDI_KILL}, {906, IDI_REFRESH}, {907, IDI_OK}, {IDCANCEL, IDI_CANCEL}}};
        for (size_t i = 0; i < faces.size(); ++i) {
            buttons[i].SubclassItem(Handle(), faces[i].first);
            buttons[i].SetShade(ShadeButton::kSoftBump, 8, 10);
            buttons[i].SetIcon(faces[i].second);
            buttons[i].SetAlignment(i < 3 ? 1 : 0);
        }
        progress.Subclass(Item(kProgress));
        progress.SetRange(0, 100);
        progress.SetPos(50);
        progress.SetShowPercentage(true);
        RECT client;
        GetClientRect(Item(kStrip), &client);
        strip.Subclass(Item(kStrip));
        strip.SetVisibleWidth(client.right);
        strip.CreateCells(kTextureCount, 64);
        for (int i = 0; i < kTextureCount; ++i)
            strip.LoadCellPicture(i, TextureResourceId(i), "IDR_IMG", kPictureStretch);
        strip.SetSelected(2, true);
        ShowWindow(Handle(), SW_SHOW);
        const char* hold = std::getenv("QW_HOLD_MS");
        SetTimer(Handle(), 1, hold ? static_cast<UINT>(std::atoi(hold)) : 300, nullptr);
        return TRUE;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_TIMER) {
            shown = IsWindowVisible(Handle()) && IsWindowVisible(banner.Handle()) &&
                    strip.Count() == kTextureCount;
            End(IDOK);
            result = 0;
            return true;
        }
        return ResizingDialog::OnMessage(message, wParam, lParam, result);
    }
};

TEST(VisualKit, DemonstrationDialogOpensWearingTheWholeLook) {
    VisualKitDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.shown);
}

} // namespace
