#pragma once
// The text of the event log's lines, as they reach the disk.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// The text of the " Event Logger Start at " entry; it is written bare, so the
// file shows it followed by an empty line, and preceded by one when the file
// already existed.
std::string StartLine(const std::string& title, const std::string& startTime, bool fileExisted);

// One entry with its line end, CRLF throughout; stamp is the formatted time,
// or empty for a bare entry.
std::string EntryLine(const std::string& stamp, const std::string& text);

// "06-Dec-2026 16:21:17": English month abbreviations whatever the locale.
std::string TimeStampText(const std::tm& local);

// The file is text with CRLF line ends: every lone LF becomes CRLF, and a CR
// already standing before an LF (as in the system's messages) is not doubled.
std::string WithCrLf(const std::string& text);

// What the user is told when entries could not be written to the log at path.
std::string LogLossMessage(const std::string& path, const std::string& reason);

// The viewer shows at most the last this many bytes of the log (some 2,000 entries): an
// edit control lays out a text at about a second per megabyte, and the newest entries
// are the ones looked for.
inline constexpr uint32_t kLogViewLimit = 128u << 10;

// Where the part of a log of size bytes that the viewer shows begins.
inline uint64_t LogViewStart(uint64_t size) {
    return size > kLogViewLimit ? size - kLogViewLimit : 0;
}

// The viewer's text: the whole log, or for a longer one a line that says so followed by its
// last part (tail, read from LogViewStart) from the first whole line on.
std::string LogViewText(std::string_view tail, uint64_t size);
