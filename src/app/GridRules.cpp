#include "app/GridRules.h"

#include "platform/AsciiCase.h"
#include "platform/DecimalPrefix.h"

#include <algorithm>
#include <limits>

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
