#include "controls/BrowserCommand.h"

std::string BrowserCommand(std::string_view registered, std::string_view target) {
    size_t cut = registered.find("\"%1\"");
    if (cut == std::string_view::npos)
        cut = registered.find("%1");
    std::string command(registered.substr(0, cut));
    // Quoted, so that the address stays one argument; a quote inside it is escaped
    // as a web address writes one.
    command += " \"";
    for (char c : target) {
        if (c == '"')
            command += "%22";
        else
            command += c;
    }
    command += '"';
    return command;
}
