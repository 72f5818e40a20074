#pragma once

#include "log/EventLog.h"
#include "platform/Application.h"

class QuellwardenApp : public Application {
  public:
    BOOL InitInstance() override;
    int ExitInstance() override;

  private:
    // Shows the splash and returns when it has closed.
    void ShowSplash();

    EventLog eventLog_;
    bool comInitialised_ = false;
};
