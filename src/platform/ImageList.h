#pragma once
// Owner of an image list.

#include "platform/Handle.h"

#include <commctrl.h>

struct ImageListTraits {
    static HIMAGELIST Invalid() { return nullptr; }
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};
using UniqueImageList = ScopedHandle<HIMAGELIST, ImageListTraits>;
