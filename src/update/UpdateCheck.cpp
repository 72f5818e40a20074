#include "update/UpdateCheck.h"

#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "platform/VersionResource.h"
#include "platform/WaitCursor.h"
#include "update/UpdateSchedule.h"

#include <wininet.h>

#include <ctime>
#include <memory>
#include <optional>

namespace {

// No redirect is followed: its target is a source nobody vouched for, and the
// redirect itself is no version file.
constexpr DWORD kOpenFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                             INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_AUTO_REDIRECT;

struct InternetTraits {
    static HINTERNET Invalid() { return nullptr; }
    static void Close(HINTERNET h) { ::InternetCloseHandle(h); }
};
using UniqueInternet = ScopedHandle<HINTERNET, InternetTraits>;

// What the worker hands over. The worker fetches the whole answer (the open
// and the one read), so the time limit covers a server that stalls after its
// headers as well as one that never answers; a check that gave up leaves the
// worker to end on its own.
struct FetchRequest {
    HINTERNET session = nullptr;
    std::string url;
    std::string reply;   // at most kVersionFileBytes; empty unless the answer was 200
    bool opened = false; // the server answered; reply is what the one read gave
};

bool AnsweredOk(HINTERNET file) {
    DWORD status = 0;
    DWORD length = sizeof status;
    return HttpQueryInfoA(file, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &length,
                          nullptr) &&
           status == HTTP_STATUS_OK;
}

DWORD WINAPI FetchVersionFile(void* parameter) {
    // The worker's own share: the request outlives a check that gave up on it.
    const std::unique_ptr<std::shared_ptr<FetchRequest>> share(
        static_cast<std::shared_ptr<FetchRequest>*>(parameter));
    FetchRequest& request = **share;
    const UniqueInternet file(InternetOpenUrlA(request.session, request.url.c_str(), nullptr,
                                               static_cast<DWORD>(-1), kOpenFlags, 0));
    if (!file)
        return 1;
    request.opened = true;
    // An error page or a redirect may read like a version file: only a 200 is one.
    if (!AnsweredOk(file.Get()))
        return 0;
    char buffer[kVersionFileBytes] = {};
    DWORD read = 0;
    if (InternetReadFile(file.Get(), buffer, kVersionFileBytes, &read))
        request.reply.assign(buffer, read);
    return 0;
}

std::optional<FileVersion> OwnFileVersion() {
    uint32_t most = 0;
    uint32_t least = 0;
    if (!VersionResource(ModuleFileName()).FileVersion(most, least))
        return std::nullopt;
    return FileVersion{most, least};
}

std::string LoadResourceString(UINT id) {
    char text[1024] = {};
    LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    return text;
}

} // namespace

bool UpdateCheck::SystemConnected() {
    DWORD flags = 0;
    return InternetGetConnectedState(&flags, 0) != FALSE;
}

UpdateCheck::UpdateCheck(UpdateSettings& settings, ConnectionProbe connected)
    : settings_(settings), connected_(connected) {
}

std::optional<AppMessage> UpdateCheck::Check(UINT urlStringId, bool force) {
    const std::string url = LoadResourceString(urlStringId);
    // Every check starts from no answer, so a failed one never shows an earlier answer.
    result_ = UpdateResult::NoAnswer;
    latest_ = {};
    link_.clear();

    const StoredUpdateValues stored{settings_.Read(UpdateValue::NoUpdateCheck),
                                    settings_.Read(UpdateValue::CurrentVersion),
                                    settings_.Read(UpdateValue::LastCheckTime)};
    const std::time_t checkTime = std::time(nullptr);
    const UpdatePlan plan = PlanUpdateCheck(stored, force, checkTime);
    if (plan.resetSwitch) {
        settings_.Write(UpdateValue::NoUpdateCheck, 0);
        settings_.Write(UpdateValue::CurrentVersion, kCurrentVersionValue);
    }
    if (!plan.run)
        return std::nullopt;
    const std::optional<FileVersion> own = OwnFileVersion();
    if (!own)
        return std::nullopt;

    WaitCursor wait;
    UniqueInternet session(
        InternetOpenA("Quellwarden", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session)
        return AppMessage{"Internal error in UpdateCheck::Check !!! Contact Velmor"};
    auto request = std::make_shared<FetchRequest>();
    request->session = session.Get();
    request->url = url;
    auto* workerShare = new std::shared_ptr<FetchRequest>(request);
    UniqueHandle worker(CreateThread(nullptr, 0, FetchVersionFile, workerShare, 0, nullptr));
    if (!worker) {
        delete workerShare;
        return std::nullopt;
    }

    if (WaitForSingleObject(worker.Get(), kOpenLimitMs) == WAIT_TIMEOUT) {
        // Closing the session cuts the worker's calls short where the system can;
        // where it cannot, the worker ends on its own later: never wait for it
        // without limit.
        session.Reset();
        WaitForSingleObject(worker.Get(), kCloseGraceMs);
        local_ = *own;
        return std::nullopt;
    }
    DWORD exitCode = 0;
    if (!GetExitCodeThread(worker.Get(), &exitCode))
        return AppMessage{"Internal error in UpdateCheck::GetExitCodeThread !!! Contact Velmor"};
    if (exitCode != 0 || !request->opened)
        return std::nullopt;

    if (!request->reply.empty()) {
        const VersionFile answer = ParseVersionFile(request->reply);
        local_ = *own;
        latest_ = answer.latest;
        link_ = answer.link;
        result_ = CompareVersions(local_, latest_);
    }
    settings_.Write(UpdateValue::LastCheckTime, static_cast<uint32_t>(checkTime));
    return std::nullopt;
}
