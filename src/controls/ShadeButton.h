#pragma once
// The flat button with a shaded face: a soft bump in the system button colours with a fine
// grain, lighter while the mouse is over it. Every push button of the program is one.

#include "controls/FlatButton.h"
#include "controls/ShadeFace.h"

#include <vector>

class ShadeButton : public FlatButton {
  public:
    static constexpr int kSoftBump = 6;

    // The face: mode kSoftBump (the only one), the grain's granularity, and the percentage by
    // which the face under the mouse is lighter. Other modes are refused.
    bool SetShade(int mode, int granularity, int highlight);

  protected:
    void DrawBackground(HDC dc, const ItemState& state) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    // An 8-bit device-independent bitmap header with its palette.
    struct PaletteHeader {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    };
    void BuildFaces(Size size);

    bool shaded_ = false;
    int granularity_ = 0;
    int highlight_ = 0;
    // The faces for the size they were made for: one picture, two palettes.
    Size faceSize_;
    std::vector<uint8_t> rows_; // bottom row first, each padded to four bytes
    PaletteHeader normal_{};
    PaletteHeader hover_{};
};
