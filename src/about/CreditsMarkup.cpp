#include "about/CreditsMarkup.h"

#include "platform/AsciiCase.h"
#include "platform/DecimalPrefix.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int64_t ReadInteger(std::string_view text) {
    const DecimalPrefix number = ReadDecimalPrefix(text);
    const auto magnitude = static_cast<int64_t>(number.magnitude);
    return number.negative ? -magnitude : magnitude;
}

uint8_t ReadComponent(std::string_view text) {
    return static_cast<uint8_t>(std::clamp<int64_t>(ReadInteger(text), 0, 255));
}

// The quotes of a value are dropped; a value whose quote is never closed runs to the end.
std::string Unquote(std::string_view value) {
    if (value.empty() || (value[0] != '\'' && value[0] != '"'))
        return std::string(value);
    const size_t close = value.find(value[0], 1);
    return std::string(value.substr(1, close == std::string_view::npos ? close : close - 1));
}

// One of the words, in any case; any other leaves the value as it was.
template <typename T>
void ReadKeyword(std::string_view value,
                 std::initializer_list<std::pair<std::string_view, T>> words, T& result) {
    const std::string lower = ToLowerAscii(value);
    for (const auto& [word, meaning] : words)
        if (lower == word)
            result = meaning;
}

// Each letter of the set: "-x" clears its style, x alone sets it, absence inherits it.
void ApplyStyle(CreditsFormat& format, std::string_view value) {
    const std::string letters = ToLowerAscii(value);
    const std::pair<char, bool CreditsFormat::*> styles[] = {{'b', &CreditsFormat::bold},
                                                             {'i', &CreditsFormat::italic},
                                                             {'u', &CreditsFormat::underline},
                                                             {'s', &CreditsFormat::strikeOut}};
    for (const auto& [letter, style] : styles) {
        if (letters.find(letter) == std::string::npos)
            continue;
        const bool cleared = letters.find(std::string{'-', letter}) != std::string::npos;
        format.*style = !cleared;
    }
}

} // namespace

size_t TagEnd(std::string_view text, size_t start) {
    char quote = 0;
    for (size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

MarkupTag ReadTag(std::string_view inside) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < inside.size()) {
        while (i < inside.size() && IsBlank(inside[i]))
            ++i;
        const size_t start = i;
        char quote = 0;
        for (; i < inside.size() && (quote || !IsBlank(inside[i])); ++i) {
            if (quote && inside[i] == quote)
                quote = 0;
            else if (!quote && (inside[i] == '\'' || inside[i] == '"'))
                quote = inside[i];
        }
        if (i > start)
            tokens.push_back(inside.substr(start, i - start));
    }
    MarkupTag tag;
    if (tokens.empty())
        return tag;
    tag.name = ToLowerAscii(tokens[0]);
    for (size_t t = 1; t < tokens.size(); ++t) {
        const size_t equals = tokens[t].find('=');
        MarkupAttribute attribute{ToLowerAscii(tokens[t].substr(0, equals)), {}};
        if (equals != std::string_view::npos)
            attribute.value = Unquote(tokens[t].substr(equals + 1));
        tag.attributes.push_back(std::move(attribute));
    }
    return tag;
}

bool ReadColour(std::string_view value, Colour& colour) {
    const std::string lower = ToLowerAscii(value);
    if (lower == "none" || lower == "transparant") {
        colour = kNoColour;
        return true;
    }
    const size_t first = value.find(',');
    if (first == std::string_view::npos)
        return false;
    const size_t second = value.find(',', first + 1);
    if (second == std::string_view::npos)
        return false;
    colour = MakeColour(ReadComponent(value.substr(0, first)),
                        ReadComponent(value.substr(first + 1, second - first - 1)),
                        ReadComponent(value.substr(second + 1)));
    return true;
}

bool ReadSize(std::string_view value, int32_t& size) {
    const int64_t read = ReadInteger(value);
    if (read <= 0 || read >= 2000)
        return false;
    size = static_cast<int32_t>(read);
    return true;
}

void ApplyFormatAttribute(CreditsFormat& format, const MarkupAttribute& attribute,
                          bool withPlacement) {
    const std::string& name = attribute.name;
    const std::string& value = attribute.value;
    if (name == "size") {
        ReadSize(value, format.size);
    } else if (name == "face") {
        format.face = value;
    } else if (name == "style") {
        ApplyStyle(format, value);
    } else if (name == "color") {
        ReadColour(value, format.colour);
    } else if (name == "background") {
        ReadColour(value, format.background);
    } else if (withPlacement && name == "align") {
        ReadKeyword(value,
                    {{"left", HorizontalAlign::Left},
                     {"center", HorizontalAlign::Center},
                     {"right", HorizontalAlign::Right}},
                    format.align);
    } else if (withPlacement && name == "valign") {
        ReadKeyword(value,
                    {{"top", VerticalAlign::Top},
                     {"middle", VerticalAlign::Middle},
                     {"bottom", VerticalAlign::Bottom}},
                    format.valign);
    }
}
