#include "controls/LinkEdit.h"

#include "controls/OpenHyperlink.h"
#include "platform/WindowText.h"

#include <windowsx.h>

namespace {

// EM_CHARFROMPOS and EM_POSFROMCHAR pack 16-bit values.
int CharFromPos(HWND edit, int x, int y) {
    return LOWORD(SendMessageA(edit, EM_CHARFROMPOS, 0, MAKELPARAM(x, y)));
}

POINT PosFromChar(HWND edit, int index) {
    const auto packed = static_cast<LPARAM>(SendMessageA(edit, EM_POSFROMCHAR, index, 0));
    return {GET_X_LPARAM(packed), GET_Y_LPARAM(packed)};
}

} // namespace

LinkEdit::LinkEdit() : hand_(LoadCursor(nullptr, IDC_HAND)), opener_(SystemShell(SW_SHOW)) {
}

LinkEdit::~LinkEdit() {
    if (Handle())
        KillTimer(Handle(), kTimerId);
}

bool LinkEdit::Subclass(HWND edit) {
    if (!Control::Subclass(edit))
        return false;
    auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0));
    if (!font)
        font = GetStockObject(SYSTEM_FONT);
    LOGFONTA face{};
    GetObjectA(font, sizeof face, &face);
    face.lfUnderline = TRUE;
    underlined_.Reset(CreateFontIndirectA(&face));

    FindVisibleLinks();
    {
        const WindowDc dc(edit);
        const SelectionScope selected(dc.Dc(), font);
        RECT measured{};
        DrawTextA(dc.Dc(), "Test Line", -1, &measured, DT_CALCRECT | DT_NOPREFIX);
        lineHeight_ = measured.bottom - measured.top;
    }
    SetTimer(edit, kTimerId, kTimerMs, nullptr);
    return true;
}

void LinkEdit::FindVisibleLinks() {
    text_ = WindowText(Handle());
    RECT format{};
    SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const int first = CharFromPos(Handle(), format.left, format.top);
    const int last = CharFromPos(Handle(), format.right, format.bottom);
    // Links are taken whole even where the view cuts them, so that a click
    // opens the full address and never a piece of it.
    links_.clear();
    for (const TextSpan& link : FindLinks(text_, 0)) {
        if (link.start <= last && link.start + link.length > first)
            links_.push_back(link);
    }
}

void LinkEdit::PaintLinks() {
    const WindowDc dc(Handle());
    const SelectionScope font(dc.Dc(), underlined_.Get());
    SetBkMode(dc.Dc(), TRANSPARENT);
    RECT format{};
    SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    IntersectClipRect(dc.Dc(), format.left, format.top, format.right, format.bottom);
    FindVisibleLinks();

    DWORD selectionStart = 0;
    DWORD selectionEnd = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                 reinterpret_cast<LPARAM>(&selectionEnd));
    const bool readOnly = (GetWindowLongA(Handle(), GWL_STYLE) & ES_READONLY) != 0;
    SetBkColor(dc.Dc(), readOnly ? GetSysColor(COLOR_BTNFACE) : GetBkColor(dc.Dc()));

    for (const TextSpan& link : links_) {
        const std::string word = text_.substr(link.start, link.length);
        SetTextColor(dc.Dc(), word == hovered_ ? kHoverColour : kLinkColour);
        for (int index = link.start; index < link.start + link.length; ++index) {
            const auto at = static_cast<DWORD>(index);
            if (selectionStart != selectionEnd && at >= selectionStart && at < selectionEnd)
                continue; // the edit shows the selection's own colours there
            const POINT where = PosFromChar(Handle(), index);
            const char character = text_[index];
            SIZE extent{};
            GetTextExtentPoint32A(dc.Dc(), &character, 1, &extent);
            const RECT box{where.x, where.y, where.x + extent.cx, where.y + extent.cy};
            ExtTextOutA(dc.Dc(), where.x, where.y, ETO_OPAQUE, &box, &character, 1, nullptr);
        }
    }
}

std::string LinkEdit::LinkAtPoint(POINT point) const {
    const int length = GetWindowTextLengthA(Handle());
    if (length == 0 || point.y > PosFromChar(Handle(), length - 1).y + lineHeight_)
        return {};
    const TextSpan* link = LinkAt(links_, CharFromPos(Handle(), point.x, point.y));
    return link ? text_.substr(link->start, link->length) : std::string();
}

void LinkEdit::OnMouseMove(POINT point) {
    const std::string link = LinkAtPoint(point);
    if (!link.empty())
        SetCursor(hand_);
    if (link != hovered_) {
        hovered_ = link;
        PaintLinks();
    }
}

void LinkEdit::OnButtonUp(POINT point) {
    const std::string pressed = std::move(pressed_);
    pressed_.clear();
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    if (start != end)
        return; // the press selected text
    const std::string link = LinkAtPoint(point);
    if (!link.empty() && link == pressed)
        OpenLink(link, opener_);
}

bool LinkEdit::OnReflected(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_COMMAND)
        PaintLinks();
    return false; // the dialog still hears of the edit's changes
}

bool LinkEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_PAINT:
    case WM_HSCROLL:
    case WM_VSCROLL: {
        result = Default(message, wParam, lParam);
        PaintLinks();
        return true;
    }
    case WM_TIMER: {
        if (wParam != kTimerId)
            break;
        DWORD start = 0;
        DWORD end = 0;
        SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        if (start != selectionStart_ || end != selectionEnd_)
            PaintLinks();
        selectionStart_ = start;
        selectionEnd_ = end;
        result = 0;
        return true;
    }
    case WM_SETCURSOR: {
        // The edit would put its I-beam back on every move over a link.
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(Handle(), &cursor);
        if (LOWORD(lParam) == HTCLIENT && !LinkAtPoint(cursor).empty()) {
            SetCursor(hand_);
            result = TRUE;
            return true;
        }
        break;
    }
    case WM_MOUSEMOVE: {
        result = Default(message, wParam, lParam);
        OnMouseMove(point);
        return true;
    }
    case WM_LBUTTONDOWN:
        pressed_ = LinkAtPoint(point);
        break;
    case WM_LBUTTONUP: {
        result = Default(message, wParam, lParam);
        OnButtonUp(point);
        return true;
    }
    case WM_DESTROY: {
        result = Default(message, wParam, lParam);
        KillTimer(Handle(), kTimerId);
        return true;
    }
    default:
        break;
    }
    return false;
}
