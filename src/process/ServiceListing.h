#pragma once
// Reading the services of one service host out of the task-list utility's
// comma-separated output ("svchost.exe","1234","RpcSs,TermService").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMaxListedServices = 50;

// What LineFile keeps of a line: the non-graphic characters (blanks, tabs,
// line breaks) go from its end, but never its first character.
std::string TrimLineEnd(std::string_view line);

// The lines LineFile yields read after read from a file's text in text mode:
// a read stops after a line feed or once its 2,048-byte buffer is full.
std::vector<std::string> LineFileLines(std::string_view text);

struct ServiceListingRead {
    bool anyLine = false;  // a non-empty line was there: the utility has written, stop polling
    bool hostLine = false; // a line of the process was found and split
    std::vector<std::string> services; // in the order of the listing, at most 50
};

// A later line of the same process replaces what an earlier one gave.
ServiceListingRead ParseServiceListing(const std::vector<std::string>& lines, int32_t pid);

// Killing a host that carries one of these takes Windows down; exact case only.
bool HasEssentialService(const std::vector<std::string>& services);
