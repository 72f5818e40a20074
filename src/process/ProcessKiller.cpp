#include "process/ProcessKiller.h"

#include "platform/AnsiText.h"
#include "platform/Handle.h"
#include "platform/SystemError.h"
#include "process/DebugPrivilege.h"
#include "process/ProcessSnapshot.h"
#include "res/ResourceIds.h"

namespace {

HANDLE AsHandle(ProcessOps::Handle process) {
    return reinterpret_cast<HANDLE>(process);
}

BOOL CALLBACK CloseWindowsOfProcess(HWND window, LPARAM processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // Posted, never sent: a hung program must not hang the kill.
    if (owner == static_cast<DWORD>(processId))
        PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

template <typename Fn> Fn Bind(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

ProcessKiller::ProcessKiller()
    : kernel_(LoadLibraryA("Kernel32")),
      defaultIcon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_DEFAULT_PROCESS))) {
    if (kernel_) {
        createSnapshot_ = Bind<CreateSnapshotFn>(kernel_.Get(), "CreateToolhelp32Snapshot");
        // The wide entries: names the ANSI code page cannot hold stay whole.
        processFirst_ = Bind<ProcessWalkFn>(kernel_.Get(), "Process32FirstW");
        processNext_ = Bind<ProcessWalkFn>(kernel_.Get(), "Process32NextW");
    }
}

int ProcessKiller::KillTargets(KillBatch& batch, KillOptions options, KillQuestions& questions,
                               KillLog& log) {
    const int ended =
        kernel_ ? ::KillTargets(batch, KillEnvironment{*this, questions, log}, options) : 0;
    log.ReportLoss();
    return ended;
}

int ProcessKiller::ResolveTargetIdsOf(KillBatch& batch) {
    if (!createSnapshot_ || !processFirst_ || !processNext_)
        return 0;
    UniqueFile snapshot(createSnapshot_(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return 0;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = processFirst_(snapshot.Get(), &entry); more;
         more = processNext_(snapshot.Get(), &entry))
        batch.AddResolvedId(reinterpret_cast<const char16_t*>(entry.szExeFile),
                            entry.th32ProcessID);
    return batch.Count();
}

ProcessOps::Handle ProcessKiller::Open(ProcessId pid, bool& privilegeUsed, uint32_t& error) {
    HANDLE process = OpenProcessWithDebugPrivilege(kKillAccess, pid, privilegeUsed);
    if (!process)
        error = GetLastError();
    return reinterpret_cast<Handle>(process);
}

ProcessId ProcessKiller::OwnProcessId() {
    return GetCurrentProcessId();
}

bool ProcessKiller::CreationTime(Handle process, uint64_t& time, uint32_t& error) {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(AsHandle(process), &created, &exited, &kernel, &user)) {
        error = GetLastError();
        return false;
    }
    time = (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    return true;
}

bool ProcessKiller::ImageName(Handle process, std::u16string& name, uint32_t& error) {
    std::u16string buffer;
    const std::u16string_view path = ImageFileName(AsHandle(process), buffer);
    if (path.empty()) {
        error = GetLastError();
        return false;
    }
    name = ExeBaseName(path);
    return true;
}

void ProcessKiller::PostCloseToWindows(ProcessId pid) {
    EnumWindows(CloseWindowsOfProcess, static_cast<LPARAM>(pid));
}

bool ProcessKiller::WaitForExit(Handle process, uint32_t milliseconds) {
    return WaitForSingleObject(AsHandle(process), milliseconds) == WAIT_OBJECT_0;
}

uint32_t ProcessKiller::ExitCode(Handle process) {
    DWORD code = 0;
    GetExitCodeProcess(AsHandle(process), &code);
    return code;
}

bool ProcessKiller::Terminate(Handle process, uint32_t exitCode, uint32_t& error) {
    if (TerminateProcess(AsHandle(process), exitCode))
        return true;
    error = GetLastError();
    return false;
}

void ProcessKiller::Close(Handle process) {
    UniqueHandle(AsHandle(process)).Reset();
}

std::string ProcessKiller::SystemMessage(uint32_t error) {
    return SystemErrorText(error);
}

std::string ProcessKiller::Ansi(std::u16string_view name) {
    return ToAnsi(name);
}
