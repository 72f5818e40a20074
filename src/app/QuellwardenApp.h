#pragma once

#include "log/EventLog.h"
#include "app/UpdateSettingsStore.h"
#include "platform/Application.h"
#include "platform/ComApartment.h"
#include "process/ProcessKiller.h"
#include "update/UpdateCheck.h"

#include <optional>

class QuellwardenApp : public Application {
  public:
    void InitInstance() override;
    int ExitInstance() override;

  private:
    // Shows the splash and returns when it has closed; its first tick runs the automatic
    // update check when one is given.
    void ShowSplash(UpdateCheck* check);

    // The one killer of the program: the command line's, the grid's and the scan's.
    std::optional<ProcessKiller> killer_;
    EventLog eventLog_;
    UpdateSettingsStore updateSettings_;
    UpdateCheck updateCheck_{updateSettings_};
    // From the start of InitInstance to ExitInstance.
    std::optional<ComApartment> com_;
};
