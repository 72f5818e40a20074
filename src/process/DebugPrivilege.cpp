#include "process/DebugPrivilege.h"

#include "platform/Handle.h"

namespace {

UniqueHandle OpenOwnToken() {
    HANDLE token = nullptr;
    constexpr DWORD kAccess = TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY;
    if (OpenThreadToken(GetCurrentThread(), kAccess, FALSE, &token))
        return UniqueHandle(token);
    if (GetLastError() == ERROR_NO_TOKEN && OpenProcessToken(GetCurrentProcess(), kAccess, &token))
        return UniqueHandle(token);
    return UniqueHandle();
}

bool IsNtFamily() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL known = GetVersionExA(&version);
#pragma GCC diagnostic pop
    return known && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

} // namespace

HANDLE OpenProcessWithDebugPrivilege(DWORD access, DWORD processId, bool& privilegeUsed) {
    privilegeUsed = false;
    if (HANDLE process = OpenProcess(access, FALSE, processId))
        return process;
    if (GetLastError() != ERROR_ACCESS_DENIED)
        return nullptr;
    if (!IsNtFamily()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }

    UniqueHandle token = OpenOwnToken();
    if (!token)
        return nullptr;
    // Closing the token must not overwrite the error the caller will read.
    const auto fail = [&token](DWORD error) -> HANDLE {
        token.Reset();
        SetLastError(error);
        return nullptr;
    };

    TOKEN_PRIVILEGES debug{};
    debug.PrivilegeCount = 1;
    debug.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    if (!LookupPrivilegeValueA(nullptr, "SeDebugPrivilege", &debug.Privileges[0].Luid))
        return fail(GetLastError());
    TOKEN_PRIVILEGES previous{};
    DWORD previousSize = sizeof previous;
    if (!AdjustTokenPrivileges(token.Get(), FALSE, &debug, sizeof previous, &previous,
                               &previousSize))
        return fail(GetLastError());
    if (GetLastError() == ERROR_NOT_ALL_ASSIGNED)
        return fail(ERROR_ACCESS_DENIED);

    HANDLE process = OpenProcess(access, FALSE, processId);
    const DWORD openError = GetLastError();
    AdjustTokenPrivileges(token.Get(), FALSE, &previous, previousSize, nullptr, nullptr);
    if (!process)
        return fail(openError);
    privilegeUsed = true;
    return process;
}
