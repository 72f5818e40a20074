#pragma once
// What the command line asks of a run: process names to kill, and the
// NO_CONFIRM and NO_SPLASH switches.

#include "platform/CommandLineInfo.h"
#include "process/KillBatch.h"

class CommandLineOptions : public CommandLineInfo {
  public:
    explicit CommandLineOptions(KillBatch& batch) : targets(&batch) { Reset(); }

    void Reset();
    void ParseParam(const std::u16string& param, bool isSwitch, bool isLast) override;

    KillBatch* targets;
    bool confirm = true;
    bool noSplash = false;
    int dropped = 0; // names past the batch's 200 targets, which are not taken
};

// The log entry telling that names past the batch's 200 targets were not taken.
std::string DroppedNamesEntry(int dropped);

// A process name as given, with ".exe" appended unless it already holds ".EXE" in any case.
std::u16string TargetNameFromArgument(const std::u16string& param);
