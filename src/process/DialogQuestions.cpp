#include "process/DialogQuestions.h"

#include "process/CriticalProcessDialog.h"
#include "process/KillConfirmDialog.h"

bool DialogQuestions::ConfirmCriticalKill(const std::string& name, int32_t pid, CriticalKind kind,
                                          const BannerValues& banner) {
    CriticalProcessDialog warning(GetActiveWindow(), name, pid, kind, banner, directory_);
    return warning.DoModal() == IDOK;
}

bool DialogQuestions::ConfirmForcedKill(const std::string& name, const BannerValues& banner) {
    KillConfirmDialog confirmation(GetActiveWindow(), name, banner);
    return confirmation.DoModal() == IDOK;
}
