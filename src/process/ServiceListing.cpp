#include "process/ServiceListing.h"

#include <algorithm>

namespace {

constexpr size_t kLineBufferBytes = 2048;

bool IsGraphic(char c) {
    return c > ' ' && c < 0x7F;
}

std::string_view TrimBlanks(std::string_view text) {
    static constexpr char kBlanks[] = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The services text runs from after the opening quote to the end of the line,
// so the last service still carries the closing quote.
std::vector<std::string> SplitServices(std::string_view text) {
    // The utility's word for a host that carries no service.
    if (text == "N/A\"")
        return {};
    std::vector<std::string> services;
    while (static_cast<int>(services.size()) < kMaxListedServices) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            if (!text.empty())
                services.emplace_back(text.substr(0, text.size() - 1));
            break;
        }
        services.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    return services;
}

} // namespace

std::string TrimLineEnd(std::string_view line) {
    size_t end = line.size();
    while (end > 1 && !IsGraphic(line[end - 1]))
        --end;
    return std::string(line.substr(0, end));
}

std::vector<std::string> LineFileLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        // Text mode hands a carriage return before a line feed over as the line feed alone.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        line += text[i];
        if (text[i] == '\n' || line.size() == kLineBufferBytes - 1) {
            lines.push_back(TrimLineEnd(line));
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(TrimLineEnd(line));
    return lines;
}

ServiceListingRead ParseServiceListing(const std::vector<std::string>& lines, int32_t pid) {
    // The image name's closing quote stands at 12; the id's quoted field follows it.
    static constexpr size_t kAfterImageName = 12;
    const std::string quotedId = '"' + std::to_string(pid).append(1, '"');

    ServiceListingRead read;
    for (const std::string& raw : lines) {
        const std::string_view line = TrimBlanks(raw);
        if (line.empty())
            continue;
        read.anyLine = true;
        if (line.find("svchost.exe") == std::string_view::npos)
            continue;
        const size_t id = line.find(quotedId, kAfterImageName);
        if (id == std::string_view::npos)
            continue;
        const size_t open = line.find('"', id + quotedId.size() + 1);
        if (open == std::string_view::npos)
            continue;
        read.hostLine = true;
        read.services = SplitServices(line.substr(open + 1));
    }
    return read;
}

bool HasEssentialService(const std::vector<std::string>& services) {
    return std::any_of(services.begin(), services.end(), [](const std::string& name) {
        return name == "RpcSs" || name == "DcomLaunch" || name == "TermService";
    });
}
