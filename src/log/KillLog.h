#pragma once
// Where a kill writes its steps; every entry is time-stamped.

#include <string>

class KillLog {
  public:
    virtual ~KillLog() = default;
    virtual void Entry(const std::string& text) = 0;
    // A batch has ended: the moment to tell of entries that could not be written,
    // since no kill waits on the telling any more.
    virtual void ReportLoss() {}
};
