#pragma once
// The main window's background: the grid texture tiled on the ring of the client area
// that the grid leaves free, and the product logo over its area. The texture is
// loaded at the first paint after it was chosen, and only then.

#include "platform/ResourcePicture.h"

class MainBackdrop {
  public:
    // Loads the logo.
    MainBackdrop();

    void UseTexture(int textureIndex);
    // The client area, kept from the window's last WM_SIZE.
    void SetClient(const RECT& client) { client_ = client; }
    // False, with nothing painted, while the texture has no size on dc: it is
    // loaded again at the next paint.
    bool Paint(HDC dc, const RECT& logoArea);

  private:
    ResourcePicture texture_;
    int textureIndex_ = 0;
    bool reloadTexture_ = true;
    SIZE tile_{};
    RECT client_{};
    ResourcePicture productLogo_;
};
