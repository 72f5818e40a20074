#pragma once
// The appearance options: the banner and grid textures, the banner's two text colours,
// the grid's text colour and its font size and weight. The dialog's own banner previews
// the banner texture and colours as they are picked. The caller hands in the settings and
// reads them back after OK; the dialog stores nothing itself.

#include "appearance/AppearanceSettings.h"
#include "appearance/BanneredDialog.h"
#include "appearance/PictureStrip.h"
#include "controls/ColourPickerButton.h"
#include "controls/GroupFrame.h"

#include <array>

class OptionsDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 180;
    static constexpr int kBannerStrip = 1035;
    static constexpr int kTitleColour = 1036;
    static constexpr int kSubTitleColour = 1037;
    static constexpr int kGridStrip = 1039;
    static constexpr int kTextColour = 1041;
    static constexpr int kFontSize = 1046;
    static constexpr int kFontWeight = 1047;

    OptionsDialog(HWND parent, const AppearanceSettings& settings)
        : BanneredDialog(kTemplate, parent, settings.Banner()), settings_(settings) {}

    const AppearanceSettings& Settings() const { return settings_; }

  protected:
    BOOL OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void StylePickers();
    void FillStrip(PictureStrip& strip, int id, uint32_t index);
    // The setting a colour picker edits; null for another id.
    uint32_t* PickedColour(int id);
    void ColourChosen(int id);
    void TextureChosen(int id);
    void RepaintPreview();

    AppearanceSettings settings_;
    std::array<ShadeButton, 2> buttons_;
    std::array<GroupFrame, 2> frames_;
    std::array<ColourPickerButton, 3> pickers_; // title, subtitle, grid text
    PictureStrip bannerStrip_;
    PictureStrip gridStrip_;
};
