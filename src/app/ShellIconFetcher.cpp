#include "app/ShellIconFetcher.h"

#include "platform/AnsiText.h"
#include "platform/ComApartment.h"

#include <shellapi.h>

#include <utility>

namespace {

UniqueIcon ShellIcon(const std::u16string& path) {
    SHFILEINFOW info{};
    // The handle means nothing when the call fails: it may hold garbage then.
    if (SHGetFileInfoW(AsWide(path), 0, &info, sizeof info, SHGFI_ICON) && info.hIcon)
        return UniqueIcon(info.hIcon);
    return {};
}

} // namespace

ShellIconFetcher::ShellIconFetcher(HWND window, UINT message)
    : window_(window), message_(message), worker_([this] { Work(); }) {
}

ShellIconFetcher::~ShellIconFetcher() {
    Stop();
}

void ShellIconFetcher::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        requests_.clear();
    }
    wake_.notify_one();
    if (worker_.joinable())
        worker_.join();
    // What nobody took goes now, icons and all.
    answers_.clear();
}

void ShellIconFetcher::Request(const std::u16string& path) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        requests_.push_back(path);
    }
    wake_.notify_one();
}

std::vector<ShellIconFetcher::Answer> ShellIconFetcher::TakeAnswers() {
    std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

int ShellIconFetcher::Pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size() + answers_.size()) + asking_;
}

void ShellIconFetcher::Work() {
    const ComApartment apartment; // the shell wants a single-threaded apartment
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_)
            return;
        std::u16string path = std::move(requests_.front());
        requests_.pop_front();
        asking_ = 1;
        lock.unlock();
        UniqueIcon icon = ShellIcon(path);
        lock.lock();
        asking_ = 0;
        answers_.push_back({std::move(path), std::move(icon)});
        // One message for a run of answers; when the window has gone the
        // post fails and the icons stay here until the fetcher goes.
        if (answers_.size() == 1)
            PostMessageA(window_, message_, 0, 0);
    }
}
