#pragma once
// Asks the shell for the icons of image files on a worker thread of its own,
// so the user-interface thread never waits for it. The worker only calls the
// shell; the answers wait here until the user-interface thread takes them.

#include "platform/Handle.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ShellIconFetcher {
  public:
    // message is posted to window whenever answers come to wait where none were.
    ShellIconFetcher(HWND window, UINT message);
    ~ShellIconFetcher(); // stops

    ShellIconFetcher(const ShellIconFetcher&) = delete;
    ShellIconFetcher& operator=(const ShellIconFetcher&) = delete;

    void Request(const std::u16string& path);

    struct Answer {
        std::u16string path;
        UniqueIcon icon; // none when the shell has no icon for the file
    };
    std::vector<Answer> TakeAnswers();
    // Requests not yet answered or taken.
    int Pending() const;

    // Waits for the worker to end and drops what it has not asked yet and the
    // answers nobody took. Once stopped, stays so.
    void Stop();

  private:
    void Work();

    HWND window_;
    UINT message_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::u16string> requests_;
    std::vector<Answer> answers_;
    int asking_ = 0; // the worker holds a request
    bool stopping_ = false;
    std::thread worker_;
};
