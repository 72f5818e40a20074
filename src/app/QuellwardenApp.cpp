#include "app/QuellwardenApp.h"

#include "app/AppTitle.h"
#include "app/CommandLineOptions.h"
#include "process/MessageBoxQuestions.h"
#include "process/ProcessComponent.h"

#include <commctrl.h>
#include <objbase.h>

BOOL QuellwardenApp::InitInstance() {
    // Built before anything else: it binds the tool-help functions.
    ProcessComponent processes;
    if (FAILED(CoInitialize(nullptr)))
        return FALSE;
    comInitialised_ = true;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    eventLog_.Open("Quellwarden.log", true, AppTitle);

    CommandLineOptions options(processes.Batch());
    ParseCommandLine(options);

    if (processes.Batch().Count() > 0) {
        MessageBoxQuestions questions;
        processes.KillTargets(options.confirm, true, questions, eventLog_);
    }
    return FALSE;
}

int QuellwardenApp::ExitInstance() {
    if (comInitialised_)
        CoUninitialize();
    return Application::ExitInstance();
}
