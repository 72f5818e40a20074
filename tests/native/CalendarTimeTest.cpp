#include "properties/CalendarTime.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarTime, RoundTripsAcrossCenturies) {
    for (const CalendarTime& t :
         {CalendarTime{1601, 1, 1, 0, 0, 0}, CalendarTime{1900, 2, 28, 23, 59, 59},
          CalendarTime{2000, 2, 29, 12, 0, 0}, CalendarTime{2100, 12, 31, 1, 2, 3}})
        EXPECT_EQ(ToCalendar(FromCalendar(t)), t) << t.year;
    // FILETIME of the Unix epoch.
    EXPECT_EQ(FromCalendar({1970, 1, 1, 0, 0, 0}), 116444736000000000);
}

} // namespace
