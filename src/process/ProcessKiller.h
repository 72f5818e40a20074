#pragma once
// The Windows side of process killing: the tool-help functions bound at run
// time and the default process icon.

#include "platform/Handle.h"
#include "process/KillProcedure.h"

#include <tlhelp32.h>

class ProcessKiller : public ProcessOps {
  public:
    ProcessKiller();

    HICON DefaultProcessIcon() const { return defaultIcon_; }

    // Runs the kill over the batch; 0 when the tool-help functions could not be bound.
    int KillTargets(KillBatch& batch, KillOptions options, KillQuestions& questions, KillLog& log);

    // Adds the ids of the running processes whose executable names match the
    // batch's targets; returns the target count, or 0 without a snapshot.
    int ResolveTargetIdsOf(KillBatch& batch);

    // ProcessOps
    void ResolveTargetIds(KillBatch& batch) override { ResolveTargetIdsOf(batch); }
    ProcessId OwnProcessId() override;
    Handle Open(ProcessId pid, bool& privilegeUsed, uint32_t& error) override;
    bool CreationTime(Handle process, uint64_t& time, uint32_t& error) override;
    bool ImageName(Handle process, std::u16string& name, uint32_t& error) override;
    void PostCloseToWindows(ProcessId pid) override;
    bool WaitForExit(Handle process, uint32_t milliseconds) override;
    uint32_t ExitCode(Handle process) override;
    bool Terminate(Handle process, uint32_t exitCode, uint32_t& error) override;
    void Close(Handle process) override;
    std::string SystemMessage(uint32_t error) override;
    std::string Ansi(std::u16string_view name) override;

  private:
    using CreateSnapshotFn = HANDLE(WINAPI*)(DWORD, DWORD);
    using ProcessWalkFn = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32W*);

    UniqueLibrary kernel_;
    CreateSnapshotFn createSnapshot_ = nullptr;
    ProcessWalkFn processFirst_ = nullptr;
    ProcessWalkFn processNext_ = nullptr;
    HICON defaultIcon_ = nullptr; // a shared resource icon: never destroyed
};

// Access a kill needs: wait for the end, query, terminate.
inline constexpr DWORD kKillAccess = SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE;
