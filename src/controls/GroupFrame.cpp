#include "controls/GroupFrame.h"

#include "platform/WindowRect.h"
#include "platform/WindowText.h"

#include <cstring>

namespace {

constexpr int kCaptionIndent = 10; // the frame style's caption from the side
constexpr int kFilledMargin = 2;   // the filled style's caption from the corner
constexpr int kCornerEllipse = 10;
constexpr int kHeaderGap = 4; // between the filled style's caption and its body

// The caption's left edge inside r, margin away from the side it is aligned to.
int CaptionLeft(CaptionAlignment alignment, const RECT& r, int width, int margin) {
    switch (alignment) {
    case CaptionAlignment::Centre:
        return r.left + (r.right - r.left - width) / 2;
    case CaptionAlignment::Right:
        return r.right - margin - width;
    case CaptionAlignment::Left:
        break;
    }
    return r.left + margin;
}

} // namespace

GroupFrame::GroupFrame()
    : borderColour_(GetSysColor(COLOR_BTNSHADOW)), headerColour_(GetSysColor(COLOR_BTNFACE)),
      bodyColour_(GetSysColor(COLOR_BTNFACE)), captionColour_(GetSysColor(COLOR_WINDOWTEXT)) {
}

bool GroupFrame::Subclass(HWND window) {
    if (!Control::Subclass(window))
        return false;
    // With an icon style the system never draws a group box caption of its own.
    SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | BS_ICON);
    HGDIOBJ current = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (!current)
        current = GetStockObject(SYSTEM_FONT);
    GetObjectA(current, sizeof logFont_, &logFont_);
    font_.Reset(CreateFontIndirectA(&logFont_));
    return true;
}

void GroupFrame::SetBorderColour(COLORREF colour) {
    borderColour_ = colour;
    Redraw();
}

void GroupFrame::SetCaptionColour(COLORREF colour) {
    captionColour_ = colour;
    Redraw();
}

void GroupFrame::SetFillColours(COLORREF header, COLORREF body) {
    headerColour_ = header;
    bodyColour_ = body;
    Redraw();
}

void GroupFrame::SetStyle(GroupFrameStyle style) {
    style_ = style;
    Redraw();
}

void GroupFrame::SetCaption(const std::string& text) {
    if (!Handle())
        return;
    caption_ = " " + text + " ";
    Redraw();
}

void GroupFrame::SetAlignment(CaptionAlignment alignment) {
    alignment_ = alignment;
    Redraw();
}

void GroupFrame::SetBold(bool bold) {
    logFont_.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    FontChanged();
}

void GroupFrame::SetFontFace(const char* face, BYTE charSet) {
    std::strncpy(logFont_.lfFaceName, face, LF_FACESIZE - 1);
    logFont_.lfFaceName[LF_FACESIZE - 1] = '\0';
    logFont_.lfCharSet = charSet;
    FontChanged();
}

void GroupFrame::SetUnderline(bool underline) {
    logFont_.lfUnderline = underline;
    FontChanged();
}

void GroupFrame::SetItalic(bool italic) {
    logFont_.lfItalic = italic;
    FontChanged();
}

void GroupFrame::SetFontSize(int points) {
    const WindowDc screen(nullptr);
    logFont_.lfHeight = -MulDiv(points, GetDeviceCaps(screen.Dc(), LOGPIXELSY), 72);
    logFont_.lfWidth = 0;
    FontChanged();
}

void GroupFrame::SetFont(const LOGFONTA& font) {
    logFont_ = font;
    FontChanged();
}

void GroupFrame::FontChanged() {
    font_.Reset(CreateFontIndirectA(&logFont_));
    Redraw();
}

void GroupFrame::Redraw() {
    HWND window = Handle();
    if (!window)
        return;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The frame draws no background: the parent's has to show through again.
    HWND parent = GetParent(window);
    const RECT area = RectInParent(window, parent);
    InvalidateRect(parent, &area, TRUE);
    UpdateWindow(parent);
}

bool GroupFrame::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT)
        return false;
    const PaintScope paint(Handle());
    Paint(paint.Dc());
    result = 0;
    return true;
}

void GroupFrame::Paint(HDC dc) {
    RECT r{};
    GetClientRect(Handle(), &r);
    InflateRect(&r, -1, -1);
    const SelectionScope font(dc, font_.Get());

    if (caption_.empty()) {
        const std::string text = WindowText(Handle());
        if (!text.empty())
            caption_ = " " + text + " ";
    }
    SIZE extent{};
    if (!caption_.empty())
        GetTextExtentPoint32A(dc, caption_.c_str(), static_cast<int>(caption_.size()), &extent);
    const int tw = extent.cx;
    const int th = extent.cy;

    const UniquePen pen(CreatePen(PS_SOLID, 1, borderColour_));
    const SelectionScope penSelection(dc, pen.Get());
    RECT text{};
    if (style_ == GroupFrameStyle::Frame) {
        const int left = CaptionLeft(alignment_, r, tw, kCaptionIndent);
        text = {left, r.top, left + tw, r.top + th};
        // The line runs through the middle of the caption, broken under it.
        const int y = r.top + th / 2;
        MoveToEx(dc, r.left, y, nullptr);
        LineTo(dc, text.left, y);
        MoveToEx(dc, text.right, y, nullptr);
        LineTo(dc, r.right, y);
        LineTo(dc, r.right, r.bottom);
        LineTo(dc, r.left, r.bottom);
        LineTo(dc, r.left, y);
    } else {
        const UniqueBrush header(CreateSolidBrush(headerColour_));
        const UniqueBrush body(CreateSolidBrush(bodyColour_));
        {
            const SelectionScope brush(dc, header.Get());
            RoundRect(dc, r.left, r.top, r.right, r.bottom, kCornerEllipse, kCornerEllipse);
        }
        {
            const SelectionScope brush(dc, body.Get());
            Rectangle(dc, r.left, r.top + th + kHeaderGap, r.right, r.bottom);
        }
        const int left = CaptionLeft(alignment_, r, tw, kFilledMargin);
        text = {left, r.top + kFilledMargin, left + tw, r.top + kFilledMargin + th};
    }
    SetTextColor(dc, captionColour_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, caption_.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
}
