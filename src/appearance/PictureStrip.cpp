#include "appearance/PictureStrip.h"

#include "appearance/StripLayout.h"
#include "platform/AppMessageBox.h"
#include "platform/Gdi.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

Rect ClientRect(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return FromRECT(client);
}

void Place(HWND window, const Rect& r, bool repaint) {
    MoveWindow(window, r.left, r.top, r.Width(), r.Height(), repaint);
}

} // namespace

PictureStrip::~PictureStrip() {
    Clear(false);
}

bool PictureStrip::CreateCells(int count, int cellSize) {
    position_ = 0;
    Clear(false);
    count = std::max(count, 0);
    cells_.reset(new (std::nothrow) ExtPictButton[static_cast<size_t>(count)]);
    if (!cells_) {
        AppMessageBox("Unable to Allocate Memory for Image Control !!! End of Job ....");
        return false;
    }
    count_ = count;
    cellSize_ = cellSize;
    for (int i = 0; i < count; ++i) {
        const Rect r = StripCellRect(i, 0, cellSize);
        if (!cells_[i].Create(Handle(), i, ToRECT(r)))
            AppMessageBox("Unable to Create Window");
    }

    const Rect client = ClientRect(Handle());
    if (!scrollBar_) {
        const Rect bar = StripScrollBarRect(client);
        scrollBar_ = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | SBS_HORZ, bar.left, bar.top,
                                     bar.Width(), bar.Height(), Handle(),
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kScrollBarId)),
                                     GetModuleHandleA(nullptr), nullptr);
    }
    SetMaximum(MaxScrollPosition(count, cellSize, client.Width()));
    return true;
}

bool PictureStrip::LoadCellPicture(int index, int id, const char* type, DWORD drawFlags) {
    ExtPictButton* cell = Cell(index);
    return cell && cell->LoadPicture(id, type, drawFlags);
}

bool PictureStrip::SetSelected(int index, bool selected) {
    ExtPictButton* cell = Cell(index);
    if (!cell)
        return false;
    cell->SetSelected(selected);
    // The strip must know the marked cell, or the next click would leave two cells framed.
    if (selected)
        selected_ = index;
    else if (selected_ == index)
        selected_ = -1;
    return true;
}

void PictureStrip::ScrollTo(int position) {
    position_ = position;
    MoveCells();
}

void PictureStrip::Clear(bool invalidate) {
    for (int i = 0; i < count_; ++i) {
        if (HWND cell = cells_[i].Handle())
            DestroyWindow(cell);
    }
    cells_.reset();
    count_ = 0;
    if (invalidate && Handle())
        InvalidateRect(Handle(), nullptr, TRUE);
}

ExtPictButton* PictureStrip::Cell(int index) const {
    return (index >= 0 && index < count_) ? &cells_[index] : nullptr;
}

bool PictureStrip::LayOut() {
    const Rect client = ClientRect(Handle());
    const auto layout = LayOutStrip(count_, cellSize_, visibleWidth_, client);
    if (!layout)
        return false;
    RECT window{};
    GetWindowRect(Handle(), &window);
    const Rect now = FromRECT(window);
    const bool resized = layout->stripSize != Size{now.Width(), now.Height()};
    if (resized)
        SetWindowPos(Handle(), nullptr, 0, 0, layout->stripSize.cx, layout->stripSize.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (scrollBar_) {
        Place(scrollBar_, layout->scrollBar, true);
        ShowWindow(scrollBar_, layout->showScrollBar ? SW_SHOW : SW_HIDE);
    }
    // The thumb must reach the last position on the strip's final width too.
    if (layout->maximum != maximum_)
        SetMaximum(layout->maximum);
    return resized;
}

void PictureStrip::SetMaximum(int maximum) {
    maximum_ = maximum;
    if (scrollBar_)
        SetScrollRange(scrollBar_, SB_CTL, 0, maximum, TRUE);
}

void PictureStrip::MoveCells() {
    if (scrollBar_)
        SetScrollPos(scrollBar_, SB_CTL, position_, TRUE);
    for (int i = 0; i < count_; ++i) {
        if (HWND cell = cells_[i].Handle())
            Place(cell, StripCellRect(i, position_, cellSize_), true);
    }
}

void PictureStrip::CellPicked(int id) {
    // The keys go on from the cell the mouse picked.
    SetFocus(Handle());
    if (ExtPictButton* previous = Cell(selected_)) {
        previous->SetSelected(false);
        InvalidateRect(previous->Handle(), nullptr, FALSE);
    }
    selected_ = id - ExtPictButton::kFirstId;
    SendMessageA(GetParent(Handle()), kTexturePicked, static_cast<WPARAM>(Id()), selected_);
}

void PictureStrip::PickWithKey(WPARAM key) {
    if (count_ == 0)
        return;
    int index = selected_;
    switch (key) {
    case VK_LEFT:
        index = std::max(index - 1, 0);
        break;
    case VK_RIGHT:
        index = std::min(index + 1, count_ - 1);
        break;
    case VK_HOME:
        index = 0;
        break;
    case VK_END:
        index = count_ - 1;
        break;
    default:
        return;
    }
    // The picked cell scrolls into view.
    const int shown = std::max(ClientRect(Handle()).Width() / cellSize_, 1);
    if (index < position_)
        ScrollTo(index);
    else if (index >= position_ + shown)
        ScrollTo(index - shown + 1);
    // As a click does: the strip first drops the old selection, then the cell takes it.
    CellPicked(ExtPictButton::kFirstId + index);
    cells_[index].SetSelected(true);
    InvalidateRect(cells_[index].Handle(), nullptr, FALSE);
}

bool PictureStrip::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_GETDLGCODE:
        result = DLGC_WANTARROWS;
        return true;
    case WM_KEYDOWN:
        PickWithKey(wParam);
        result = 0;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The selected cell shows whether the keys reach the strip.
        if (ExtPictButton* cell = Cell(selected_))
            InvalidateRect(cell->Handle(), nullptr, FALSE);
        break;
    case WM_PAINT: {
        const bool resized = LayOut();
        { PaintScope paint(Handle()); }
        // The scroll bar and the maximum were measured on the old size: once more on
        // the new one.
        if (resized)
            InvalidateRect(Handle(), nullptr, FALSE);
        result = 0;
        return true;
    }
    case WM_ERASEBKGND:
    case WM_SIZE:
        result = 0;
        return true;
    case WM_HSCROLL:
        if (scrollBar_ && reinterpret_cast<HWND>(lParam) == scrollBar_) {
            ScrollTo(ScrolledPosition(static_cast<StripScroll>(LOWORD(wParam)), position_, maximum_,
                                      count_, HIWORD(wParam)));
            result = 0;
            return true;
        }
        break;
    case kPictureCellPicked:
        CellPicked(static_cast<int>(wParam));
        result = 0;
        return true;
    case WM_DESTROY:
        Clear(false);
        if (scrollBar_)
            DestroyWindow(std::exchange(scrollBar_, nullptr));
        break;
    default:
        break;
    }
    return false;
}
