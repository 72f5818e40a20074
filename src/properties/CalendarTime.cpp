#include "properties/CalendarTime.h"

#include <chrono>

namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = year{1601} / January / 1;

// Floor division, so that a tick before 1601 still lands on the day it belongs to.
constexpr int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient - ((value % divisor) < 0 ? 1 : 0);
}

} // namespace

CalendarTime ToCalendar(FileTicks ticks) {
    const int64_t seconds = FloorDiv(ticks, kTicksPerSecond);
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t secondOfDay = seconds - days * 86400;
    const year_month_day date{kFirstDay + std::chrono::days{days}};
    CalendarTime time;
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    return time;
}

FileTicks FromCalendar(const CalendarTime& time) {
    const sys_days date = year{time.year} / month{static_cast<unsigned>(time.month)} /
                          day{static_cast<unsigned>(time.day)};
    const int64_t days = (date - kFirstDay).count();
    const int64_t seconds = days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
    return seconds * kTicksPerSecond;
}
