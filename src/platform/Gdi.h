#pragma once
// Owners for GDI objects and device contexts.

#include "platform/Geometry.h"
#include "platform/Handle.h"

#include <cstdint>

template <typename T> struct GdiObjectTraits {
    static T Invalid() { return nullptr; }
    static void Close(T h) { ::DeleteObject(h); }
};
struct MemoryDcTraits {
    static HDC Invalid() { return nullptr; }
    static void Close(HDC h) { ::DeleteDC(h); }
};

using UniqueBrush = ScopedHandle<HBRUSH, GdiObjectTraits<HBRUSH>>;
using UniqueFont = ScopedHandle<HFONT, GdiObjectTraits<HFONT>>;
using UniqueBitmap = ScopedHandle<HBITMAP, GdiObjectTraits<HBITMAP>>;
using UniquePen = ScopedHandle<HPEN, GdiObjectTraits<HPEN>>;
using UniqueRegion = ScopedHandle<HRGN, GdiObjectTraits<HRGN>>;
using UniquePalette = ScopedHandle<HPALETTE, GdiObjectTraits<HPALETTE>>;
using UniqueMemoryDc = ScopedHandle<HDC, MemoryDcTraits>;

inline Rect FromRECT(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}
inline RECT ToRECT(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// A one-pixel frame inside rect: top and left edges in one colour, bottom and right in the other.
void Frame3d(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

// The icon's size in pixels; empty when it has none.
Size IconSize(HICON icon);

// Selects an object into a DC for its lifetime and puts the previous one back.
class SelectionScope {
  public:
    SelectionScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectionScope() {
        if (previous_)
            SelectObject(dc_, previous_);
    }
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// SaveDC/RestoreDC: what is done to the DC in the scope (clipping, origin, colours,
// selected objects) is undone at its end.
class SavedDcScope {
  public:
    explicit SavedDcScope(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDcScope() {
        if (saved_)
            RestoreDC(dc_, saved_);
    }
    SavedDcScope(const SavedDcScope&) = delete;
    SavedDcScope& operator=(const SavedDcScope&) = delete;

  private:
    HDC dc_;
    int saved_;
};

// BeginPaint/EndPaint.
class PaintScope {
  public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC Dc() const { return dc_; }
    const RECT& Dirty() const { return paint_.rcPaint; }

  private:
    HWND window_;
    HDC dc_;
    PAINTSTRUCT paint_;
};

// GetDC (or GetWindowDC, frame and caption included)/ReleaseDC.
class WindowDc {
  public:
    enum Area { kClient, kWholeWindow };
    explicit WindowDc(HWND window, Area area = kClient)
        : window_(window), dc_(area == kClient ? GetDC(window) : GetWindowDC(window)) {}
    ~WindowDc() { ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Dc() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// A 32-bit top-down bitmap selected into its own memory DC: a drawing surface
// whose pixels can also be read directly.
class MemorySurface {
  public:
    MemorySurface(int width, int height);
    ~MemorySurface();
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    bool IsValid() const { return static_cast<bool>(bitmap_); }
    HDC Dc() const { return dc_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0x00BBGGRR like COLORREF, or 0 outside the surface.
    COLORREF Pixel(int x, int y) const;

  private:
    int width_;
    int height_;
    UniqueMemoryDc dc_;
    UniqueBitmap bitmap_;
    uint32_t* bits_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};
