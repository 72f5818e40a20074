#pragma once
// The version file on the maker's web site: one line "major|minor|third|link",
// and how its version compares with ours and is shown.

#include <cstdint>
#include <string>
#include <string_view>

// As a version resource holds it: major and minor in the most significant part,
// the third number in the high half of the least significant one.
struct FileVersion {
    uint32_t ms = 0;
    uint32_t ls = 0;
    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

struct VersionFile {
    FileVersion latest;
    // The download page: the fourth field without its line break, and only when it is
    // a web address; otherwise empty.
    std::string link;
};

// text: the bytes read, at most kVersionFileBytes of them. Each number is read as
// the C runtime reads one and keeps its low 16 bits; a missing field is empty.
VersionFile ParseVersionFile(std::string_view text);

inline constexpr size_t kVersionFileBytes = 512;

enum class UpdateResult : int32_t {
    NoAnswer = 0, // not checked, the check failed or timed out
    Newer = 1,
    Latest = 2,
};

// Newer when major and minor are greater, or else when the third number is: the
// second comparison is made also when major and minor are smaller.
UpdateResult CompareVersions(FileVersion local, FileVersion latest);

// The update dialog's verdict. No answer, or an answer without a version, is "Unknown";
// only an answer naming a newer version offers one.
const char* VerdictText(UpdateResult result, FileVersion latest);

// "3.0", or "3.1b" when the third number is 2: a letter from 0x60 plus its low 8 bits.
std::string FormatVersion(FileVersion version);
