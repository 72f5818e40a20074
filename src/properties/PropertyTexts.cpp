#include "properties/PropertyTexts.h"

#include <cstdio>

namespace {

std::string HoursMinutesSeconds(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%uh %um %us", static_cast<unsigned>(seconds / 3600 % 24),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    return text;
}

int64_t RoundedSeconds(FileTicks ticks) {
    return (ticks + kTicksPerSecond / 2) / kTicksPerSecond;
}

} // namespace

std::string ProductVersionText(uint32_t mostSignificant, uint32_t leastSignificant) {
    char text[64];
    std::snprintf(text, sizeof text, "%u.%u Build %u Rev %u", mostSignificant >> 16,
                  mostSignificant & 0xFFFF, leastSignificant >> 16, leastSignificant & 0xFFFF);
    return text;
}

std::string TimeOfDayText(FileTicks localTime) {
    const int64_t second = RoundedSeconds(localTime) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return text;
}

std::string RunningTimeText(FileTicks localNow, FileTicks localCreation) {
    // A creation a fraction of a second after the whole-second clock reads as no time at all.
    const FileTicks span = localNow > localCreation ? localNow - localCreation : 0;
    return HoursMinutesSeconds(RoundedSeconds(span));
}

std::string DurationText(FileTicks duration) {
    return HoursMinutesSeconds(duration > 0 ? duration / kTicksPerSecond : 0);
}

std::string PriorityText(uint32_t priorityClass) {
    switch (priorityClass) {
    case 0x20:
        return "Normal";
    case 0x40:
        return "Low";
    case 0x80:
        return "High";
    case 0x100:
        return "Real-Time";
    default:
        return "N/A";
    }
}

std::string PageFaultsText(uint32_t count) {
    return std::to_string(count) + " ";
}

std::string KilobytesText(uint32_t bytes) {
    return std::to_string(bytes / 1024) + " Kb";
}

std::string FileTimeText(FileTicks localTime) {
    const CalendarTime t = ToCalendar(localTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year,
                  t.hour, t.minute, t.second);
    return text;
}

std::string FileSizeText(uint64_t size) {
    return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(size))) + " bytes";
}
