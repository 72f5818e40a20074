#pragma once
// The program's log: a text file beside the executable, opened, appended to
// and closed again for every entry so nothing is held open and every entry is
// on disk when Write returns.

#include "platform/Win32.h"

#include "log/KillLog.h"

#include <string>

class EventLog : public KillLog {
  public:
    // Writes the start line; a missing file is created first.
    void Open(const std::string& fileName, bool timeStamps, const std::string& title);
    // Appends one line, time-stamped when both the log and stamp ask for it.
    // An entry that cannot be written is dropped, and the loss kept for ReportLoss.
    void Write(const std::string& text, bool stamp);
    // Empties the file (creating it when missing).
    void Reset();
    // Whether the file is there.
    bool Exists() const;

    void Entry(const std::string& text) override { Write(text, true); }
    // Tells the user, once a run, that entries were lost, naming the file and the cause.
    void ReportLoss() override;

    const std::string& LogPath() const { return logPath_; }

  private:
    std::string logPath_;
    bool timeStamps_ = false;
    DWORD lossError_ = ERROR_SUCCESS; // why the first lost entry was lost
    bool lossReported_ = false;
};
