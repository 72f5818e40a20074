#include "process/MessageBoxQuestions.h"

#include "platform/AppMessageBox.h"

namespace {
bool AskOkCancel(const std::string& text) {
    return AppMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}
} // namespace

bool MessageBoxQuestions::ConfirmCriticalKill(const std::string& name, int32_t, CriticalKind kind,
                                              const BannerValues&) {
    const char* heading = kind == CriticalKind::ServiceHost
                              ? "Warning !!! You request to Kill a SvcHost Application ..."
                              : "Warning !!! You request to Kill a Critical Windows Application ...";
    if (!AskOkCancel(std::string(heading) + "\n\nPlease Confirm that You Want to Kill this Process "))
        return false;
    // Without the service list a service host cannot be known to force a reboot.
    if (kind == CriticalKind::ServiceHost)
        return true;
    return AskOkCancel("Killing this Instance of " + name +
                       " will force a Computer Reboot !!! Proceed Anyway ? ");
}

bool MessageBoxQuestions::ConfirmForcedKill(const std::string& name, const BannerValues&) {
    return AskOkCancel("Request of Confirmation for Killing Process\n\nTerminating the Process " + name +
                       "\n\nPlease Confirm that You Want to Terminate this Process ");
}
