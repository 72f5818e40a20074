#include "appearance/ExtSideBanner.h"

#include "appearance/TileLayout.h"
#include "platform/PictureFit.h"
#include "platform/WindowClass.h"
#include "platform/WindowRect.h"

#include <windowsx.h>

namespace {

constexpr char kClassName[] = "ExtSideBanner";
// The solid colour is the first of the gradient's two.
constexpr Colour kColour1 = 0x00FFFFFF;
constexpr Colour kColour2 = 0x00C08080;
constexpr Colour kEdgeColour = 0x00000000;

// A font of the given size in tenths of a point on the screen.
LOGFONTA PointFont(const char* face, int tenthsOfPoint, LONG weight) {
    LOGFONTA font{};
    WindowDc screen(nullptr);
    // Negative: the height of the characters, not of the cell.
    font.lfHeight = -MulDiv(tenthsOfPoint, GetDeviceCaps(screen.Dc(), LOGPIXELSY), 720);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

UniqueFont TurnedFont(LOGFONTA font, int escapement) {
    font.lfEscapement = escapement;
    font.lfOrientation = escapement;
    return UniqueFont(CreateFontIndirectA(&font));
}

// An owner that cannot tell counts as shown normally.
bool ShownNormal(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    return !GetWindowPlacement(window, &placement) || placement.showCmd == SW_SHOWNORMAL;
}

LPARAM ScreenPoint(POINT point, HWND window) {
    ClientToScreen(window, &point);
    return MAKELPARAM(point.x, point.y);
}

} // namespace

ExtSideBanner::ExtSideBanner()
    : titleFont_(PointFont("Tahoma Bold", 110, FW_BOLD)),
      captionFont_(PointFont("Tahoma", 85, FW_NORMAL)) {
    // Should it fail, making the strip fails and the owner is told so.
    RegisterWindowClass(kClassName,
                        {CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW)});
    // Only the gradient background needs it, and it may be missing.
    gradientModule_.Reset(LoadLibraryA("MSIMG32.DLL"));
    if (gradientModule_)
        gradientFill_ = reinterpret_cast<GradientFillProc>(
            reinterpret_cast<void*>(GetProcAddress(gradientModule_.Get(), "GradientFill")));
}

bool ExtSideBanner::AttachAndConfigure(HWND owner, const BannerConfig& config) {
    if (!IsWindow(owner))
        return false;
    SetWindowTextA(owner, config.title.c_str());
    SetWindowLongPtrA(owner, GWL_STYLE, GetWindowLongPtrA(owner, GWL_STYLE) | WS_SYSMENU);

    owner_ = owner;
    side_ = config.side;
    RECT window;
    GetWindowRect(owner, &window);
    const Rect grown = AttachedOwnerRect(FromRECT(window), side_);
    SetWindowPos(owner, nullptr, grown.left, grown.top, grown.Width(), grown.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);

    for (HWND child = GetWindow(owner, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Rect moved = ShiftedChildRect(FromRECT(RectInParent(child, owner)), side_);
        MoveWindow(child, moved.left, moved.top, moved.Width(), moved.Height(), TRUE);
    }

    RECT client;
    GetClientRect(owner, &client);
    if (!Create(kClassName, "", WS_CHILD | WS_VISIBLE,
                ToRECT(BannerStripRect(FromRECT(client), side_)), owner, kBannerControlId))
        return false;

    buttonImageBase_ = config.buttonImageBase;
    const CaptionSlots slots = CaptionButtonSlots(config.buttons);
    if (Has(config.buttons, CaptionButtons::Minimise))
        CreateButton(minimise_, kMinimiseButtonId, MinimiseImageBase(buttonImageBase_),
                     slots.minimise);
    if (Has(config.buttons, CaptionButtons::Maximise))
        CreateButton(maximise_, kMaximiseButtonId,
                     MaximiseImageBase(buttonImageBase_, ShownNormal(owner)), slots.maximise);
    if (Has(config.buttons, CaptionButtons::Close))
        CreateButton(close_, kCloseButtonId, CloseImageBase(buttonImageBase_), slots.close);

    title_ = config.title;
    caption_ = config.caption;
    LoadBannerIcon(config.iconId);
    iconPlacement_ = config.iconPlacement;
    if (config.resourceType != "CBitmap") {
        LoadTexture(config.textureId, config.resourceType.c_str());
        mode_ = BannerBackground::Texture;
    } else {
        pattern_.Reset(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(config.textureId)));
        mode_ = BannerBackground::Pattern;
    }
    titleColour_ = config.titleColour;
    captionColour_ = config.captionColour;
    Layout();
    return true;
}

void ExtSideBanner::CreateButton(ImgButton& button, int id, int imageBase, int slot) {
    // Owner-drawn, so the system never paints a push button face over the picture.
    if (!button.Create("BUTTON", "ImgButton", WS_CHILD | BS_OWNERDRAW,
                       {0, 0, kCaptionButtonSize, kCaptionButtonSize}, Handle(), id))
        return;
    button.SetImages(imageBase);
    button.SetSlot(slot);
    button.OnClicked([this](int clicked) { OnCaptionButton(clicked); });
    button.LoadFace(imageBase);
}

void ExtSideBanner::LoadBannerIcon(int id) {
    // Not shared, so that it is ours to destroy.
    icon_.Reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id),
                                              IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    iconSize_ = IconSize(icon_.Get());
}

bool ExtSideBanner::LoadTexture(int id, const char* type) {
    return texture_.Load(id, type, kPictureFit);
}

void ExtSideBanner::Layout() {
    if (!Handle() || !owner_)
        return;
    RECT client;
    GetClientRect(owner_, &client);
    const Rect strip = BannerStripRect(FromRECT(client), side_);
    SetWindowPos(Handle(), nullptr, strip.left, strip.top, strip.Width(), strip.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);

    if (maximise_.Handle()) {
        const int base = MaximiseImageBase(buttonImageBase_, ShownNormal(owner_));
        maximise_.SetImages(base);
        maximise_.LoadFace(base);
        InvalidateRect(maximise_.Handle(), nullptr, FALSE);
    }
    // The buttons are children of the strip, so they are placed in its own coordinates.
    const Rect own{0, 0, strip.Width(), strip.Height()};
    for (ImgButton* button : {&minimise_, &maximise_, &close_}) {
        const auto place = CaptionButtonRect(own, button->Slot());
        if (button->Handle() && place)
            SetWindowPos(button->Handle(), nullptr, place->left, place->top, place->Width(),
                         place->Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    InvalidateRect(owner_, nullptr, TRUE);
}

const ImgButton* ExtSideBanner::CaptionButton(int id) const {
    const ImgButton* button = id == kMinimiseButtonId   ? &minimise_
                              : id == kMaximiseButtonId ? &maximise_
                              : id == kCloseButtonId    ? &close_
                                                        : nullptr;
    return button && button->Handle() ? button : nullptr;
}

bool ExtSideBanner::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        Paint();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_LBUTTONDOWN:
        OnClick(lParam);
        break;
    case WM_LBUTTONDBLCLK:
        SendNotifyMessageA(owner_, WM_SYSCOMMAND, ShownNormal(owner_) ? SC_MAXIMIZE : SC_RESTORE,
                           lParam);
        break;
    default:
        break;
    }
    return false;
}

void ExtSideBanner::OnClick(LPARAM lParam) {
    RECT client;
    GetClientRect(Handle(), &client);
    const IconPlacement icon = PlaceIcon(FromRECT(client));
    const RECT iconRect{icon.origin.x, icon.origin.y, icon.origin.x + iconSize_.cx,
                        icon.origin.y + iconSize_.cy};
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (icon_ && PtInRect(&iconRect, point))
        SendMessageA(owner_, kBannerIconMessage, 0, 0);
    else
        // A move begun on the caption: the owner follows the pointer while the button is
        // down. (The system calls this by the caption's hit-test code added to SC_MOVE.)
        SendNotifyMessageA(owner_, WM_SYSCOMMAND, SC_MOVE | HTCAPTION,
                           ScreenPoint(point, Handle()));
}

void ExtSideBanner::OnCaptionButton(int id) {
    switch (id) {
    case kMinimiseButtonId:
        ShowWindow(owner_, SW_MINIMIZE);
        break;
    case kMaximiseButtonId:
        ShowWindow(owner_, ShownNormal(owner_) ? SW_MAXIMIZE : SW_RESTORE);
        break;
    case kCloseButtonId:
        SendMessageA(owner_, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
    SendMessageA(owner_, kCaptionButtonMessage, static_cast<WPARAM>(id), 0);
}

void ExtSideBanner::Paint() {
    PaintScope paint(Handle());
    RECT client;
    GetClientRect(Handle(), &client);
    MemorySurface surface(client.right, client.bottom);
    if (surface.IsValid()) {
        Draw(surface.Dc(), client);
        BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, surface.Dc(), 0, 0, SRCCOPY);
    }
    // The strip was painted over its buttons.
    for (const ImgButton* button : {&minimise_, &maximise_, &close_})
        if (button->Handle())
            InvalidateRect(button->Handle(), nullptr, FALSE);
}

void ExtSideBanner::Draw(HDC dc, const RECT& rect) const {
    DrawBackground(dc, rect);
    DrawContent(dc, rect);
}

void ExtSideBanner::DrawBackground(HDC dc, const RECT& rect) const {
    switch (mode_) {
    case BannerBackground::Solid:
        FillSolid(dc, rect, kColour1);
        break;
    case BannerBackground::Gradient:
        DrawGradient(dc, rect);
        break;
    case BannerBackground::Pattern: {
        UniqueBrush brush(CreatePatternBrush(pattern_.Get()));
        SelectionScope brushScope(dc, brush.Get());
        SelectionScope penScope(dc, GetStockObject(NULL_PEN));
        // Without a pen Rectangle leaves the right and bottom edges out: grow it to cover.
        Rectangle(dc, rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
        break;
    }
    case BannerBackground::Texture: {
        const SIZE tile = texture_.PixelSize(dc);
        if (!texture_.IsLoaded() || tile.cx <= 0 || tile.cy <= 0)
            return;
        for (const Rect& r : CoveringTiles(FromRECT(rect), {tile.cx, tile.cy}))
            texture_.Draw(dc, ToRECT(r));
        RECT inner = rect;
        InflateRect(&inner, -1, -1);
        DrawEdge(dc, inner);
        return;
    }
    }
    DrawEdge(dc, rect);
}

void ExtSideBanner::DrawGradient(HDC dc, const RECT& rect) const {
    if (!gradientFill_) {
        FillSolid(dc, rect, kColour1);
        return;
    }
    const auto vertex = [](LONG x, LONG y, Colour c) {
        return TRIVERTEX{x,
                         y,
                         static_cast<COLOR16>(RedOf(c) << 8),
                         static_cast<COLOR16>(GreenOf(c) << 8),
                         static_cast<COLOR16>(BlueOf(c) << 8),
                         0};
    };
    TRIVERTEX ends[2] = {vertex(rect.left, rect.top, kColour1),
                         vertex(rect.right, rect.bottom, kColour2)};
    GRADIENT_RECT span{0, 1};
    // Along the strip: left to right on a top or bottom banner, top to bottom on a side one.
    const bool alongX = side_ == BannerSide::Top || side_ == BannerSide::Bottom;
    gradientFill_(dc, ends, 2, &span, 1, alongX ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void ExtSideBanner::DrawEdge(HDC dc, const RECT& rect) const {
    FillSolid(dc, ToRECT(BannerEdgeLine(FromRECT(rect), side_)), kEdgeColour);
}

IconPlacement ExtSideBanner::PlaceIcon(const Rect& rect) const {
    return PlaceBannerIcon(rect, side_, iconPlacement_, iconSize_);
}

Rect ExtSideBanner::DrawIcon(HDC dc, const Rect& rect) const {
    const IconPlacement icon = PlaceIcon(rect);
    ::DrawIcon(dc, icon.origin.x, icon.origin.y, icon_.Get());
    return icon.textRect;
}

void ExtSideBanner::DrawContent(HDC dc, const RECT& rect) const {
    const Rect textRect = icon_ ? DrawIcon(dc, FromRECT(rect)) : FromRECT(rect);
    const BannerTextOrigins origins = BannerTextOriginsFor(textRect, side_, titleFont_.lfHeight);
    const UniqueFont titleFont = TurnedFont(titleFont_, origins.escapement);
    const UniqueFont captionFont = TurnedFont(captionFont_, origins.escapement);

    const SavedDcScope saved(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, titleFont.Get());
    SetTextColor(dc, titleColour_);
    TextOutA(dc, origins.title.x, origins.title.y, title_.data(), static_cast<int>(title_.size()));

    SelectObject(dc, captionFont.Get());
    SetTextColor(dc, captionColour_);
    CharWidths widths{};
    GetCharWidthA(dc, 0, 255, widths.data());
    for (const PlacedChar& placed :
         LayOutCaption(caption_, textRect, side_, origins.caption, captionFont_.lfHeight, widths))
        TextOutA(dc, placed.at.x, placed.at.y, &placed.ch, 1);
}
