#pragma once
// The banner settings of the program's dialogs: on top, with the title, the maker's
// address, the application icon and the main window's banner look.

#include "appearance/BannerValues.h"
#include "appearance/ExtSideBanner.h"
#include "appearance/TextureTable.h"

inline BannerConfig DialogBannerConfig(const BannerValues& values,
                                       CaptionButtons buttons = CaptionButtons::Close) {
    BannerConfig config;
    config.titleColour = values.titleColour;
    config.captionColour = values.subTitleColour;
    config.textureId = TextureResourceId(values.textureNdx);
    config.buttons = buttons;
    return config;
}
