#include "app/GridRules.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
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
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool IsProtectedRow(std::string_view name) {
    return name == "System" || name == "System Idle Process";
}

bool KillAllowed(const std::vector<std::string>& selectedNames) {
    return !selectedNames.empty() &&
           std::none_of(selectedNames.begin(), selectedNames.end(),
                        [](const std::string& n) { return IsProtectedRow(n); });
}

bool AddSelectedRow(KillBatch& batch, const std::string& name, std::string_view idText,
                    const std::string& path) {
    return batch.AddTarget(name, path, CellNumber(idText));
}
