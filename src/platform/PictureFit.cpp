#include "platform/PictureFit.h"

namespace {

constexpr uint32_t kFitBits = 0xFFC0;

// 0x80 is 90 %, each higher bit 10 % less; the lowest bit set wins.
int64_t FitPercentage(uint32_t flags) {
    int percentage = 90;
    for (uint32_t bit = 0x80; bit <= 0x8000; bit <<= 1, percentage -= 10) {
        if (flags & bit)
            return percentage;
    }
    return 100;
}

Rect Placed(const Rect& target, int64_t dx, int64_t dy, int64_t dw, int64_t dh) {
    const int left = target.left + static_cast<int>(dx);
    const int top = target.top + static_cast<int>(dy);
    return {left, top, left + static_cast<int>(dw), top + static_cast<int>(dh)};
}

} // namespace

Rect PictureDestination(uint32_t flags, const Rect& target, Size picture) {
    const int64_t w = target.Width();
    const int64_t h = target.Height();
    const int64_t pw = picture.cx;
    const int64_t ph = picture.cy;
    if (pw <= 0 || ph <= 0)
        return {};

    if (flags == kPictureStretch)
        return target;

    if (flags & kFitBits) {
        if (w <= 0 || h <= 0)
            return {};
        const int64_t p = FitPercentage(flags);
        int64_t dw = 0;
        int64_t dh = 0;
        if ((ph * 100) / h < (pw * 100) / w) {
            dw = p * w / 100;
            dh = p * ph * w / (pw * 100);
        } else {
            dw = p * h * pw / (ph * 100);
            dh = p * h / 100;
        }
        return Placed(target, (w - dw) / 2, (h - dh) / 2, dw, dh);
    }

    // Right wins over left, left over centred; top wins over bottom, bottom over centred.
    int64_t dx = 0;
    if (flags & 8)
        dx = w - pw;
    else if (!(flags & 4) && (flags & 1))
        dx = (w - pw) / 2;
    int64_t dy = 0;
    if (!(flags & 0x20)) {
        if (flags & 0x10)
            dy = h - ph;
        else if (flags & 2)
            dy = (h - ph) / 2;
    }
    return Placed(target, dx, dy, pw, ph);
}
