#pragma once
// Times as the system keeps them, 100-nanosecond ticks since 1 January 1601,
// and the calendar fields they stand for.

#include <cstdint>

using FileTicks = int64_t;
constexpr FileTicks kTicksPerSecond = 10'000'000;
constexpr FileTicks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr FileTicks kTicksPerDay = 24 * 60 * kTicksPerMinute;

struct CalendarTime {
    int year = 1601;
    int month = 1; // 1 January
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const CalendarTime&) const = default;
};

// Fractions of a second are dropped.
CalendarTime ToCalendar(FileTicks ticks);
FileTicks FromCalendar(const CalendarTime& time);

// A time of the C runtime's clock, whole seconds since 1970 in UTC.
constexpr FileTicks FromUnixSeconds(int64_t seconds) {
    return 116'444'736'000'000'000 + seconds * kTicksPerSecond;
}
