#include "app/CommandLineOptions.h"

#include "process/ProcessNames.h"

void CommandLineOptions::Reset() {
    targets->Clear();
    confirm = true;
    noSplash = false;
    dropped = 0;
}

void CommandLineOptions::ParseParam(const std::u16string& param, bool isSwitch, bool) {
    if (isSwitch) {
        if (EqualsIgnoringAsciiCase(param, u"NO_CONFIRM"))
            confirm = false;
        else if (EqualsIgnoringAsciiCase(param, u"NO_SPLASH"))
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

std::u16string TargetNameFromArgument(const std::u16string& param) {
    if (ToUpperAscii(param).find(u".EXE") != std::u16string::npos)
        return param;
    return param + u".exe";
}
