#include "process/DialogQuestions.h"

#include "process/CriticalProcessDialog.h"
#include "process/KillConfirmDialog.h"

bool DialogQuestions::ConfirmCriticalKill(const std::string& name, ProcessId pid,
                                          CriticalKind kind) {
    CriticalProcessDialog warning(GetActiveWindow(), name, pid, kind, banner_, directory_);
    return warning.DoModal() == IDOK;
}

bool DialogQuestions::ConfirmForcedKill(const std::string& name) {
    KillConfirmDialog confirmation(GetActiveWindow(), name, banner_);
    return confirmation.DoModal() == IDOK;
}
