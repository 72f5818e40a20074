#include "app/GridRules.h"

#include "platform/DecimalPrefix.h"
#include "process/ProcessNames.h"

#include <algorithm>
#include <limits>

namespace {

unsigned char LowerAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// As _stricmp: ASCII letters folded to lower case, bytes compared unsigned.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int difference = LowerAscii(a[i]) - LowerAscii(b[i]);
        if (difference != 0)
            return difference;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

void GridSortOrder::SortBy(int newColumn) {
    ascending = newColumn == column ? !ascending : true;
    column = newColumn;
}

int GridSortOrder::Compare(std::string_view a, std::string_view b) const {
    int order = 0;
    if (column == 1 || column == 3) {
        order = CompareIgnoringAsciiCase(a, b);
    } else {
        const int32_t x = CellNumber(a);
        const int32_t y = CellNumber(b);
        order = x < y ? -1 : (x > y ? 1 : 0);
    }
    return ascending ? order : -order;
}

int32_t CellNumber(std::string_view text) {
    const DecimalPrefix number = ReadDecimalPrefix(text);
    const auto magnitude = static_cast<int64_t>(number.magnitude);
    return static_cast<int32_t>(std::clamp<int64_t>(number.negative ? -magnitude : magnitude,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool IsProtectedRow(std::string_view name) {
    return name == "System" || name == "System Idle Process";
}

bool RefusesProcessMenu(std::string_view name) {
    return EqualsIgnoringAsciiCase(name, "System") ||
           EqualsIgnoringAsciiCase(name, "System Idle Process");
}

bool KillAllowed(const std::vector<std::string>& selectedNames) {
    return !selectedNames.empty() &&
           std::none_of(selectedNames.begin(), selectedNames.end(),
                        [](const std::string& n) { return IsProtectedRow(n); });
}
