#pragma once
// Which services a service host carries, found by the task-list utility that
// the program carries as a resource: written beside the program, started
// hidden through the command interpreter with its output redirected into
// "svc_<id>.csv", and that file polled once a second by the warning's timer.

#include "platform/ModuleDirectory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LineFile;

// Writes resource id of the given type from the program's module to path,
// replacing the file. The message for the user when it fails, naming description.
std::optional<std::string> ExtractResourceFile(const std::string& path, int id, const char* type,
                                               const std::string& description);

class ServiceLookup {
  public:
    static constexpr int kMaxReads = 5;
    static constexpr unsigned kTimerId = 60;
    static constexpr unsigned kTimerPeriodMs = 1000;

    // directory: drive and directory, ending in a backslash, for the utility and its output.
    explicit ServiceLookup(int32_t processId, std::string directory = ProgramDirectory());

    // Writes the utility and starts it. The message for the user when that
    // fails, and there will be no listing; nothing when it runs: Tick once a second.
    std::optional<std::string> Start();

    enum class Progress { Waiting, Done, GaveUp };
    struct Step {
        Progress progress;
        std::optional<std::string> message; // for the user: what went wrong at this tick
    };
    // One tick of the timer: the next read of the output file, or once five
    // reads have found nothing, the give-up. Waiting asks for one more tick
    // (with a message when the file could not be opened); Done means the utility
    // has answered (ServiceCount tells whether it listed the process); GaveUp
    // ends the polling without services, with its message.
    Step Tick();

    const std::string& CsvPath() const { return csvPath_; }
    int Attempts() const { return attempts_; }
    // -1 until a line of the process has been read.
    int ServiceCount() const { return serviceCount_; }
    const std::vector<std::string>& ServiceNames() const { return serviceNames_; }
    // The lines for the warning's explanation: each service with its look-up address.
    std::string ServiceLinesText() const;

  private:
    // Takes the services from the utility's output; false while it holds no line yet.
    bool ReadListing(LineFile& file);

    int32_t processId_;
    std::string directory_;
    std::string csvPath_;
    int attempts_ = 0;
    int serviceCount_ = -1;
    std::vector<std::string> serviceNames_;
};
