#include "process/CriticalProcessDialog.h"

#include "platform/AppMessageBox.h"
#include "platform/BoldFont.h"
#include "platform/WaitCursor.h"
#include "platform/WindowText.h"
#include "process/CriticalTexts.h"
#include "res/ResourceIds.h"

namespace {
constexpr int kQuestion = 1032;
} // namespace

BOOL CriticalProcessDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    const WaitCursor wait;
    HideGripper();
    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], IDCANCEL, IDI_CANCEL);
    headingFont_ = SetBoldFont(Item(kHeading));
    AttachBanner();
    ApplyDialogBackground();
    ShowWindow(Handle(), SW_SHOW);
    AddTransparentLabel(kQuestion);
    explanation_.SubclassItem(Handle(), kExplanation);

    if (kind_ == CriticalKind::ServiceHost) {
        SetDlgItemTextA(Handle(), kHeading, criticaltext::kServiceHostHeading);
        SetDlgItemTextA(Handle(), kExplanation,
                        ServiceHostExplanation(targetName_, processId_).c_str());
        StartServiceLookup();
    } else {
        SetDlgItemTextA(Handle(), kHeading, criticaltext::kWindowsCriticalHeading);
        SetDlgItemTextA(Handle(), kExplanation, WindowsCriticalExplanation(targetName_).c_str());
    }
    // A focused edit selects all its text, and selected text shows no links.
    SetFocus(Item(IDOK));
    return FALSE;
}

void CriticalProcessDialog::StartServiceLookup() {
    if (const std::optional<std::string> failure = lookup_.Start()) {
        AppMessageBox(*failure);
        SetDlgItemTextA(Handle(), kHeading, criticaltext::kUnlistedHostHeading);
        return;
    }
    if (SetTimer(Handle(), ServiceLookup::kTimerId, ServiceLookup::kTimerPeriodMs, nullptr) !=
        ServiceLookup::kTimerId)
        AppMessageBox("Internal Error in Quellwarden !!! Please Retry Later ...");
}

void CriticalProcessDialog::OnLookupTimer() {
    // Off while the tick's message shows: its message loop would deliver the next one.
    KillTimer(Handle(), ServiceLookup::kTimerId);
    const ServiceLookup::Step step = lookup_.Tick();
    if (step.message)
        AppMessageBox(*step.message);
    switch (step.progress) {
    case ServiceLookup::Progress::Waiting:
        SetTimer(Handle(), ServiceLookup::kTimerId, ServiceLookup::kTimerPeriodMs, nullptr);
        break;
    case ServiceLookup::Progress::Done:
        if (lookup_.ServiceCount() > 0) {
            const std::string text = WindowText(Item(kExplanation)) + lookup_.ServiceLinesText();
            SetDlgItemTextA(Handle(), kExplanation, text.c_str());
        }
        break;
    case ServiceLookup::Progress::GaveUp:
        break;
    }
}

void CriticalProcessDialog::OnOK() {
    const auto rebootName = RebootQuestionName(kind_, targetName_, lookup_.ServiceNames());
    if (!rebootName) {
        End(IDOK);
        return;
    }
    // The dialog ends whatever the answer: no listing tick on top of the question.
    KillTimer(Handle(), ServiceLookup::kTimerId);
    const int answer = AppMessageBox(RebootQuestion(*rebootName), MB_OKCANCEL | MB_ICONQUESTION);
    End(answer == IDOK ? IDOK : IDCANCEL);
}

bool CriticalProcessDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_TIMER && wParam == ServiceLookup::kTimerId) {
        OnLookupTimer();
        result = 0;
        return true;
    }
    return BanneredDialog::OnMessage(message, wParam, lParam, result);
}
