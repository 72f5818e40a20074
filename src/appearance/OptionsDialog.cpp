#include "appearance/OptionsDialog.h"

#include "appearance/TextureTable.h"
#include "controls/ComboBox.h"
#include "platform/PictureFit.h"
#include "res/ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kBannerFrame = 1033;
constexpr int kGridFrame = 1034;
constexpr int kFontSizeLabel = 1044;
constexpr int kFontWeightLabel = 1045;
constexpr int kCellSize = 64;
constexpr std::array<int, 3> kPickerIds = {
    OptionsDialog::kTitleColour, OptionsDialog::kSubTitleColour, OptionsDialog::kTextColour};

// The combos' items, by index.
constexpr const char* kFontSizeItems[] = {"Very Big", "Big", "Regular", "Small"};
constexpr const char* kFontWeightItems[] = {"Light", "Normal", "Semi Bold", "Bold", "Ultra Bold"};

template <size_t N> void FillCombo(HWND window, const char* const (&items)[N], uint32_t selected) {
    ComboBox combo(window);
    for (const char* item : items)
        combo.Add(item);
    combo.Select(static_cast<int>(selected));
}

} // namespace

BOOL OptionsDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    AttachBanner();
    ApplyDialogBackground();
    HideGripper();
    AddTransparentLabel(kFontWeightLabel);
    AddTransparentLabel(kFontSizeLabel);
    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], IDCANCEL, IDI_CANCEL);
    for (size_t i = 0; i < frames_.size(); ++i) {
        frames_[i].SubclassItem(Handle(), i == 0 ? kBannerFrame : kGridFrame);
        frames_[i].SetBold(true);
    }
    for (size_t i = 0; i < pickers_.size(); ++i)
        pickers_[i].SubclassItem(Handle(), kPickerIds[i]);
    StylePickers();
    for (size_t i = 0; i < pickers_.size(); ++i)
        pickers_[i].SetColour(*PickedColour(kPickerIds[i]));
    FillCombo(Item(kFontWeight), kFontWeightItems, settings_.fontWeightIndex);
    FillCombo(Item(kFontSize), kFontSizeItems, settings_.fontSizeIndex);
    FillStrip(bannerStrip_, kBannerStrip, settings_.bannerTextureNdx);
    FillStrip(gridStrip_, kGridStrip, settings_.gridTextureNdx);
    return TRUE;
}

// Also after every colour choice: each face is made anew around its current colour.
void OptionsDialog::StylePickers() {
    for (ColourPickerButton& picker : pickers_) {
        picker.SetShade(ShadeButton::kSoftBump, 8, 10);
        picker.SetSwatchMode(1);
    }
}

void OptionsDialog::FillStrip(PictureStrip& strip, int id, uint32_t index) {
    strip.SubclassItem(Handle(), id);
    RECT client{};
    GetClientRect(strip.Handle(), &client);
    strip.SetVisibleWidth(client.right);
    strip.CreateCells(kTextureCount, kCellSize);
    for (int i = 0; i < kTextureCount; ++i)
        strip.LoadCellPicture(i, TextureResourceId(i), "IDR_IMG", kPictureStretch);
    // The current texture comes first, unless that would leave empty room at the end.
    const int current = static_cast<int>(std::min<uint32_t>(index, kTextureCount - 1));
    strip.ScrollTo(std::clamp(current, 0, std::max(strip.MaximumPosition(), 0)));
    strip.SetSelected(current, true);
}

bool OptionsDialog::OnCommand(int id, int code, HWND control) {
    if ((id == kFontSize || id == kFontWeight) && code == CBN_SELCHANGE) {
        if (const auto selected = ComboBox(control).Selected())
            (id == kFontSize ? settings_.fontSizeIndex : settings_.fontWeightIndex) =
                static_cast<uint32_t>(*selected);
        return true;
    }
    return BanneredDialog::OnCommand(id, code, control);
}

uint32_t* OptionsDialog::PickedColour(int id) {
    switch (id) {
    case kTitleColour:
        return &settings_.bannerTitleColour;
    case kSubTitleColour:
        return &settings_.bannerSubTitleColour;
    case kTextColour:
        return &settings_.gridTextColour;
    default:
        return nullptr;
    }
}

void OptionsDialog::ColourChosen(int id) {
    StylePickers();
    for (size_t i = 0; i < pickers_.size(); ++i) {
        if (kPickerIds[i] == id)
            *PickedColour(id) = pickers_[i].GetColour();
    }
    banner_.SetTitleColour(settings_.bannerTitleColour);
    banner_.SetCaptionColour(settings_.bannerSubTitleColour);
    RepaintPreview();
}

void OptionsDialog::TextureChosen(int id) {
    if (id == kBannerStrip)
        settings_.bannerTextureNdx = static_cast<uint32_t>(bannerStrip_.SelectedIndex());
    else if (id == kGridStrip)
        settings_.gridTextureNdx = static_cast<uint32_t>(gridStrip_.SelectedIndex());
    banner_.LoadTexture(TextureResourceId(static_cast<int>(settings_.bannerTextureNdx)));
    RepaintPreview();
}

void OptionsDialog::RepaintPreview() {
    banner_.SetBackgroundMode(BannerBackground::Texture);
    InvalidateRect(banner_.Handle(), nullptr, TRUE);
}

bool OptionsDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case kColourChoiceMade:
        ColourChosen(static_cast<int>(lParam));
        result = 0;
        return true;
    case kTexturePicked:
        TextureChosen(static_cast<int>(wParam));
        result = 0;
        return true;
    default:
        return BanneredDialog::OnMessage(message, wParam, lParam, result);
    }
}
