#pragma once
// A JPEG (or any picture the system decoder reads) from the program's own
// resources, decoded once and drawn with the fit and alignment rules of its
// draw flags. Loading failures are told to the user; the picture then stays
// empty and the caller carries on.

#include "platform/ComPtr.h"
#include "platform/Win32.h"

#include <olectl.h>

class ResourcePicture {
  public:
    // drawFlags: see platform/PictureFit.h.
    bool Load(int id, const char* type, DWORD drawFlags);
    // Without a picture tells the user and returns false.
    bool Draw(HDC dc, const RECT& target) const;
    void Release() { picture_.Reset(); }
    bool IsLoaded() const { return static_cast<bool>(picture_); }

    // The picture's size in HIMETRIC units (0 x 0 without a picture).
    SIZE HimetricSize() const;
    // The same in device pixels of dc.
    SIZE PixelSize(HDC dc) const;

  private:
    ComPtr<IPicture> picture_;
    DWORD flags_ = 0;
};

// Decodes picture bytes through the system's picture decoder; null on failure.
// allocated, when given, tells a lack of memory from bytes that are no picture.
ComPtr<IPicture> DecodePicture(const void* bytes, size_t size, bool* allocated = nullptr);
