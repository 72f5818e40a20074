#pragma once
// The texts of the process properties: versions, times, priority, memory and
// file size, as the dialog shows them.

#include "properties/CalendarTime.h"

#include <cstdint>
#include <string>

constexpr const char* kUnknownVersion = "Unknown Version";

// From the fixed version information's two 32-bit halves of the product version.
std::string ProductVersionText(uint32_t mostSignificant, uint32_t leastSignificant);

// The time of day of a local time, rounded to the nearest second; no date.
std::string TimeOfDayText(FileTicks localTime);
// The time since a process began, as hours (0 to 23), minutes and seconds
// rounded to the nearest second; whole days are not shown.
std::string RunningTimeText(FileTicks localNow, FileTicks localCreation);
// A time spent running, read as a date's hours, minutes and seconds: fractions
// of a second and whole days are not shown.
std::string DurationText(FileTicks duration);

// The name of a priority class; "N/A" for any other class, 0 included.
std::string PriorityText(uint32_t priorityClass);

std::string PageFaultsText(uint32_t count);
// A counter of bytes in whole kilobytes.
std::string KilobytesText(uint32_t bytes);

// A local file time as day/month/year and time of day.
std::string FileTimeText(FileTicks localTime);
// The low 32 bits of the size, read as a signed number.
std::string FileSizeText(uint64_t size);
