#include "app/MainAppearance.h"

#include "app/Appearance.h"
#include "app/Settings.h"
#include "appearance/GridBackground.h"
#include "appearance/OptionsDialog.h"
#include "appearance/TextureTable.h"
#include "platform/AppMessageBox.h"

std::optional<AppearanceSettings> ChooseAppearance(HWND owner, const AppearanceSettings& current) {
    OptionsDialog options(owner, current);
    if (options.DoModal() != IDOK)
        return std::nullopt;
    WriteAppearance(options.Settings());
    return options.Settings();
}

void ApplyAppearance(const AppearanceSettings& look, HWND window, ExtSideBanner& banner,
                     ProcessGrid& grid, MainBackdrop& backdrop) {
    banner.SetTitleColour(look.bannerTitleColour);
    banner.SetCaptionColour(look.bannerSubTitleColour);
    banner.LoadTexture(TextureResourceId(static_cast<int>(look.bannerTextureNdx)));
    banner.SetBackgroundMode(BannerBackground::Texture);
    InvalidateRect(banner.Handle(), nullptr, TRUE);
    grid.SetTextColour(look.gridTextColour);
    grid.SetFontMetrics(FontWeightOfIndex(look.fontWeightIndex),
                        FontScaleOfIndex(look.fontSizeIndex));
    if (const auto failure =
            RebuildGridBackground(grid.Window(), static_cast<int>(look.gridTextureNdx)).message)
        AppMessageBox(*failure);
    // The backdrop around the grid wears the grid texture too.
    backdrop.UseTexture(static_cast<int>(look.gridTextureNdx));
    InvalidateRect(window, nullptr, TRUE);
}
