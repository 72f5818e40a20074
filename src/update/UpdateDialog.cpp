#include "update/UpdateDialog.h"

#include "platform/AppMessageBox.h"
#include "res/ResourceIds.h"

namespace {
constexpr int kFrame = 2389;
constexpr int kLocalLabel = 2399;
constexpr int kLatestLabel = 2400;
} // namespace

BOOL UpdateDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    AttachBanner();
    ApplyDialogBackground();
    HideGripper();
    for (int label :
         {kLocalLabel, kLocalVersion, kLatestLabel, kLatestVersion, kVerdict, kNoUpdateCheck})
        AddTransparentLabel(label);
    frame_.SubclassItem(Handle(), kFrame);
    frame_.SetBold(true);

    if (forceCheck_) {
        if (!check_.Connected()) {
            AppMessageBox("Unable to Get Internet Connection !!! No Update Check Availalble ...");
            End(IDCANCEL);
            return TRUE;
        }
        if (const std::optional<AppMessage> failure = check_.Check(IDS_VERSION_FILE_URL, true))
            AppMessageBox(*failure);
    }
    StyleButton(ok_, IDOK, IDI_OK);
    ShowAnswer();
    CheckDlgButton(Handle(), kNoUpdateCheck,
                   check_.Settings().Read(UpdateValue::NoUpdateCheck).value_or(0) ? BST_CHECKED
                                                                                  : BST_UNCHECKED);
    // Not on the read-only version text, which would show selected.
    SetFocus(Item(IDOK));
    return FALSE;
}

void UpdateDialog::ShowAnswer() {
    SetDlgItemTextA(Handle(), kLocalVersion, FormatVersion(check_.LocalVersion()).c_str());
    const FileVersion latest = check_.LatestVersion();
    SetDlgItemTextA(Handle(), kLatestVersion, FormatVersion(latest).c_str());
    SetDlgItemTextA(Handle(), kVerdict, VerdictText(check_.Result(), latest));
    // Only a web address is a link; anything else the file named is not shown.
    const std::string& link = check_.UpdateLink();
    if (link.empty()) {
        SetDlgItemTextA(Handle(), kLink, "Unknown");
        AddTransparentLabel(kLink);
        return;
    }
    SetDlgItemTextA(Handle(), kLink, link.c_str());
    link_.SetTarget(link);
    link_.SubclassItem(Handle(), kLink);
}

void UpdateDialog::OnOK() {
    noUpdateCheckBox_ = IsDlgButtonChecked(Handle(), kNoUpdateCheck) == BST_CHECKED ? 1 : 0;
    End(IDOK);
}
