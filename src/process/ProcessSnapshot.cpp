#include "process/ProcessSnapshot.h"

#include "platform/AnsiText.h"
#include "platform/Handle.h"
#include "platform/SystemError.h"
#include "process/DebugPrivilege.h"
#include "process/NativeProcessRecords.h"
#include "process/ProcessKiller.h"

#include <psapi.h>

#include <memory>

namespace {

using QueryFn = LONG(WINAPI*)(ULONG infoClass, void* buffer, ULONG length, ULONG* returned);
constexpr ULONG kProcessInformation = 5;

std::u16string DriveCTarget() {
    wchar_t target[MAX_PATH] = {};
    if (!QueryDosDeviceW(L"C:", target, MAX_PATH))
        return {};
    return reinterpret_cast<const char16_t*>(target);
}

// False when the path could not be read (the entry then shows why).
bool ReadImagePath(ProcessEntry& entry, const std::u16string& driveCTarget,
                   std::u16string& buffer) {
    const DWORD pid = entry.processId;
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
    if (!process) {
        bool privilegeUsed = false;
        process.Reset(OpenProcessWithDebugPrivilege(kKillAccess, pid, privilegeUsed));
    }
    if (const auto path = ImageFileName(process.Get(), buffer); !path.empty()) {
        SetImagePath(entry, path, driveCTarget);
        return true;
    }
    SetImagePathError(entry, FromAnsi(SystemErrorText(GetLastError())));
    return false;
}

} // namespace

std::u16string_view ImageFileName(HANDLE process, std::u16string& buffer) {
    // Room for the longest path the system knows.
    buffer.resize(32768);
    const DWORD length = GetProcessImageFileNameW(
        process, reinterpret_cast<wchar_t*>(buffer.data()), static_cast<DWORD>(buffer.size()));
    return std::u16string_view(buffer.data(), length);
}

bool ProcessLister::Query(const void* queryFunction) {
    const auto query = reinterpret_cast<QueryFn>(queryFunction);
    std::optional<QueryBufferSize> size =
        stated_ ? QueryBufferSize{stated_, stated_} : kFirstQuerySize;
    while (size) {
        if (size->stated != stated_ || !buffer_) {
            buffer_.reset(new (std::nothrow) uint8_t[size->allocated]);
            if (!buffer_)
                break;
            stated_ = size->stated;
        }
        ULONG needed = 0;
        const LONG status = query(kProcessInformation, buffer_.get(), stated_, &needed);
        if (static_cast<uint32_t>(status) != kStatusInfoLengthMismatch)
            return status >= 0;
        size = needed > stated_ ? QuerySizeFor(needed) : NextQuerySize(*size);
    }
    buffer_.reset();
    stated_ = 0;
    return false;
}

SnapshotResult ProcessLister::Take() {
    SnapshotResult result;
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (!ntdll) {
        result.error = "Unable to get Module Handle for Ntdll.dll !!! End of Job ...";
        return result;
    }
    const auto query =
        reinterpret_cast<const void*>(GetProcAddress(ntdll, "ZwQuerySystemInformation"));
    if (!query || !Query(query)) {
        result.error = "Unable to Get System Information !!! End of Job ...";
        return result;
    }

    const auto records =
        ParseProcessRecords(buffer_.get(), stated_, reinterpret_cast<uintptr_t>(buffer_.get()));
    result.entries.reserve(records.size());
    const std::u16string driveCTarget = DriveCTarget();
    std::map<Identity, Image> images;
    for (const NativeProcessRecord& record : records) {
        ProcessEntry entry = EntryFromRecord(record);
        if (!IsSystemProcessId(record.processId)) {
            const Identity identity{record.processId, record.creationTime};
            if (const auto known = images_.find(identity);
                record.creationTime != 0 && known != images_.end()) {
                entry.path = known->second.path;
                entry.icon = known->second.icon;
                images.insert(*known);
            } else if (ReadImagePath(entry, driveCTarget, pathBuffer_)) {
                // A path that could not be read is asked for again next time.
                images.emplace(identity, Image{entry.path, entry.icon});
            }
        }
        result.entries.push_back(std::move(entry));
    }
    images_ = std::move(images);
    return result;
}

SnapshotResult TakeProcessSnapshot() {
    ProcessLister lister;
    return lister.Take();
}
