#include "process/ProcessSnapshot.h"

#include "platform/Handle.h"
#include "platform/SystemError.h"
#include "process/DebugPrivilege.h"
#include "process/NativeProcessRecords.h"
#include "process/ProcessComponent.h"

#include <psapi.h>

#include <cstdio>
#include <memory>

namespace {

using QueryFn = LONG(WINAPI*)(ULONG infoClass, void* buffer, ULONG length, ULONG* returned);
constexpr ULONG kProcessInformation = 5;

std::string DriveCTarget() {
    char target[MAX_PATH] = {};
    return QueryDosDeviceA("C:", target, MAX_PATH) ? std::string(target) : std::string();
}

// The C runtime's narrowing, as "%.*ls" does it.
std::string Narrow(const std::u16string& name) {
    char text[256] = {};
    std::snprintf(text, sizeof text, "%.*ls", static_cast<int>(name.size()),
                  reinterpret_cast<const wchar_t*>(name.c_str()));
    return text;
}

void ReadImagePath(ProcessEntry& entry, const std::string& driveCTarget) {
    const DWORD pid = entry.processId;
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid));
    if (!process) {
        bool privilegeUsed = false;
        process.Reset(OpenProcessWithDebugPrivilege(kKillAccess, pid, privilegeUsed));
    }
    char path[MAX_PATH] = {};
    if (GetProcessImageFileNameA(process.Get(), path, MAX_PATH))
        SetImagePath(entry, path, driveCTarget);
    else
        SetImagePathError(entry, SystemErrorText(GetLastError()));
}

} // namespace

SnapshotResult TakeProcessSnapshot() {
    SnapshotResult result;
    const std::string driveCTarget = DriveCTarget();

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
    for (const NativeProcessRecord& record : records) {
        ProcessEntry entry = EntryFromRecord(record, Narrow(record.imageName));
        if (!IsSystemProcessId(record.processId))
            ReadImagePath(entry, driveCTarget);
        result.entries.push_back(std::move(entry));
    }
    return result;
}
