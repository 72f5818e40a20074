#pragma once
// Asks the maker's web site for the version file and keeps the answer for the
// run. The download (its open and its one read) runs on a worker thread, so
// that a server that never answers, or stalls after its headers, is given up
// after ten seconds; the rest runs on the caller's (the user-interface) thread.

#include "platform/AppMessageBox.h"
#include "platform/Win32.h"
#include "update/UpdateSettings.h"
#include "update/VersionFile.h"

#include <optional>
#include <string>

class UpdateCheck {
  public:
    static constexpr DWORD kOpenLimitMs = 10'000;
    // After the limit the session is closed, which should cut the download short; the
    // worker is given this much longer to notice, then left to end on its own.
    static constexpr DWORD kCloseGraceMs = 500;

    using ConnectionProbe = bool (*)();
    static bool SystemConnected(); // InternetGetConnectedState

    explicit UpdateCheck(UpdateSettings& settings, ConnectionProbe connected = SystemConnected);
    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    // One check against the address in string resource urlStringId. force: asked for by
    // the user, so neither the switch nor the 28 days hold it back. The message for the
    // user when the system refused what the check needs; nothing otherwise, answer or not.
    std::optional<AppMessage> Check(UINT urlStringId, bool force);
    bool Connected() const { return connected_(); }

    UpdateResult Result() const { return result_; }
    FileVersion LocalVersion() const { return local_; }
    FileVersion LatestVersion() const { return latest_; }
    // A web address, or empty when the file named none.
    const std::string& UpdateLink() const { return link_; }
    UpdateSettings& Settings() { return settings_; }

  private:
    UpdateSettings& settings_;
    ConnectionProbe connected_;
    UpdateResult result_ = UpdateResult::NoAnswer;
    FileVersion local_;
    FileVersion latest_;
    std::string link_;
};
