#pragma once
// Where the side banner goes: the strip glued to one side of its owner, the owner grown
// to make room for it, and the caption buttons at the strip's right end.

#include "platform/Geometry.h"

#include <optional>

enum class BannerSide { Left, Right, Top, Bottom };

// Position flags 1 left, 2 top, 4 right, 8 bottom; left is tested first, then right, then
// top, then bottom. Flags naming no side give the top, the side every owner uses.
BannerSide BannerSideOf(int positionFlags);

constexpr int kBannerSize = 50;

// The owner's window rectangle (screen coordinates) grown by the strip on its side; grown
// to the left or top it is shifted back onto the screen when it would start above or left
// of 0.
Rect AttachedOwnerRect(const Rect& owner, BannerSide side, int size = kBannerSize);

// A child of the owner (client coordinates) moved out of the strip's way.
Rect ShiftedChildRect(const Rect& child, BannerSide side, int size = kBannerSize);

// The strip within the owner's client rectangle.
Rect BannerStripRect(const Rect& ownerClient, BannerSide side, int size = kBannerSize);

// The one-pixel line along the strip's side that faces the owner's interior.
Rect BannerEdgeLine(const Rect& strip, BannerSide side);

// Caption buttons: control ids, and the set a banner shows.
constexpr int kMinimiseButtonId = 48000;
constexpr int kMaximiseButtonId = 48001;
constexpr int kCloseButtonId = 48002;
enum class CaptionButtons { Minimise = 1, Maximise = 2, Close = 4, All = 7 };
constexpr CaptionButtons operator|(CaptionButtons a, CaptionButtons b) {
    return static_cast<CaptionButtons>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Has(CaptionButtons set, CaptionButtons button) {
    return (static_cast<int>(set) & static_cast<int>(button)) != 0;
}
constexpr int kCaptionButtonSize = 18;

// Slot of each caption button: its place counted from the strip's right end, 1 the
// rightmost; -1 for a button the set leaves out (it stays hidden).
struct CaptionSlots {
    int minimise = -1;
    int maximise = -1;
    int close = -1;
};
CaptionSlots CaptionButtonSlots(CaptionButtons shown);

// A button's rectangle in the banner; none for a button without a slot.
std::optional<Rect> CaptionButtonRect(const Rect& strip, int slot);

// First image of each button's three faces (normal, hover, pressed): minimise at the base,
// maximise at base + 3 while the owner shows normally and restore at base + 6 otherwise,
// close at base + 9.
int MinimiseImageBase(int base);
int MaximiseImageBase(int base, bool ownerShownNormal);
int CloseImageBase(int base);
