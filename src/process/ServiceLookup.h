#pragma once
// Which services a service host carries, found by the task-list utility that
// the program carries as a resource: written beside the program, started
// hidden through the command interpreter with its output redirected into
// "svc_<id>.csv", and that file polled once a second by the warning's timer.

#include "platform/ModuleDirectory.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes resource id of the given type from the program's module to path,
// replacing the file. On failure the user is told, naming description.
bool ExtractResourceFile(const std::string& path, int id, const char* type,
                         const std::string& description);

class ServiceLookup {
  public:
    static constexpr int kMaxReads = 5;
    static constexpr unsigned kTimerId = 60;
    static constexpr unsigned kTimerPeriodMs = 1000;

    // directory: drive and directory, ending in a backslash, for the utility and its output.
    explicit ServiceLookup(int32_t processId, std::string directory = ProgramDirectory());

    // Writes the utility and starts it. On false the user has been told and
    // there will be no listing; on true, Tick once a second.
    bool Start();

    enum class Progress { Waiting, Done, GaveUp };
    // One tick of the timer: the next read of the output file, or once five
    // reads have found nothing, the give-up message. Waiting asks for one more
    // tick; Done means the utility has answered (ServiceCount tells whether it
    // listed the process); GaveUp ends the polling without services. Kill the
    // timer before calling: a tick may show message boxes, whose message loop
    // would deliver the next tick.
    Progress Tick();

    const std::string& CsvPath() const { return csvPath_; }
    int Attempts() const { return attempts_; }
    // -1 until a line of the process has been read.
    int ServiceCount() const { return serviceCount_; }
    const std::vector<std::string>& ServiceNames() const { return serviceNames_; }
    // The lines for the warning's explanation: each service with its look-up address.
    std::string ServiceLinesText() const;

  private:
    bool Read();

    int32_t processId_;
    std::string directory_;
    std::string csvPath_;
    int attempts_ = 0;
    int serviceCount_ = -1;
    std::vector<std::string> serviceNames_;
};
