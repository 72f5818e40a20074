#pragma once
// One kill at a time in the main window: a kill's questions run message loops,
// and neither a second kill nor a scan pass may start inside it.

#include <functional>

class KillGuard {
  public:
    bool Busy() const { return busy_; }
    // Runs the kill under the wait cursor, unless one runs already. The window
    // could not answer during the wait: clicks and keys given it then (on the
    // rows just killed, or on Kill again) are dropped, not carried out afterwards.
    void Run(const std::function<void()>& kill);

  private:
    bool busy_ = false;
};
