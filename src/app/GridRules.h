#pragma once
// Rules of the process grid that need no window: how a column sorts and when the
// Kill button may be pressed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Columns: 0 icon, 1 name, 2 id, 3 path, 4 handle count, 5 thread count.
struct GridSortOrder {
    int column = 1; // -1: not sorted since the last refresh
    bool ascending = true;

    // A refill leaves the rows unsorted.
    void Reset() { *this = {-1, true}; }

    // The icon column does not sort.
    static bool IsSortable(int clicked) { return clicked > 0; }

    // Sorting by the column the grid is sorted by turns the direction round; any other
    // column starts ascending.
    void SortBy(int newColumn);

    // Negative when a row with cell text a comes before one with b, 0 when they tie.
    // Names and paths compare as text without regard to ASCII case, the others as numbers.
    int Compare(std::string_view a, std::string_view b) const;
};

// The C runtime's atoi: leading blanks, an optional sign, the digits up to the first other
// character; 0 without digits. Values beyond 32 bits stop at the nearest limit.
int32_t CellNumber(std::string_view text);

// "System" and "System Idle Process" are not killed from the grid.
bool IsProtectedRow(std::string_view name);

// Nor do they get the process menu, in whatever letter case they come.
bool RefusesProcessMenu(std::string_view name);

// The Kill button: at least one row selected, none of them protected.
bool KillAllowed(const std::vector<std::string>& selectedNames);
