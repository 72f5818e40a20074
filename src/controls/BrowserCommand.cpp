#include "controls/BrowserCommand.h"

std::string BrowserCommand(std::string_view registered, std::string_view target) {
    size_t cut = registered.find("\"%1\"");
    if (cut == std::string_view::npos)
        cut = registered.find("%1");
    std::string command(registered.substr(0, cut));
    command += ' ';
    command += target;
    return command;
}
