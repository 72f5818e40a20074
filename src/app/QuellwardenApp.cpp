#include "app/QuellwardenApp.h"

#include "about/SplashWindow.h"
#include "app/CommandLineOptions.h"
#include "app/MainDialog.h"
#include "process/DialogQuestions.h"
#include "res/ProductInfo.h"

#include <commctrl.h>

void QuellwardenApp::InitInstance() {
    // Built before anything else: it binds the tool-help functions.
    killer_.emplace();
    com_.emplace();
    if (!com_->Entered())
        return;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    eventLog_.Open("Quellwarden.log", true, AppTitle);

    KillBatch named;
    CommandLineOptions options(named);
    ParseCommandLine(options);
    if (options.dropped > 0)
        eventLog_.Write(DroppedNamesEntry(options.dropped), true);

    if (named.Count() > 0) {
        // No window follows to offer a newer version: no check either.
        if (!options.noSplash)
            ShowSplash(nullptr);
        DialogQuestions questions;
        killer_->KillTargets(named, {.confirm = options.confirm, .resolveByName = true}, questions,
                             eventLog_);
    } else {
        ShowSplash(&updateCheck_);
        eventLog_.ReportLoss(); // the start line, before the window opens
        MainDialog main(eventLog_, updateCheck_, *killer_);
        main.DoModal();
    }
}

void QuellwardenApp::ShowSplash(UpdateCheck* check) {
    SplashWindow splash(check);
    if (!splash.Create())
        return;
    ShowWindow(splash.Handle(), SW_SHOW);
    UpdateWindow(splash.Handle());
    while (splash.State() > 0) {
        const bool quitMet = !PumpPendingMessages();
        // Sleep until the next message rather than spin. A quit message met
        // here is posted again for later, so it is always waiting: poll then.
        if (splash.State() > 0 && !quitMet)
            WaitMessage();
    }
}

int QuellwardenApp::ExitInstance() {
    com_.reset();
    return Application::ExitInstance();
}
