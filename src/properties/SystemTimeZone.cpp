#include "properties/SystemTimeZone.h"

namespace {

ZoneChange ChangeOf(const SYSTEMTIME& date) {
    return {date.wYear, date.wMonth,  date.wDayOfWeek, date.wDay,
            date.wHour, date.wMinute, date.wSecond};
}

} // namespace

TimeZoneRule ZoneRuleOf(const TIME_ZONE_INFORMATION& zone) {
    TimeZoneRule rule;
    rule.bias = zone.Bias;
    rule.standardDate = ChangeOf(zone.StandardDate);
    rule.standardBias = zone.StandardBias;
    rule.daylightDate = ChangeOf(zone.DaylightDate);
    rule.daylightBias = zone.DaylightBias;
    return rule;
}

TimeZoneRule CurrentZoneRule() {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID)
        return {};
    return ZoneRuleOf(zone);
}
