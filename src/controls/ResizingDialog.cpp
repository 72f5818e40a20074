// The system's size-box bitmap is among the OEM resources.
#define OEMRESOURCE
#include "controls/ResizingDialog.h"

#include "controls/GradientPainter.h"
#include "platform/WindowRect.h"

#include <algorithm>

namespace {

constexpr int kDialogGradientMode = 6;
constexpr COLORREF kDialogGradientColour1 = 0x00F5C49C; // light blue, towards the centre
constexpr COLORREF kDialogGradientColour2 = 0x00845540; // dark blue, the frame

Size WindowSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace

BOOL ResizingDialog::OnInitDialog() {
    const BOOL result = Dialog::OnInitDialog();
    layout_.SetInitialSize(WindowSize(Handle()));
    minimumSize_ = layout_.InitialSize();

    gripperBitmap_.Reset(LoadBitmapA(nullptr, MAKEINTRESOURCEA(OBM_SIZE)));
    HWND gripper =
        CreateWindowExA(0, "STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 10, 10,
                        Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGripperId)),
                        GetModuleHandleA(nullptr), nullptr);
    if (gripper) {
        // The static takes the bitmap's size.
        SendMessageA(gripper, STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(gripperBitmap_.Get()));
        RECT client{};
        RECT own{};
        GetClientRect(Handle(), &client);
        GetWindowRect(gripper, &own);
        SetWindowPos(gripper, nullptr, client.right - (own.right - own.left),
                     client.bottom - (own.bottom - own.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        AddAnchor(kGripperId, AnchorMode::Move, AnchorMode::Move, true);
    }
    initialised_ = true;
    return result;
}

bool ResizingDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SIZE:
        Relayout();
        // The gradient spans the whole client area and transparent controls draw no
        // background: all of it is painted anew, not only the strips a resize uncovers.
        InvalidateRect(Handle(), nullptr, TRUE);
        return false;
    case WM_GETMINMAXINFO: {
        if (!initialised_)
            return false;
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        const TrackingLimits limits =
            TrackingLimitsFor(minimumSize_, resizableHorizontally_, resizableVertically_);
        info->ptMinTrackSize = {limits.minTrack.cx, limits.minTrack.cy};
        if (limits.maxWidth)
            info->ptMaxSize.x = info->ptMaxTrackSize.x = limits.maxWidth;
        if (limits.maxHeight)
            info->ptMaxSize.y = info->ptMaxTrackSize.y = limits.maxHeight;
        result = 0;
        return true;
    }
    case WM_ERASEBKGND:
        // The inner call from EraseBackground: the dialog manager's own erasing.
        if (defaultErasing_)
            return false;
        EraseBackground(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        if (!IsTransparentLabel(reinterpret_cast<HWND>(lParam)))
            return false;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    case WM_NCDESTROY:
        // What belongs to the window goes with it; the object may be run again.
        initialised_ = false;
        layout_ = AnchorLayout{};
        transparentLabels_.clear();
        gripperBitmap_.Reset();
        return false;
    default:
        return false;
    }
}

bool ResizingDialog::AddAnchor(int controlId, AnchorMode horizontal, AnchorMode vertical,
                               bool excludeFromErase) {
    HWND control = Item(controlId);
    if (!control)
        return false;
    const RECT r = RectInParent(control, Handle());
    layout_.Add(controlId, horizontal, vertical, excludeFromErase, FromRECT(r));
    return true;
}

void ResizingDialog::SetBackground(int mode, COLORREF colour1, COLORREF colour2) {
    backgroundMode_ = mode;
    backgroundColour1_ = colour1;
    backgroundColour2_ = colour2;
}

void ResizingDialog::ApplyDialogBackground() {
    SetBackground(kDialogGradientMode, kDialogGradientColour1, kDialogGradientColour2);
}

void ResizingDialog::SetResizable(bool horizontally, bool vertically) {
    resizableHorizontally_ = horizontally;
    resizableVertically_ = vertically;
}

void ResizingDialog::KeepSizeAsMinimum() {
    minimumSize_ = WindowSize(Handle());
}

void ResizingDialog::HideGripper() {
    ShowWindow(Item(kGripperId), SW_HIDE);
}

bool ResizingDialog::AddTransparentLabel(int controlId) {
    if (transparentLabels_.size() >= static_cast<size_t>(kMaxTransparentLabels))
        return false;
    transparentLabels_.push_back(controlId);
    return true;
}

bool ResizingDialog::IsTransparentLabel(HWND control) const {
    if (!control)
        return false;
    const int id = GetDlgCtrlID(control);
    return std::find(transparentLabels_.begin(), transparentLabels_.end(), id) !=
           transparentLabels_.end();
}

void ResizingDialog::Relayout() {
    if (layout_.Anchors().empty())
        return;
    const std::vector<AnchorMove> moves = layout_.Resize(WindowSize(Handle()));
    if (moves.empty())
        return;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(moves.size()));
    for (const AnchorMove& move : moves) {
        HWND control = Item(move.controlId);
        // A failed deferral has already freed the batch.
        if (batch && control)
            batch = DeferWindowPos(batch, control, nullptr, move.rect.left, move.rect.top,
                                   move.rect.Width(), move.rect.Height(), SWP_NOZORDER);
    }
    if (batch)
        EndDeferWindowPos(batch);
}

void ResizingDialog::EraseBackground(HDC dc) {
    // The clipping is the erase's own: BeginPaint hands the same DC to the painting.
    const SavedDcScope saved(dc);
    for (const Anchor& anchor : layout_.Anchors()) {
        HWND control = Item(anchor.controlId);
        // A hidden control (the gripper, mostly) must not leave a hole.
        if (anchor.excludeFromErase && control && (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE))
            ExcludeClipRect(dc, anchor.rect.left, anchor.rect.top, anchor.rect.right,
                            anchor.rect.bottom);
    }
    defaultErasing_ = true;
    DefDlgProcA(Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    defaultErasing_ = false;
    if (backgroundMode_ != -1) {
        RECT client{};
        GetClientRect(Handle(), &client);
        GradientPainter::Fill(dc, client, backgroundMode_, backgroundColour1_, backgroundColour2_);
    }
}
