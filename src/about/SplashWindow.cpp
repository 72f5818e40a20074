#include "about/SplashWindow.h"

#include "platform/AppMessageBox.h"
#include "platform/PictureFit.h"
#include "platform/WindowRect.h"
#include "res/ProductInfo.h"
#include "res/ResourceIds.h"

#include <utility>

namespace {
constexpr int kPictureArea = 1020;
constexpr int kTitleLine = 1024;
constexpr int kSplashPicture = 140;
constexpr std::time_t kMinimumSeconds = 3;
constexpr std::time_t kMaximumSeconds = 6;
} // namespace

BOOL SplashWindow::OnInitDialog() {
    SetDlgItemTextA(Handle(), kTitleLine, AppTitle);
    pictureRect_ = RectInParent(Item(kPictureArea), Handle());
    picture_.Load(kSplashPicture, "IDR_IMG", kPictureFit);
    startTime_ = std::time(nullptr);
    // Without ticks the splash stays until it is clicked.
    if (SetTimer(Handle(), kTimerId, 1000, nullptr) != kTimerId)
        minimumReached_ = true;
    return TRUE;
}

void SplashWindow::OnTick() {
    // Once, at the first tick; it holds the tick for up to the check's limit.
    if (check_) {
        if (const auto failure = std::exchange(check_, nullptr)->Check(IDS_VERSION_FILE_URL, false))
            AppMessageBox(*failure);
    }
    const std::time_t elapsed = std::time(nullptr) - startTime_;
    if (elapsed >= kMinimumSeconds)
        minimumReached_ = true;
    if (elapsed >= kMaximumSeconds)
        maximumReached_ = true;
    if (minimumReached_ && maximumReached_) {
        KillTimer(Handle(), kTimerId);
        Close();
    }
}

void SplashWindow::Close() {
    state_ = 0;
    End(0);
}

bool SplashWindow::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimerId)
            OnTick();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        Close();
        result = 0;
        return true;
    case WM_ERASEBKGND: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        RECT client;
        GetClientRect(Handle(), &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
        if (picture_.IsLoaded())
            picture_.Draw(dc, pictureRect_);
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}
