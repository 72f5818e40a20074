#include "appearance/TextureTable.h"

int TextureResourceId(int index) {
    constexpr int kFirstId = 400;
    return (index >= 0 && index < kTextureCount) ? kFirstId + index : kFirstId;
}
