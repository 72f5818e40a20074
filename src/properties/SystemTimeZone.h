#pragma once
// The system's times and time zone in the terms of the property texts.

#include "platform/Win32.h"
#include "properties/TimeZoneRule.h"

inline FileTicks TicksOf(const FILETIME& time) {
    return static_cast<FileTicks>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime);
}

TimeZoneRule ZoneRuleOf(const TIME_ZONE_INFORMATION& zone);
// The zone the system is set to.
TimeZoneRule CurrentZoneRule();
