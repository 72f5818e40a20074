#include "properties/PropertyTexts.h"

#include <gtest/gtest.h>

namespace {

constexpr FileTicks kHour = 60 * kTicksPerMinute;

FileTicks At(int year, int month, int day, int hour, int minute, int second) {
    return FromCalendar({year, month, day, hour, minute, second});
}

TEST(PropertyTexts, RunningTimeShowsHoursOfTheLastDayRoundedToTheSecond) {
    const FileTicks created = At(2026, 12, 23, 10, 15, 0) + 2'500'000; // .25 s
    const struct {
        FileTicks sinceCreation;
        const char* text;
    } cases[] = {
        {26 * kHour, "2h 0m 0s"},
        {kHour + 61 * kTicksPerSecond + 4'999'999, "1h 1m 1s"},
        {kHour + 61 * kTicksPerSecond + 5'000'000, "1h 1m 2s"},
        {24 * kHour - kTicksPerSecond / 2, "0h 0m 0s"}, // rounds up to a whole day
        {23 * kHour + 59 * kTicksPerMinute + 59 * kTicksPerSecond, "23h 59m 59s"},
        {0, "0h 0m 0s"},
        {-kTicksPerSecond, "0h 0m 0s"}, // the whole-second clock lags the creation
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunningTimeText(created + c.sinceCreation, created), c.text) << c.sinceCreation;
}

TEST(PropertyTexts, CreationShowsTheTimeOfDayOnly) {
    EXPECT_EQ(TimeOfDayText(At(2026, 12, 24, 13, 5, 9)), "13:05:09");
    EXPECT_EQ(TimeOfDayText(At(2026, 12, 24, 13, 5, 9) + 5'000'000), "13:05:10");
    EXPECT_EQ(TimeOfDayText(At(2026, 12, 24, 23, 59, 59) + 6'000'000), "00:00:00");
    EXPECT_EQ(TimeOfDayText(At(1999, 1, 1, 0, 0, 0)), "00:00:00");
}

TEST(PropertyTexts, KernelAndUserTimesDropFractionsAndDays) {
    const struct {
        FileTicks duration;
        const char* text;
    } cases[] = {
        {90 * kTicksPerMinute, "1h 30m 0s"},
        {kTicksPerSecond - 1, "0h 0m 0s"},
        {25 * kHour + 61 * kTicksPerSecond + 9'999'999, "1h 1m 1s"},
        {0, "0h 0m 0s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.duration), c.text) << c.duration;
}

TEST(PropertyTexts, PriorityNames) {
    const struct {
        uint32_t priorityClass;
        const char* text;
    } cases[] = {
        {0x20, "Normal"}, {0x40, "Low"},   {0x80, "High"}, {0x100, "Real-Time"},
        {0x4000, "N/A"},  {0x8000, "N/A"}, {0, "N/A"},     {0x60, "N/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriorityText(c.priorityClass), c.text) << std::hex << c.priorityClass;
}

TEST(PropertyTexts, ProductVersionTakesTheFourSixteenBitParts) {
    EXPECT_EQ(ProductVersionText(0x00040007, 0x04B30009), "4.7 Build 1203 Rev 9");
    EXPECT_EQ(ProductVersionText(0xFFFF0000, 0x0000FFFF), "65535.0 Build 0 Rev 65535");
}

TEST(PropertyTexts, MemoryCountersInWholeKilobytes) {
    EXPECT_EQ(KilobytesText(1023), "0 Kb");
    EXPECT_EQ(KilobytesText(5 * 1024 + 1023), "5 Kb");
    EXPECT_EQ(KilobytesText(0xFFFFFFFF), "4194303 Kb");
    EXPECT_EQ(PageFaultsText(12), "12 ");
    EXPECT_EQ(PageFaultsText(0xFFFFFFFF), "4294967295 ");
}

TEST(PropertyTexts, FileSizeIsItsLowHalfSigned) {
    constexpr uint64_t kGiB = 1ull << 30;
    const struct {
        uint64_t size;
        const char* text;
    } cases[] = {
        {5 * kGiB, "1073741824 bytes"},
        {7 * kGiB, "-1073741824 bytes"},
        {3 * kGiB, "-1073741824 bytes"},
        {0x7FFFFFFF, "2147483647 bytes"},
        {0, "0 bytes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.size), c.text) << c.size;
}

TEST(PropertyTexts, FileTimesShowDayMonthYear) {
    EXPECT_EQ(FileTimeText(At(2021, 7, 5, 9, 3, 4) + 9'999'999), "05/07/2021 09:03:04");
    EXPECT_EQ(FileTimeText(At(2000, 2, 29, 23, 59, 59)), "29/02/2000 23:59:59");
}

} // namespace
