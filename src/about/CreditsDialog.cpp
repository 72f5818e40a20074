#include "about/CreditsDialog.h"

#include "about/Acknowledgements.h"
#include "res/ResourceIds.h"

BOOL CreditsDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    // The view is made over the placeholder and takes its place and its id,
    // so that it moves with the banner and follows the dialog's size.
    view_.SetContent(AcknowledgementMarkup());
    const HWND placeholder = Item(kView);
    if (view_.CreateOver(WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE | WS_TABSTOP, kView, Handle(),
                         kView, kNormalCursor))
        DestroyWindow(placeholder);
    AttachBanner();
    ApplyDialogBackground();
    frame_.SubclassItem(Handle(), kFrame);
    frame_.SetBold(true);
    HideGripper();
    StyleButton(exit_, IDOK, IDI_OK);
    AddAnchor(kFrame, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(kView, AnchorMode::Stretch, AnchorMode::Stretch, true);
    AddAnchor(IDOK, AnchorMode::Proportional, AnchorMode::Move, true);
    return TRUE;
}
