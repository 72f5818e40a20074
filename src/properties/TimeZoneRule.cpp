#include "properties/TimeZoneRule.h"

#include <chrono>

namespace {

using namespace std::chrono;

// The instant of a change in the given year, on the clock in force before it.
FileTicks ChangeInYear(const ZoneChange& change, int inYear) {
    const year y{inYear};
    const month m{static_cast<unsigned>(change.month)};
    sys_days date;
    if (change.year != 0) {
        date = y / m / day{static_cast<unsigned>(change.day)};
    } else {
        const weekday dayOfWeek{static_cast<unsigned>(change.dayOfWeek)};
        const year_month_weekday nth = y / m / dayOfWeek[static_cast<unsigned>(change.day)];
        date = change.day < 5 && nth.ok() ? sys_days{nth} : sys_days{y / m / dayOfWeek[last]};
    }
    const year_month_day ymd{date};
    return FromCalendar({inYear, change.month, static_cast<int>(static_cast<unsigned>(ymd.day())),
                         change.hour, change.minute, change.second});
}

} // namespace

FileTicks LocalTimeOnItsDate(FileTicks utc, const TimeZoneRule& zone) {
    if (zone.daylightDate.month == 0 || zone.standardDate.month == 0)
        return utc - zone.bias * kTicksPerMinute;

    const int inYear = ToCalendar(utc - zone.bias * kTicksPerMinute).year;
    const FileTicks daylightStarts =
        ChangeInYear(zone.daylightDate, inYear) + (zone.bias + zone.standardBias) * kTicksPerMinute;
    const FileTicks daylightEnds =
        ChangeInYear(zone.standardDate, inYear) + (zone.bias + zone.daylightBias) * kTicksPerMinute;
    // South of the equator the daylight period spans the turn of the year.
    const bool inDaylight = daylightStarts < daylightEnds
                                ? utc >= daylightStarts && utc < daylightEnds
                                : utc >= daylightStarts || utc < daylightEnds;
    return utc -
           (zone.bias + (inDaylight ? zone.daylightBias : zone.standardBias)) * kTicksPerMinute;
}
