#pragma once
// Walks an argument vector the way the program reads its command line: an
// argument starting with '-' or '/' is a switch and loses that character.
// Arguments are the system's wide text, so every name typed arrives whole.

#include <string>
#include <vector>

class CommandLineInfo {
  public:
    virtual ~CommandLineInfo() = default;
    virtual void ParseParam(const std::u16string& param, bool isSwitch, bool isLast) = 0;
};

// args excludes the program name.
void ParseCommandLine(const std::vector<std::u16string>& args, CommandLineInfo& info);
