#include "about/CreditsView.h"

#include "about/CreditsScroll.h"
#include "controls/OpenHyperlink.h"
#include "platform/MouseLeave.h"
#include "platform/WindowClass.h"
#include "platform/WindowRect.h"

#include <windowsx.h>

#include <algorithm>
#include <map>

namespace {

constexpr char kClassName[] = "QuellwardenCredits";
constexpr UINT kTextFlags = DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP;

const char* CreditsClass() {
    RegisterWindowClass(kClassName, {CS_HREDRAW | CS_VREDRAW});
    return kClassName;
}

// Without smoothing: letters blended into the key colour would leave it in their edges.
UniqueFont MakeFont(const CreditsFormat& format) {
    return UniqueFont(CreateFontA(-format.size, 0, 0, 0, format.bold ? FW_BOLD : 0, format.italic,
                                  format.underline, format.strikeOut, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                  DEFAULT_PITCH, format.face.c_str()));
}

COLORREF Drawn(Colour colour) {
    return colour == kNoColour ? CreditsView::kKeyColour : colour;
}

class GdiMeasure : public CreditsMeasure {
  public:
    explicit GdiMeasure(HDC dc) : dc_(dc) {}

    Size Text(const CreditsFormat& format, std::string_view text) override {
        const UniqueFont font = MakeFont(format);
        const SelectionScope selected(dc_, font.Get());
        RECT box{};
        DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &box, kTextFlags | DT_CALCRECT);
        return {box.right, box.bottom};
    }

    Size Bitmap(int id) override {
        BITMAP info{};
        const HBITMAP bitmap = Load(id);
        if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
            return {};
        return {info.bmWidth, info.bmHeight};
    }

    // A bitmap resource of the program, kept for the drawing; null when there is none.
    HBITMAP Load(int id) {
        auto& bitmap = bitmaps_[id];
        if (!bitmap)
            bitmap.Reset(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
        return bitmap.Get();
    }

  private:
    HDC dc_;
    std::map<int, UniqueBitmap> bitmaps_;
};

void DrawRun(HDC dc, const CreditsRun& run, const CreditsFormat& format, GdiMeasure& bitmaps) {
    const RECT box = ToRECT(run.box);
    if (run.bitmapId) {
        if (run.border > 0 && run.borderColour != kNoColour)
            FillSolid(dc, box, run.borderColour);
        const UniqueMemoryDc source(CreateCompatibleDC(dc));
        const SelectionScope selected(source.Get(), bitmaps.Load(run.bitmapId));
        BitBlt(dc, box.left + run.border, box.top + run.border, run.box.Width() - 2 * run.border,
               run.box.Height() - 2 * run.border, source.Get(), 0, 0, SRCCOPY);
        return;
    }
    FillSolid(dc, box, CreditsView::kKeyColour);
    const UniqueFont font = MakeFont(format);
    const SelectionScope selected(dc, font.Get());
    SetBkMode(dc, OPAQUE);
    SetTextColor(dc, Drawn(format.colour));
    SetBkColor(dc, Drawn(format.background));
    // Unclipped: slanted letters lean past the measured box, and at the end of a
    // line nothing is drawn over their lean.
    RECT text = box;
    DrawTextA(dc, run.text.data(), static_cast<int>(run.text.size()), &text,
              kTextFlags | DT_NOCLIP);
}

void CopyKeyed(HDC target, int y, int height, const MemorySurface& image, int sourceY) {
    if (height > 0)
        GdiTransparentBlt(target, 0, y, image.Width(), height, image.Dc(), 0, sourceY,
                          image.Width(), height, CreditsView::kKeyColour);
}

} // namespace

CreditsView::CreditsView()
    : background_(GetSysColor(COLOR_BTNFACE)),
      painter_(
          [](HDC dc, const RECT& rect, bool, COLORREF colour) { FillSolid(dc, rect, colour); }),
      opener_(SystemShell(SW_SHOWNORMAL)) {
}

CreditsView::~CreditsView() {
    if (Handle())
        KillTimer(Handle(), kTimerId);
}

bool CreditsView::Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, int id,
                         int normalCursor, int linkCursor) {
    if (!Control::Create(CreditsClass(), "", style, rect, parent, id, exStyle))
        return false;
    const HINSTANCE program = GetModuleHandleA(nullptr);
    normalCursor_ = normalCursor ? LoadCursorA(program, MAKEINTRESOURCEA(normalCursor)) : nullptr;
    if (!normalCursor_)
        normalCursor_ = LoadCursor(nullptr, IDC_ARROW);
    linkCursor_ = linkCursor ? LoadCursorA(program, MAKEINTRESOURCEA(linkCursor)) : nullptr;
    if (!linkCursor_)
        linkCursor_ = defaultLinkCursor_.Get();
    GetClientRect(Handle(), &client_);
    LayOut();
    SetTimer(Handle(), kTimerId, kSpeed * 10, nullptr);
    return true;
}

bool CreditsView::CreateOver(DWORD exStyle, DWORD style, int placeholderId, HWND parent, int id,
                             int normalCursor, int linkCursor) {
    const HWND placeholder = GetDlgItem(parent, placeholderId);
    if (!placeholder)
        return false;
    const RECT rect = RectInParent(placeholder, parent);
    return Create(exStyle, style, rect, parent, id, normalCursor, linkCursor);
}

void CreditsView::SetContent(std::string markup) {
    markup_ = std::move(markup);
    if (Handle()) {
        LayOut();
        InvalidateRect(Handle(), nullptr, FALSE);
    }
}

bool CreditsView::Scrolls() const {
    return CreditsScrolls(layout_.height, client_.bottom);
}

void CreditsView::LayOut() {
    hovered_ = {};
    keyLink_ = -1;
    frame_ = std::make_unique<MemorySurface>(client_.right, client_.bottom);
    normal_ = std::make_unique<MemorySurface>(client_.right, kImageHeight);
    hover_ = std::make_unique<MemorySurface>(client_.right, kImageHeight);
    if (!normal_->IsValid() || !hover_->IsValid()) {
        layout_ = {};
        return;
    }
    const RECT whole{0, 0, client_.right, kImageHeight};
    FillSolid(normal_->Dc(), whole, kKeyColour);
    FillSolid(hover_->Dc(), whole, kKeyColour);

    GdiMeasure measure(normal_->Dc());
    layout_ = LayOutCredits(markup_, client_.right, kImageHeight, measure);
    position_ = std::min(position_, layout_.height);
    for (const auto& run : layout_.runs) {
        DrawRun(normal_->Dc(), run, run.format, measure);
        if (run.inLink)
            DrawRun(hover_->Dc(), run, run.hover, measure);
    }
    for (const auto& rule : layout_.rules) {
        if (rule.systemShadow || rule.colour != kNoColour)
            FillSolid(normal_->Dc(), ToRECT(rule.rect),
                      rule.systemShadow ? GetSysColor(COLOR_BTNSHADOW) : rule.colour);
    }
}

void CreditsView::DrawContent(HDC dc, const MemorySurface& image, const RECT& client) const {
    if (!Scrolls()) {
        CopyKeyed(dc, 0, std::min<int>(client.bottom, kImageHeight), image, 0);
        return;
    }
    // The list repeats without a gap below its end.
    const int rest = layout_.height - position_;
    CopyKeyed(dc, 0, std::min<int>(client.bottom, rest), image, position_);
    if (rest < client.bottom)
        CopyKeyed(dc, rest, client.bottom - rest, image, 0);
}

void CreditsView::Paint(HDC target) {
    if (!frame_ || !frame_->IsValid())
        return;
    const HDC frame = frame_->Dc();
    painter_(frame, client_, dragging_, background_);
    if (normal_->IsValid()) {
        DrawContent(frame, *normal_, client_);
        if (!hovered_.IsEmpty())
            PaintHover(frame, client_);
    }
    BitBlt(target, 0, 0, client_.right, client_.bottom, frame, 0, 0, SRCCOPY);
}

// The hovered link's rectangle shows its hover look instead, where it is on
// screen and where its repeated copy is.
void CreditsView::PaintHover(HDC dc, const RECT& client) const {
    const int shift = Scrolls() ? position_ : 0;
    const int copies = Scrolls() ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        RECT shown = ToRECT(hovered_);
        OffsetRect(&shown, 0, copy * layout_.height - shift);
        const SavedDcScope saved(dc);
        IntersectClipRect(dc, shown.left, shown.top, shown.right, shown.bottom);
        painter_(dc, client, dragging_, background_);
        DrawContent(dc, *hover_, client);
    }
}

void CreditsView::Step() {
    if (!IsWindowVisible(Handle()))
        return;
    position_ = NextScrollPosition(position_, layout_.height);
    POINT cursor;
    if (GetCursorPos(&cursor) && WindowFromPoint(cursor) == Handle()) {
        ScreenToClient(Handle(), &cursor);
        if (PtInRect(&client_, cursor))
            Hover({cursor.x, cursor.y});
    }
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
    SetTimer(Handle(), kTimerId, kSpeed, nullptr);
}

void CreditsView::Hover(Point point) {
    const CreditsLink* link =
        CreditsLinkAt(layout_.links, point, position_, layout_.height, Scrolls());
    const Rect hovered = link ? link->rect : Rect{};
    SetCursor(link ? linkCursor_ : normalCursor_);
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    InvalidateRect(Handle(), nullptr, FALSE);
}

// A copy: the opener may give the view new content.
void CreditsView::Open(CreditsLink link) {
    hovered_ = {};
    InvalidateRect(Handle(), nullptr, FALSE);
    OpenLink(link.href, opener_);
}

// The arrow keys step from link to link, shown in their hover look, and bring
// each into view; Enter or Space opens it.
void CreditsView::SelectLink(int step) {
    const int count = static_cast<int>(layout_.links.size());
    if (count == 0)
        return;
    keyLink_ = keyLink_ < 0 ? (step > 0 ? 0 : count - 1) : (keyLink_ + step + count) % count;
    hovered_ = layout_.links[keyLink_].rect;
    if (Scrolls())
        position_ = WrapScrollPosition(hovered_.top - client_.bottom / 3, layout_.height);
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
}

void CreditsView::OnButtonDown(Point point) {
    if (const CreditsLink* link =
            CreditsLinkAt(layout_.links, point, position_, layout_.height, Scrolls())) {
        Open(*link);
        return;
    }
    if (!Scrolls())
        return;
    KillTimer(Handle(), kTimerId);
    dragging_ = true;
    anchor_ = point.y + position_;
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
    SetCapture(Handle());
}

// The button went up, or the capture went elsewhere: scrolling goes on from here.
void CreditsView::StopDragging() {
    dragging_ = false;
    Step();
}

bool CreditsView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const Point point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_ERASEBKGND:
        result = 1;
        return true;
    case WM_PAINT: {
        const PaintScope paint(Handle());
        Paint(paint.Dc());
        result = 0;
        return true;
    }
    case WM_TIMER:
        if (wParam != kTimerId)
            break;
        Step();
        result = 0;
        return true;
    case WM_SIZE:
        GetClientRect(Handle(), &client_);
        LayOut();
        InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT)
            break;
        SetCursor(hovered_.IsEmpty() ? normalCursor_ : linkCursor_);
        result = TRUE;
        return true;
    case WM_MOUSEMOVE:
        if (dragging_) {
            position_ = WrapScrollPosition(anchor_ - point.y, layout_.height);
            InvalidateRect(Handle(), nullptr, FALSE);
            UpdateWindow(Handle());
            result = 0;
            return true;
        }
        if (!tracking_)
            tracking_ = TrackMouseLeave(Handle());
        Hover(point);
        result = 0;
        return true;
    case WM_MOUSELEAVE:
        tracking_ = false;
        if (!hovered_.IsEmpty()) {
            hovered_ = {};
            InvalidateRect(Handle(), nullptr, FALSE);
        }
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        OnButtonDown(point);
        result = 0;
        return true;
    case WM_GETDLGCODE: {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        const bool enter = key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
        result = DLGC_WANTARROWS | (enter ? DLGC_WANTMESSAGE : 0);
        return true;
    }
    case WM_KEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            SelectLink(wParam == VK_DOWN ? 1 : -1);
            result = 0;
            return true;
        }
        if ((wParam == VK_RETURN || wParam == VK_SPACE) && keyLink_ >= 0 &&
            keyLink_ < static_cast<int>(layout_.links.size())) {
            Open(layout_.links[keyLink_]);
            result = 0;
            return true;
        }
        break;
    case WM_KILLFOCUS:
        keyLink_ = -1;
        hovered_ = {};
        InvalidateRect(Handle(), nullptr, FALSE);
        break;
    case WM_LBUTTONUP:
        if (dragging_)
            ReleaseCapture(); // WM_CAPTURECHANGED ends the drag
        result = 0;
        return true;
    case WM_CAPTURECHANGED:
        if (dragging_)
            StopDragging();
        result = 0;
        return true;
    default:
        break;
    }
    return false;
}
