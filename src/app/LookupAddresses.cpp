#include "app/LookupAddresses.h"

#include "res/ProductInfo.h"

#include <cstdio>

namespace {

// The name goes into the address as it is, blanks included; only what could end the
// address early on the browser's command line (a quote, a control character) is escaped.
std::string AddressText(std::string_view name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte < 0x20 || byte == 0x7F) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

std::string WebSearchAddress(std::string_view name) {
    return std::string(kWebSearchSite) + "/search?as_q=" + AddressText(name);
}

std::optional<std::string> FileInfoAddress(std::string_view name) {
    // Split as the C runtime splits a path: the file part follows the last separator, and
    // its extension runs from its last dot.
    const size_t separator = name.find_last_of("\\/:");
    const std::string_view file =
        separator == std::string_view::npos ? name : name.substr(separator + 1);
    const size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == file.size())
        return std::nullopt;
    return std::string(kFileInfoSite) + "/fileinfo/" + AddressText(file.substr(0, dot)) + "-" +
           AddressText(file.substr(dot + 1));
}
