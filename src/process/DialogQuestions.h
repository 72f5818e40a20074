#pragma once
// Asks the kill's two questions in the program's own dialogs, each run
// modally over the thread's active window and wearing the banner look the
// questions were built with.

#include "appearance/BannerValues.h"
#include "platform/ModuleDirectory.h"
#include "process/KillProcedure.h"

#include <string>

class DialogQuestions : public KillQuestions {
  public:
    // directory: where a service host's warning looks up its services.
    explicit DialogQuestions(const BannerValues& banner = {},
                             std::string directory = ProgramDirectory())
        : banner_(banner), directory_(std::move(directory)) {}

    bool ConfirmCriticalKill(const std::string& name, ProcessId pid, CriticalKind kind) override;
    bool ConfirmForcedKill(const std::string& name) override;

  private:
    BannerValues banner_;
    std::string directory_;
};
