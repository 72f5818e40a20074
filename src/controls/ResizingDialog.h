#pragma once
// The base of the program's dialogs: child controls anchored to the dialog's
// edges, the first size kept as the smallest, a size gripper in the corner,
// and a gradient background behind labels that draw transparently.
//
// A derived dialog first lets the base set itself up, then adds its own:
//
//     BOOL OnInitDialog() override {
//         ResizingDialog::OnInitDialog();
//         ApplyDialogBackground();
//         HideGripper();
//         AddAnchor(1048, AnchorMode::Stretch, AnchorMode::Stretch);
//         AddAnchor(IDOK, AnchorMode::Stay, AnchorMode::Move, true);
//         AddTransparentLabel(1019);
//         return TRUE;
//     }
//
// and hands every message it does not keep for itself on to the base:
//
//     bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
//         if (message == WM_TIMER) {
//             ...
//             return true;
//         }
//         return ResizingDialog::OnMessage(message, wParam, lParam, result);
//     }
//
// The base needs WM_SIZE, WM_GETMINMAXINFO, WM_ERASEBKGND, WM_CTLCOLOR* and
// WM_NCDESTROY; a derived dialog that also looks at one of them still passes
// it on.

#include "controls/AnchorLayout.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"

#include <vector>

class ResizingDialog : public Dialog {
  public:
    static constexpr int kGripperId = 17733;
    static constexpr int kMaxTransparentLabels = 50;

    using Dialog::Dialog;

  protected:
    // Takes the initial size (the minimum from then on) and places the gripper.
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    // The control keeps its current place relative to the edges its modes name.
    // Exclude-from-erase leaves its rectangle out of the background painting,
    // for controls that paint all of themselves. False when there is no such control.
    bool AddAnchor(int controlId, AnchorMode horizontal, AnchorMode vertical,
                   bool excludeFromErase = false);
    // mode -1: the system's dialog background; 0 to 6: see controls/GradientBands.h.
    void SetBackground(int mode, COLORREF colour1, COLORREF colour2);
    // The gradient every dialog of the program wears.
    void ApplyDialogBackground();
    void SetResizable(bool horizontally, bool vertically);
    // The present size becomes the smallest, for a dialog that grew while it
    // initialised (a banner glued on top).
    void KeepSizeAsMinimum();
    void HideGripper();
    // The control draws without a background of its own, over the dialog's.
    // False when kMaxTransparentLabels are registered already.
    bool AddTransparentLabel(int controlId);

  private:
    void Relayout();
    void EraseBackground(HDC dc);
    bool IsTransparentLabel(HWND control) const;

    AnchorLayout layout_;
    Size minimumSize_;
    bool resizableHorizontally_ = true;
    bool resizableVertically_ = true;
    bool initialised_ = false;
    bool defaultErasing_ = false;
    int backgroundMode_ = -1;
    COLORREF backgroundColour1_ = 0;
    COLORREF backgroundColour2_ = 0;
    std::vector<int> transparentLabels_;
    UniqueBitmap gripperBitmap_;
};
