#pragma once
// Asks the kill's two questions in the program's own dialogs, each run
// modally over the thread's active window.

#include "platform/ModuleDirectory.h"
#include "process/KillProcedure.h"

#include <string>

class DialogQuestions : public KillQuestions {
  public:
    // directory: where a service host's warning looks up its services.
    explicit DialogQuestions(std::string directory = ProgramDirectory())
        : directory_(std::move(directory)) {}

    bool ConfirmCriticalKill(const std::string& name, int32_t pid, CriticalKind kind,
                             const BannerValues& banner) override;
    bool ConfirmForcedKill(const std::string& name, const BannerValues& banner) override;

  private:
    std::string directory_;
};
