#include "app/CommandLineOptions.h"

#include "process/ProcessNames.h"

void CommandLineOptions::Reset() {
    targets->Clear();
    confirm = true;
    noSplash = false;
}

void CommandLineOptions::ParseParam(const std::u16string& param, bool isSwitch, bool) {
    if (isSwitch) {
        if (EqualsIgnoringAsciiCase(param, u"NO_CONFIRM"))
            confirm = false;
        else if (EqualsIgnoringAsciiCase(param, u"NO_SPLASH"))
            noSplash = true;
        return;
    }
    // Names past the batch's 200 targets are not taken.
    targets->AddTarget(TargetNameFromArgument(param));
}

std::u16string TargetNameFromArgument(const std::u16string& param) {
    if (ToUpperAscii(param).find(u".EXE") != std::u16string::npos)
        return param;
    return param + u".exe";
}
