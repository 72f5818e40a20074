#include "app/WindowPlacement.h"

#include "platform/DecimalPrefix.h"

#include <algorithm>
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

namespace {

// One side of the fit: the start and the length along one axis, in 64 bits so that the
// extremes of 32-bit corners cannot overflow.
void FitAxis(int64_t& start, int64_t& length, int64_t areaStart, int64_t areaLength,
             int64_t minimum) {
    length = std::clamp<int64_t>(std::max<int64_t>(length, minimum), 1, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

Rect FitIntoArea(const Rect& stored, const Rect& area, Size minimum) {
    const int64_t areaWidth = int64_t{area.right} - area.left;
    const int64_t areaHeight = int64_t{area.bottom} - area.top;
    if (areaWidth <= 0 || areaHeight <= 0)
        return stored;
    int64_t left = stored.left;
    int64_t top = stored.top;
    int64_t width = int64_t{stored.right} - stored.left;
    int64_t height = int64_t{stored.bottom} - stored.top;
    FitAxis(left, width, area.left, areaWidth, minimum.cx);
    FitAxis(top, height, area.top, areaHeight, minimum.cy);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
            static_cast<int>(top + height)};
}

Point NearestPointOf(const Rect& rect) {
    static constexpr int64_t kReach = 1'000'000'000;
    const auto centre = [](int64_t low, int64_t high) {
        return static_cast<int>(std::clamp((low + high) / 2, -kReach, kReach));
    };
    return {centre(rect.left, rect.right), centre(rect.top, rect.bottom)};
}
