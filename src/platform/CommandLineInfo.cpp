#include "platform/CommandLineInfo.h"

void ParseCommandLine(const std::vector<std::string>& args, CommandLineInfo& info) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isSwitch = !arg.empty() && (arg[0] == '-' || arg[0] == '/');
        info.ParseParam(isSwitch ? arg.substr(1) : arg, isSwitch, i + 1 == args.size());
    }
}
