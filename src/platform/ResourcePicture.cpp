#include "platform/ResourcePicture.h"

#include "platform/AppMessageBox.h"
#include "platform/Gdi.h"
#include "platform/PictureFit.h"
#include "platform/ResourceData.h"

#include <cstring>

namespace {

constexpr int kHimetricPerInch = 2540;

} // namespace

ComPtr<IPicture> DecodePicture(const void* bytes, size_t size, bool* allocated) {
    if (allocated)
        *allocated = false;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return {};
    if (allocated)
        *allocated = true;
    if (void* data = GlobalLock(memory)) {
        std::memcpy(data, bytes, size);
        GlobalUnlock(memory);
    }
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.Out()))) {
        GlobalFree(memory);
        return {};
    }
    ComPtr<IPicture> picture;
    if (FAILED(OleLoadPicture(stream.Get(), static_cast<LONG>(size), FALSE, IID_IPicture,
                              picture.OutVoid())))
        return {};
    return picture;
}

bool ResourcePicture::Load(int id, const char* type, DWORD drawFlags) {
    Release();
    const ResourceBytes resource = FindResourceBytes(id, type);
    switch (resource.error) {
    case ResourceError::NotFound:
        AppMessageBox("Unable to Get Picture from Resource !!! End of Job ...");
        return false;
    case ResourceError::LoadFailed:
        AppMessageBox("Unable to Load Picture from Resource !!! End of Job ...");
        return false;
    case ResourceError::LockFailed:
        AppMessageBox("LockResource Failed !!! End of Job ...");
        return false;
    case ResourceError::None:
        break;
    }
    bool allocated = false;
    picture_ = DecodePicture(resource.bytes.data(), resource.bytes.size(), &allocated);
    if (!allocated) {
        AppMessageBox("Unable to Allocate Memory !!! End of Job ...");
        return false;
    }
    if (!picture_) {
        AppMessageBox("Unable to Load Picture from IStream !!! End of Job ...");
        return false;
    }
    flags_ = drawFlags;
    return true;
}

SIZE ResourcePicture::HimetricSize() const {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (picture_) {
        picture_->get_Width(&width);
        picture_->get_Height(&height);
    }
    return {width, height};
}

SIZE ResourcePicture::PixelSize(HDC dc) const {
    const SIZE himetric = HimetricSize();
    return {MulDiv(himetric.cx, GetDeviceCaps(dc, LOGPIXELSX), kHimetricPerInch),
            MulDiv(himetric.cy, GetDeviceCaps(dc, LOGPIXELSY), kHimetricPerInch)};
}

bool ResourcePicture::Draw(HDC dc, const RECT& target) const {
    if (!picture_) {
        AppMessageBox("Picture Not Loaded !!! End of Job ..");
        return false;
    }
    const SIZE pixels = PixelSize(dc);
    const Rect where = PictureDestination(flags_, FromRECT(target), Size{pixels.cx, pixels.cy});
    if (where.IsEmpty())
        return true;
    const SIZE himetric = HimetricSize();
    // Shrinking under the default stretch mode ANDs the dropped pixels together,
    // which turns pictures into coloured noise.
    const int previousMode = SetStretchBltMode(dc, HALFTONE);
    POINT previousOrigin{};
    SetBrushOrgEx(dc, 0, 0, &previousOrigin);
    // Pictures are stored bottom-up in HIMETRIC: start at the top and run upwards.
    picture_->Render(dc, where.left, where.top, where.Width(), where.Height(), 0, himetric.cy,
                     himetric.cx, -himetric.cy, nullptr);
    SetBrushOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    SetStretchBltMode(dc, previousMode);
    return true;
}
