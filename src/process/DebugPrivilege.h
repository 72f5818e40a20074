#pragma once

#include "platform/Win32.h"

// Opens a process; on access denial tries once more with the debug privilege
// switched on for that one open. privilegeUsed tells whether the retry gave
// the handle. On failure returns null with the last-error code set.
HANDLE OpenProcessWithDebugPrivilege(DWORD access, DWORD processId, bool& privilegeUsed);
