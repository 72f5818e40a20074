#pragma once
// The application object: exactly one exists, as a static object, before the
// program's own code runs. The entry point calls InitInstance, which runs the
// program to its end, and returns ExitInstance's result.

#include "platform/Win32.h"

#include "platform/CommandLineInfo.h"

class Application {
  public:
    Application();
    virtual ~Application();

    static Application* Current() { return current_; }

    virtual void InitInstance() = 0;
    virtual int ExitInstance() { return 0; }

    // Hands each argument of the command line, split as the C runtime splits
    // it, to info.ParseParam.
    void ParseCommandLine(CommandLineInfo& info) const;

    // Dispatches the messages already queued; false when a quit message was
    // met (it is posted again for whoever waits for it).
    static bool PumpPendingMessages();

  private:
    static Application* current_;
};

// The body of the entry point.
int RunApplication();
