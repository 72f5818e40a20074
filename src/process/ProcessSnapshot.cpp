#include "process/ProcessSnapshot.h"

#include "platform/AnsiText.h"
#include "platform/Handle.h"
#include "platform/SystemError.h"
#include "process/DebugPrivilege.h"
#include "process/NativeProcessRecords.h"
#include "process/ProcessComponent.h"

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

void ReadImagePath(ProcessEntry& entry, const std::u16string& driveCTarget,
                   std::u16string& buffer) {
    const DWORD pid = entry.processId;
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
    if (!process) {
        bool privilegeUsed = false;
        process.Reset(OpenProcessWithDebugPrivilege(kKillAccess, pid, privilegeUsed));
    }
    if (const auto path = ImageFileName(process.Get(), buffer); !path.empty())
        SetImagePath(entry, path, driveCTarget);
    else
        SetImagePathError(entry, FromAnsi(SystemErrorText(GetLastError())));
}

} // namespace

std::u16string_view ImageFileName(HANDLE process, std::u16string& buffer) {
    // Room for the longest path the system knows.
    buffer.resize(32768);
    const DWORD length = GetProcessImageFileNameW(
        process, reinterpret_cast<wchar_t*>(buffer.data()), static_cast<DWORD>(buffer.size()));
    return std::u16string_view(buffer.data(), length);
}

SnapshotResult TakeProcessSnapshot() {
    SnapshotResult result;
    const std::u16string driveCTarget = DriveCTarget();

    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (!ntdll) {
        result.error = "Unable to get Module Handle for Ntdll.dll !!! End of Job ...";
        return result;
    }
    const auto query = reinterpret_cast<QueryFn>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "ZwQuerySystemInformation")));
    if (!query) {
        result.error = "Unable to Get System Information !!! End of Job ...";
        return result;
    }

    std::optional<QueryBufferSize> size = kFirstQuerySize;
    std::unique_ptr<uint8_t[]> buffer;
    LONG status = 0;
    while (size) {
        buffer.reset(new (std::nothrow) uint8_t[size->allocated]);
        if (!buffer)
            break;
        status = query(kProcessInformation, buffer.get(), size->stated, nullptr);
        if (static_cast<uint32_t>(status) != kStatusInfoLengthMismatch)
            break;
        size = NextQuerySize(*size);
    }
    if (!size || !buffer || status < 0) {
        result.error = "Unable to Get System Information !!! End of Job ...";
        return result;
    }

    const auto records =
        ParseProcessRecords(buffer.get(), size->stated, reinterpret_cast<uintptr_t>(buffer.get()));
    result.entries.reserve(records.size());
    std::u16string pathBuffer;
    for (const NativeProcessRecord& record : records) {
        ProcessEntry entry = EntryFromRecord(record);
        if (!IsSystemProcessId(record.processId))
            ReadImagePath(entry, driveCTarget, pathBuffer);
        result.entries.push_back(std::move(entry));
    }
    return result;
}
