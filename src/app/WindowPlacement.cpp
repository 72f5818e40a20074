#include "app/WindowPlacement.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// One decimal number at the front of text, which is advanced past it: leading blanks, an
// optional sign, at least one digit. Fails on magnitudes beyond 32 bits.
bool ReadNumber(std::string_view& text, int64_t& value) {
    constexpr int64_t kMaxMagnitude = std::numeric_limits<uint32_t>::max();
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const size_t firstDigit = i;
    int64_t magnitude = 0;
    while (i < text.size() && IsDigit(text[i]) && magnitude <= kMaxMagnitude)
        magnitude = magnitude * 10 + (text[i++] - '0');
    if (i == firstDigit || magnitude > kMaxMagnitude)
        return false;
    value = negative ? -magnitude : magnitude;
    text.remove_prefix(i);
    return true;
}

bool ReadUnsigned(std::string_view& text, uint32_t& field) {
    int64_t value = 0;
    if (!ReadNumber(text, value) || value < 0)
        return false;
    field = static_cast<uint32_t>(value);
    return true;
}

bool ReadSigned(std::string_view& text, int& field) {
    int64_t value = 0;
    if (!ReadNumber(text, value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return false;
    field = static_cast<int>(value);
    return true;
}

bool ReadComma(std::string_view& text) {
    if (text.empty() || text.front() != ',')
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string FormatWindowData(const WindowPlacement& p) {
    char text[128];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd,
                  p.minPosition.x, p.minPosition.y, p.maxPosition.x, p.maxPosition.y,
                  p.normalPosition.left, p.normalPosition.top, p.normalPosition.right,
                  p.normalPosition.bottom);
    return text;
}

std::optional<WindowPlacement> ParseWindowData(std::string_view text) {
    WindowPlacement p;
    int* const signedFields[] = {&p.minPosition.x,        &p.minPosition.y,
                                 &p.maxPosition.x,        &p.maxPosition.y,
                                 &p.normalPosition.left,  &p.normalPosition.top,
                                 &p.normalPosition.right, &p.normalPosition.bottom};
    if (!ReadUnsigned(text, p.flags) || !ReadComma(text) || !ReadUnsigned(text, p.showCmd))
        return std::nullopt;
    for (int* field : signedFields) {
        if (!ReadComma(text) || !ReadSigned(text, *field))
            return std::nullopt;
    }
    return p;
}

WindowPlacement PlacementToSave(WindowPlacement current, bool maximised) {
    current.flags = maximised ? WindowPlacement::kRestoreToMaximized : 0;
    return current;
}

WindowPlacement PlacementToRestore(WindowPlacement stored) {
    stored.showCmd = (stored.flags & WindowPlacement::kRestoreToMaximized)
                         ? WindowPlacement::kShowMaximized
                         : WindowPlacement::kShowNormal;
    return stored;
}
