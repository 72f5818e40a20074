// The time-zone rule read from the system's own zone records.

#include "properties/SystemTimeZone.h"

#include <gtest/gtest.h>

namespace {

// Our reading of a zone's rule against the system's, every half hour of a
// year and the second before, for zones north and south and one without
// daylight saving, and the zone the prefix is set to.
TEST(SystemTimeZone, OurRuleReadsTimesAsTheSystemDoes) {
    auto zone = [](LONG bias, SYSTEMTIME standard, SYSTEMTIME daylight) {
        TIME_ZONE_INFORMATION z{};
        z.Bias = bias;
        z.StandardDate = standard;
        z.DaylightDate = daylight;
        z.DaylightBias = daylight.wMonth ? -60 : 0;
        return z;
    };
    TIME_ZONE_INFORMATION current{};
    GetTimeZoneInformation(&current);
    const TIME_ZONE_INFORMATION zones[] = {
        zone(-60, {0, 10, 0, 5, 3, 0, 0, 0}, {0, 3, 0, 5, 2, 0, 0, 0}),  // central Europe
        zone(-600, {0, 4, 0, 1, 3, 0, 0, 0}, {0, 10, 0, 1, 2, 0, 0, 0}), // south-east Australia
        zone(300, {}, {}),                                               // no daylight saving
        current,
    };
    SYSTEMTIME start{2021, 1, 5, 1, 0, 0, 0, 0};
    FILETIME first{};
    SystemTimeToFileTime(&start, &first);
    constexpr FileTicks kHalfHour = 30 * kTicksPerMinute;
    for (const auto& z : zones) {
        const TimeZoneRule rule = ZoneRuleOf(z);
        int differences = 0;
        for (FileTicks t = TicksOf(first); t < TicksOf(first) + 366 * kTicksPerDay;
             t += kHalfHour) {
            for (FileTicks utc : {t - kTicksPerSecond, t}) {
                FILETIME utcTime{static_cast<DWORD>(utc), static_cast<DWORD>(utc >> 32)};
                SYSTEMTIME universal{}, local{};
                FileTimeToSystemTime(&utcTime, &universal);
                ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&z, &universal, &local));
                FILETIME localTime{};
                SystemTimeToFileTime(&local, &localTime);
                if (LocalTimeOnItsDate(utc, rule) != TicksOf(localTime) && differences++ < 5)
                    ADD_FAILURE() << "bias " << z.Bias << " at " << universal.wMonth << "/"
                                  << universal.wDay << " " << universal.wHour << ":"
                                  << universal.wMinute << ":" << universal.wSecond;
            }
        }
    }
}

} // namespace
