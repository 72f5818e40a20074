#include "properties/TimeZoneRule.h"

#include <gtest/gtest.h>

namespace {

FileTicks At(int year, int month, int day, int hour, int minute, int second = 0) {
    return FromCalendar({year, month, day, hour, minute, second});
}

TimeZoneRule Zone(int bias, ZoneChange standardDate, ZoneChange daylightDate) {
    TimeZoneRule zone;
    zone.bias = bias;
    zone.standardDate = standardDate;
    zone.daylightDate = daylightDate;
    zone.daylightBias = -60;
    return zone;
}

// Central Europe: UTC+1, summer time from the last Sunday of March 02:00 to
// the last Sunday of October 03:00.
TimeZoneRule CentralEurope() {
    return Zone(-60, {0, 10, 0, 5, 3, 0, 0}, {0, 3, 0, 5, 2, 0, 0});
}

// South-east Australia: UTC+10, summer time from the first Sunday of October
// 02:00 to the first Sunday of April 03:00.
TimeZoneRule SouthEastAustralia() {
    return Zone(-600, {0, 4, 0, 1, 3, 0, 0}, {0, 10, 0, 1, 2, 0, 0});
}

TEST(TimeZoneRule, ASummerFileTimeViewedInWinterKeepsItsSummerTime) {
    const TimeZoneRule zone = CentralEurope();
    // Whatever today's bias is (winter: one hour), a July time gets two.
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 7, 15, 12, 0), zone), At(2021, 7, 15, 14, 0));
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 1, 15, 12, 0), zone), At(2021, 1, 15, 13, 0));
}

TEST(TimeZoneRule, ChangesHappenAtTheirInstant) {
    const struct {
        const char* zoneName;
        TimeZoneRule zone;
        FileTicks utc;
        FileTicks local;
    } cases[] = {
        // 28 March 2021 and 31 October 2021 are the last Sundays.
        {"CE", CentralEurope(), At(2021, 3, 28, 0, 59, 59), At(2021, 3, 28, 1, 59, 59)},
        {"CE", CentralEurope(), At(2021, 3, 28, 1, 0), At(2021, 3, 28, 3, 0)},
        {"CE", CentralEurope(), At(2021, 10, 31, 0, 59, 59), At(2021, 10, 31, 2, 59, 59)},
        {"CE", CentralEurope(), At(2021, 10, 31, 1, 0), At(2021, 10, 31, 2, 0)},
        // 4 April 2021 and 3 October 2021 are the first Sundays; summer spans New Year.
        {"AU", SouthEastAustralia(), At(2021, 1, 10, 0, 0), At(2021, 1, 10, 11, 0)},
        {"AU", SouthEastAustralia(), At(2021, 7, 10, 0, 0), At(2021, 7, 10, 10, 0)},
        {"AU", SouthEastAustralia(), At(2021, 4, 3, 15, 59, 59), At(2021, 4, 4, 2, 59, 59)},
        {"AU", SouthEastAustralia(), At(2021, 4, 3, 16, 0), At(2021, 4, 4, 2, 0)},
        {"AU", SouthEastAustralia(), At(2021, 10, 2, 15, 59, 59), At(2021, 10, 3, 1, 59, 59)},
        {"AU", SouthEastAustralia(), At(2021, 10, 2, 16, 0), At(2021, 10, 3, 3, 0)},
        {"AU", SouthEastAustralia(), At(2021, 12, 31, 20, 0), At(2022, 1, 1, 7, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalTimeOnItsDate(c.utc, c.zone), c.local)
            << c.zoneName << " " << ToCalendar(c.utc).month << "/" << ToCalendar(c.utc).day;
}

TEST(TimeZoneRule, FifthWeekMeansTheLastAndFixedDatesAreDates) {
    TimeZoneRule zone = CentralEurope();
    // February 2021 has four Sundays, the last on the 28th.
    zone.daylightDate = {0, 2, 0, 5, 2, 0, 0};
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 2, 28, 0, 59), zone), At(2021, 2, 28, 1, 59));
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 2, 28, 1, 0), zone), At(2021, 2, 28, 3, 0));
    zone.daylightDate = {2021, 3, 0, 10, 2, 0, 0};
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 3, 10, 0, 59), zone), At(2021, 3, 10, 1, 59));
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 3, 10, 1, 0), zone), At(2021, 3, 10, 3, 0));
}

TEST(TimeZoneRule, WithoutDaylightSavingOnlyTheBiasCounts) {
    const TimeZoneRule zone = Zone(300, {}, {});
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 7, 15, 12, 0), zone), At(2021, 7, 15, 7, 0));
    EXPECT_EQ(LocalTimeOnItsDate(At(2021, 1, 1, 3, 0), zone), At(2020, 12, 31, 22, 0));
}

} // namespace
