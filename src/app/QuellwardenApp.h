#pragma once

#include "log/EventLog.h"
#include "platform/Application.h"

class QuellwardenApp : public Application {
  public:
    BOOL InitInstance() override;
    int ExitInstance() override;

  private:
    EventLog eventLog_;
    bool comInitialised_ = false;
};
