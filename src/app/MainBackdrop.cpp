#include "app/MainBackdrop.h"

#include "appearance/GridBackground.h"
#include "platform/PictureFit.h"
#include "appearance/TextureTable.h"

namespace {

constexpr int kProductLogo = 156;

} // namespace

MainBackdrop::MainBackdrop() {
    productLogo_.Load(kProductLogo, "IDR_IMG", kPictureFit);
}

void MainBackdrop::UseTexture(int textureIndex) {
    textureIndex_ = textureIndex;
    reloadTexture_ = true;
}

bool MainBackdrop::Paint(HDC dc, const RECT& logoArea) {
    if (reloadTexture_) {
        texture_.Load(TextureResourceId(textureIndex_), "IDR_IMG", kPictureFit);
        tile_ = texture_.PixelSize(dc);
        if (tile_.cx == 0 || tile_.cy == 0)
            return false;
        reloadTexture_ = false;
    }
    PaintBackdrop(dc, client_, texture_, tile_);
    if (productLogo_.IsLoaded())
        productLogo_.Draw(dc, logoArea);
    return true;
}
