#include "app/CommandLineOptions.h"

#include "process/ProcessNames.h"

void CommandLineOptions::Reset() {
    targets->Clear();
    confirm = true;
    noSplash = false;
    dropped = 0;
}

void CommandLineOptions::ParseParam(const std::string& param, bool isSwitch, bool) {
    if (isSwitch) {
        if (EqualsIgnoringAsciiCase(param, "NO_CONFIRM"))
            confirm = false;
        else if (EqualsIgnoringAsciiCase(param, "NO_SPLASH"))
            noSplash = true;
        return;
    }
    if (!targets->AddTarget(TargetNameFromArgument(param)))
        ++dropped;
}

std::string DroppedNamesEntry(int dropped) {
    return "Command line: " + std::to_string(dropped) + " process name" +
           (dropped == 1 ? "" : "s") + " past the first " + std::to_string(KillBatch::kMaxTargets) +
           " not taken";
}

std::string TargetNameFromArgument(const std::string& param) {
    if (ToUpperAscii(param).find(".EXE") != std::string::npos)
        return param;
    return param + ".exe";
}
