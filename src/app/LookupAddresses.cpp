#include "app/LookupAddresses.h"

#include "res/ProductInfo.h"

#include <cstdio>

namespace {

// The name's UTF-8 bytes, an unpaired surrogate as the replacement character.
std::string Utf8(std::u16string_view name) {
    std::string bytes;
    for (size_t i = 0; i < name.size(); ++i) {
        char32_t code = name[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
            name[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (name[++i] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

// Percent-encoded wherever the name would change the address's meaning (end the query, start
// a fragment, read as an escape or a blank) or end it early on the browser's command line, so
// that the site receives the whole name.
std::string AddressText(std::u16string_view name) {
    std::string text;
    for (const char c : Utf8(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F ||
            std::string_view("\"#%&+?").find(c) != std::string_view::npos) {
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

std::string WebSearchAddress(std::u16string_view name) {
    return std::string(kWebSearchSite) + "/search?as_q=" + AddressText(name);
}

std::optional<std::string> FileInfoAddress(std::u16string_view name) {
    // Split as the C runtime splits a path: the file part follows the last separator, and
    // its extension runs from its last dot.
    const size_t separator = name.find_last_of(u"\\/:");
    const std::u16string_view file =
        separator == std::u16string_view::npos ? name : name.substr(separator + 1);
    const size_t dot = file.rfind(u'.');
    if (dot == std::u16string_view::npos || dot + 1 == file.size())
        return std::nullopt;
    return std::string(kFileInfoSite) + "/fileinfo/" + AddressText(file.substr(0, dot)) + "-" +
           AddressText(file.substr(dot + 1));
}
