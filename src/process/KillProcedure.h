#pragma once
// The one road every termination takes: ask the process's windows to close,
// give it five seconds, then terminate it, logging every step.
// Written against small interfaces so that each branch can be driven by a fake.

#include "log/KillLog.h"
#include "process/KillBatch.h"
#include "process/ProcessNames.h"

#include <cstdint>
#include <string>

// The operating-system side of a kill.
class ProcessOps {
  public:
    using Handle = uintptr_t; // 0 = no handle
    static constexpr uint32_t kCloseWaitMs = 5000;

    virtual ~ProcessOps() = default;

    virtual void ResolveTargetIds(KillBatch& batch) = 0;
    // The id of the process running the kill, which never ends itself.
    virtual ProcessId OwnProcessId() = 0;
    // Opens for synchronise, query and terminate; retries with the debug privilege
    // on access denial. On failure returns 0 and sets error.
    virtual Handle Open(ProcessId pid, bool& privilegeUsed, uint32_t& error) = 0;
    // The start time of the opened process, as the listing gives it.
    virtual bool CreationTime(Handle process, uint64_t& time, uint32_t& error) = 0;
    // The executable name (no directory) of the opened process.
    virtual bool ImageName(Handle process, std::u16string& name, uint32_t& error) = 0;
    virtual void PostCloseToWindows(ProcessId pid) = 0;
    // True when the process ended within the time.
    virtual bool WaitForExit(Handle process, uint32_t milliseconds) = 0;
    virtual uint32_t ExitCode(Handle process) = 0;
    virtual bool Terminate(Handle process, uint32_t exitCode, uint32_t& error) = 0;
    virtual void Close(Handle process) = 0;
    // The system's text for an error code, with the line break it comes with.
    virtual std::string SystemMessage(uint32_t error) = 0;
    // The system's ANSI form of a name, for the log and the dialogs.
    virtual std::string Ansi(std::u16string_view name) = 0;
};

// The two questions a kill may ask, naming the target in ANSI; true means go on.
class KillQuestions {
  public:
    virtual ~KillQuestions() = default;
    virtual bool ConfirmCriticalKill(const std::string& name, ProcessId pid, CriticalKind kind) = 0;
    virtual bool ConfirmForcedKill(const std::string& name) = 0;
};

namespace killtext {
inline constexpr char kStart[] = ": Start Killing Process";
inline constexpr char kClosed[] = ": Kill Process using WM_CLOSE Message";
inline constexpr char kTerminated[] = ": Kill Process using TerminateProcess Function";
inline constexpr char kTerminateFailed[] = ": Unable to Terminate Process  Reason: ";
inline constexpr char kAborted[] = ": Killing Process aborted by User";
inline constexpr char kNoHandle[] = ": Error Gettting Process Handle    Reason: ";
inline constexpr char kOwnProcess[] = ": Not Killed: it is Quellwarden's own process";
inline constexpr char kReusedId[] = ": Not Killed: its process id now belongs to another process";
inline constexpr char kReusedIdOf[] = ": Not Killed: its process id now belongs to ";
inline constexpr char kUnverified[] = ": Not Killed: the process cannot be identified  Reason: ";
inline constexpr char kCriticalCancelled[] =
    ": Not Killed: cancelled by User at the critical process warning";
} // namespace killtext

struct KillEnvironment {
    ProcessOps& ops;
    KillQuestions& questions;
    KillLog& log;
};

// How a kill runs.
struct KillOptions {
    // Ask before a forced termination that needed the debug privilege.
    bool confirm = false;
    // Fill the ids from the running processes of the targets' names first.
    bool resolveByName = false;
};

// Runs over the batch and returns how many processes ended. An id may have been reused by another
// program since it was read, so a process is touched only while it is the one
// the id was read from: the same start time for an id from the list, the
// target's name for an id found by name. The program's own id is never touched.
int KillTargets(KillBatch& batch, const KillEnvironment& env, KillOptions options);
