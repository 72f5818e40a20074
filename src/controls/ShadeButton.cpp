#include "controls/ShadeButton.h"

#include <algorithm>
#include <random>

namespace {

// One generator for all buttons, so that two buttons of a size differ; seeded alike every
// run, so that the program always looks the same.
int GrainRandom() {
    static std::minstd_rand engine(0x5157);
    static std::uniform_int_distribution<int> values(0, 32767);
    return values(engine);
}

void FillPalette(RGBQUAD* colours, const ShadePalette& palette) {
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = {BlueOf(palette[i]), GreenOf(palette[i]), RedOf(palette[i]), 0};
}

} // namespace

bool ShadeButton::SetShade(int mode, int granularity, int highlight) {
    if (mode != kSoftBump)
        return false;
    shaded_ = true;
    granularity_ = granularity;
    highlight_ = highlight;
    faceSize_ = {};
    Repaint();
    return true;
}

bool ShadeButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_SYSCOLORCHANGE)
        faceSize_ = {}; // the faces are made of the system colours
    return FlatButton::OnMessage(message, wParam, lParam, result);
}

void ShadeButton::BuildFaces(Size size) {
    const ShadeColours colours{GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE),
                               GetSysColor(COLOR_BTNHIGHLIGHT)};
    const ShadeFaces faces = SoftBumpFaces(size, granularity_, highlight_, colours, GrainRandom);
    const size_t stride = (static_cast<size_t>(size.cx) + 3) & ~size_t{3};
    rows_.assign(stride * size.cy, 0);
    for (int y = 0; y < size.cy; ++y)
        std::copy_n(faces.indices.begin() + static_cast<ptrdiff_t>(y) * size.cx, size.cx,
                    rows_.begin() + static_cast<ptrdiff_t>(y * stride));

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy; // bottom-up, as the faces are laid out
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biClrUsed = 256;
    normal_.header = header;
    hover_.header = header;
    FillPalette(normal_.colours, faces.normal);
    FillPalette(hover_.colours, faces.hover);
    faceSize_ = size;
}

void ShadeButton::DrawBackground(HDC dc, const ItemState& state) {
    const Size size{state.rect.right - state.rect.left, state.rect.bottom - state.rect.top};
    if (!shaded_ || size.cx <= 0 || size.cy <= 0) {
        FlatButton::DrawBackground(dc, state);
        return;
    }
    if (faceSize_ != size)
        BuildFaces(size);
    const FaceChoice choice = ChooseShadeFace(state.mouseOver, state.pressed);
    if (choice.offset != Point{})
        FlatButton::DrawBackground(dc, state); // under the strip the shifted face uncovers
    const PaletteHeader& face = choice.hover ? hover_ : normal_;
    SetDIBitsToDevice(dc, state.rect.left + choice.offset.x, state.rect.top + choice.offset.y,
                      size.cx, size.cy, 0, 0, 0, size.cy, rows_.data(),
                      reinterpret_cast<const BITMAPINFO*>(&face), DIB_RGB_COLORS);
}
