#include "log/LogViewerDialog.h"

#include "res/ResourceIds.h"

namespace {
constexpr int kFrame = 1048;
} // namespace

BOOL LogViewerDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    HideGripper();
    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], IDCANCEL);
    AttachBanner();
    ApplyDialogBackground();
    frame_.SubclassItem(Handle(), kFrame);
    frame_.SetBold(true);
    ShowWindow(Handle(), SW_SHOW);
    AddAnchor(kFrame, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(kLogText, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(IDOK, AnchorMode::Stay, AnchorMode::Move, true);
    AddAnchor(IDCANCEL, AnchorMode::Stay, AnchorMode::Move, true);
    log_.LoadInto(Item(kLogText));
    // The newest lines matter: the caret goes after them, with nothing selected
    // (the dialog manager would select the whole text of a control it focuses).
    HWND text = Item(kLogText);
    const int end = GetWindowTextLengthA(text);
    SetFocus(text);
    SendMessageA(text, EM_SETSEL, end, end);
    SendMessageA(text, EM_SCROLLCARET, 0, 0);
    return FALSE;
}
