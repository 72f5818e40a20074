#pragma once
// A time zone as the system describes it: a bias in minutes (UTC = local time
// + bias) and, where the zone has daylight saving, its two yearly changes.

#include "properties/CalendarTime.h"

struct ZoneChange {
    // 0: every year on the week-th dayOfWeek of the month (week 5: the last one);
    // otherwise a fixed date, the day of the month.
    int year = 0;
    int month = 0;     // 0: the zone has no daylight saving
    int dayOfWeek = 0; // 0 Sunday
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct TimeZoneRule {
    int bias = 0;
    ZoneChange standardDate; // back to standard time, in daylight local time
    int standardBias = 0;
    ZoneChange daylightDate; // on to daylight time, in standard local time
    int daylightBias = 0;
};

// The local time of a UTC instant under the rule in force on its own date,
// whatever the date is today.
FileTicks LocalTimeOnItsDate(FileTicks utc, const TimeZoneRule& zone);
