#pragma once
// The strip that stands in for a window's caption: glued to one side of its owner (which
// grows to make room), painted with a texture, showing the application icon, a bold title
// and a caption line, with small caption buttons at its right end. Dragging it moves the
// owner, a double click maximises or restores it.

#include "appearance/BannerContent.h"
#include "appearance/ImgButton.h"
#include "platform/Control.h"
#include "platform/Gdi.h"
#include "platform/PrivateMessages.h"
#include "platform/ResourcePicture.h"
#include "res/ProductInfo.h"
#include "res/ResourceIds.h"

#include <string>

constexpr int kBannerControlId = 0xFFF0;

// What fills the strip behind the icon and the texts.
enum class BannerBackground { Solid = 1, Gradient = 2, Pattern = 4, Texture = 8 };

struct BannerConfig {
    BannerSide side = BannerSide::Top;
    std::string title = kBannerTitle;
    std::string caption = kMakerAddress;
    Colour titleColour = 0;
    Colour captionColour = 0;
    int iconId = IDI_APPLICATION_ICON;
    int iconPlacement = kBannerIconPlacement;
    // A picture of resourceType, tiled; with the type "CBitmap" a bitmap resource used as
    // a pattern instead.
    int textureId = 400; // texture 0
    std::string resourceType = "IDR_IMG";
    CaptionButtons buttons = CaptionButtons::Close;
    int buttonImageBase = kCaptionFaceBase;
};

class ExtSideBanner : public Control {
  public:
    ExtSideBanner();

    // Grows the owner, moves its controls out of the way and makes the strip and its
    // buttons. False when the owner has no window or the strip cannot be made.
    bool AttachAndConfigure(HWND owner, const BannerConfig& config);
    // Re-fits the strip to the owner's client area; owners that resize call it on WM_SIZE.
    void Layout();

    // The caller invalidates the banner after these.
    void SetTitleColour(Colour colour) { titleColour_ = colour; }
    void SetCaptionColour(Colour colour) { captionColour_ = colour; }
    void SetBackgroundMode(BannerBackground mode) { mode_ = mode; }
    bool LoadTexture(int id, const char* type = "IDR_IMG");

    // Everything the banner shows, drawn into rect of dc.
    void Draw(HDC dc, const RECT& rect) const;
    // A caption button by control id; null for one the flags left out.
    const ImgButton* CaptionButton(int id) const;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    using GradientFillProc = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

    void CreateButton(ImgButton& button, int id, int imageBase, int slot);
    void LoadBannerIcon(int id);
    void Paint();
    void OnClick(LPARAM lParam);
    void OnCaptionButton(int id);

    void DrawBackground(HDC dc, const RECT& rect) const;
    void DrawGradient(HDC dc, const RECT& rect) const;
    void DrawEdge(HDC dc, const RECT& rect) const;
    void DrawContent(HDC dc, const RECT& rect) const;
    // Draws the icon and gives the rest of rect for the texts.
    Rect DrawIcon(HDC dc, const Rect& rect) const;
    IconPlacement PlaceIcon(const Rect& rect) const;

    HWND owner_ = nullptr;
    BannerSide side_ = BannerSide::Top;
    BannerBackground mode_ = BannerBackground::Gradient;
    int iconPlacement_ = 2;
    std::string title_ = "This is the sample title";
    std::string caption_ = "This is the sample caption...";
    UniqueIcon icon_;
    Size iconSize_;
    UniqueBitmap pattern_;
    ResourcePicture texture_;
    UniqueLibrary gradientModule_;
    GradientFillProc gradientFill_ = nullptr;
    LOGFONTA titleFont_{};
    LOGFONTA captionFont_{};
    Colour titleColour_ = 0;
    Colour captionColour_ = 0;
    int buttonImageBase_ = kCaptionFaceBase;
    ImgButton minimise_;
    ImgButton maximise_;
    ImgButton close_;
};
