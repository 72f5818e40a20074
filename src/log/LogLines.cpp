#include "log/LogLines.h"

#include <cstdio>

std::string StartLine(const std::string& title, const std::string& startTime, bool fileExisted) {
    return (fileExisted ? "\n" : "") + title + " Event Logger Start at " + startTime + "\n";
}

std::string EntryLine(const std::string& stamp, const std::string& text) {
    return WithCrLf(stamp.empty() ? text + "\n" : stamp + "  " + text + "\n");
}

std::string TimeStampText(const std::tm& local) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = (local.tm_mon >= 0 && local.tm_mon < 12) ? local.tm_mon : 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02d-%s-%d %02d:%02d:%02d", local.tm_mday, kMonths[month],
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string LogLossMessage(const std::string& path, const std::string& reason) {
    return "Unable to write to the log file " + path + " !!! " + reason +
           " Kills go on, but the steps that cannot be written are not logged ...";
}

std::string LogViewText(std::string_view tail, uint64_t size) {
    if (LogViewStart(size) == 0)
        return std::string(tail);
    const size_t lineEnd = tail.find('\n');
    const std::string_view whole =
        lineEnd == std::string_view::npos ? tail : tail.substr(lineEnd + 1);
    return "The log file is " + std::to_string(size >> 10) + " KB long: only its last " +
           std::to_string(whole.size() >> 10) + " KB are shown here ...\r\n\r\n" +
           std::string(whole);
}
