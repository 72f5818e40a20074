#pragma once
// The application object: exactly one exists, as a static object, before the
// program's own code runs. The entry point calls InitInstance, runs a message
// loop only if it returned TRUE, and ends with ExitInstance's result.

#include "platform/Win32.h"

#include "platform/CommandLineInfo.h"

class Application {
  public:
    Application();
    virtual ~Application();

    static Application* Current() { return current_; }

    virtual BOOL InitInstance() = 0;
    virtual int ExitInstance() { return exitCode_; }

    // Hands each argument of the command line, split as the C runtime splits
    // it, to info.ParseParam.
    void ParseCommandLine(CommandLineInfo& info) const;

    HINSTANCE Instance() const { return instance_; }

    // Dispatches the messages already queued; false when a quit message was
    // met (it is posted again for whoever waits for it).
    static bool PumpPendingMessages();

  protected:
    int exitCode_ = 0;

  private:
    friend int RunApplication(HINSTANCE instance);
    int Run();

    HINSTANCE instance_ = nullptr;
    static Application* current_;
};

// The body of the entry point.
int RunApplication(HINSTANCE instance);
