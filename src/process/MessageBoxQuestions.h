#pragma once
// Asks the kill's two questions in plain OK/Cancel message boxes.

#include "process/KillProcedure.h"

class MessageBoxQuestions : public KillQuestions {
  public:
    bool ConfirmCriticalKill(const std::string& name, int32_t pid, CriticalKind kind,
                             const BannerValues& banner) override;
    bool ConfirmForcedKill(const std::string& name, const BannerValues& banner) override;
};
