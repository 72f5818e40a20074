#include "app/WindowPlacement.h"

#include "platform/DecimalPrefix.h"

#include <cstdio>
#include <limits>

namespace {

// One decimal number at the front of text, which is advanced past it: leading blanks, an
// optional sign, at least one digit. Fails on magnitudes beyond 32 bits.
bool ReadNumber(std::string_view& text, int64_t& value) {
    const DecimalPrefix number = ReadDecimalPrefix(text);
    if (number.digits == 0 || number.magnitude > std::numeric_limits<uint32_t>::max())
        return false;
    const auto magnitude = static_cast<int64_t>(number.magnitude);
    value = number.negative ? -magnitude : magnitude;
    text.remove_prefix(number.length);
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
