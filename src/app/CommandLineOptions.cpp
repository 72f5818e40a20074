#include "app/CommandLineOptions.h"

#include "process/ProcessNames.h"

void CommandLineOptions::Reset() {
    targets->Clear();
    confirm = true;
    noSplash = false;
}

void CommandLineOptions::ParseParam(const std::string& param, bool isSwitch, bool) {
    if (isSwitch) {
        if (EqualsIgnoringAsciiCase(param, "NO_CONFIRM"))
            confirm = false;
        else if (EqualsIgnoringAsciiCase(param, "NO_SPLASH"))
            noSplash = true;
        return;
    }
    // Names past the batch's 200 targets are not taken.
    targets->AddTarget(TargetNameFromArgument(param));
}

std::string TargetNameFromArgument(const std::string& param) {
    if (ToUpperAscii(param).find(".EXE") != std::string::npos)
        return param;
    return param + ".exe";
}
