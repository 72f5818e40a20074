#include "platform/CommandLineInfo.h"

void ParseCommandLine(const std::vector<std::u16string>& args, CommandLineInfo& info) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::u16string& arg = args[i];
        const bool isSwitch = !arg.empty() && (arg[0] == u'-' || arg[0] == u'/');
        info.ParseParam(isSwitch ? arg.substr(1) : arg, isSwitch, i + 1 == args.size());
    }
}
