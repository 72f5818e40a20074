#include "process/KillProcedure.h"

#include <optional>

namespace {

class TargetKiller {
  public:
    TargetKiller(const KillTarget& target, const KillEnvironment& env, bool confirm)
        : target_(target), env_(env), confirm_(confirm), name_(env.ops.Ansi(target.name)) {}

    // Returns 1 when the process ended.
    int KillOne(const TargetProcess& meant) {
        const ProcessId pid = meant.id;
        if (pid == env_.ops.OwnProcessId()) {
            Log(killtext::kOwnProcess);
            return 0;
        }
        Log(killtext::kStart);

        bool privilegeUsed = false;
        uint32_t error = 0;
        const ProcessOps::Handle process = env_.ops.Open(pid, privilegeUsed, error);
        if (process) {
            if (const auto reason = ReasonToLeaveAlone(process, meant)) {
                env_.ops.Close(process);
                Log(*reason);
                return 0;
            }
        }

        // Posted even without a handle: a process we may not open can still
        // react to its windows being closed.
        env_.ops.PostCloseToWindows(pid);
        if (!process) {
            Log(killtext::kNoHandle + env_.ops.SystemMessage(error));
            return 0;
        }

        const int ended = WaitOrTerminate(process, privilegeUsed);
        env_.ops.Close(process);
        return ended;
    }

    // Once for the whole target: every instance is spared.
    void LogCriticalCancelled() { Log(killtext::kCriticalCancelled); }

  private:
    int WaitOrTerminate(ProcessOps::Handle process, bool privilegeUsed) {
        if (env_.ops.WaitForExit(process, ProcessOps::kCloseWaitMs)) {
            Log(killtext::kClosed);
            return 1;
        }
        const uint32_t exitCode = env_.ops.ExitCode(process);
        if (confirm_ && privilegeUsed && !env_.questions.ConfirmForcedKill(name_)) {
            Log(killtext::kAborted);
            return 0;
        }
        uint32_t error = 0;
        if (!env_.ops.Terminate(process, exitCode, error)) {
            Log(killtext::kTerminateFailed + env_.ops.SystemMessage(error));
            return 0;
        }
        Log(killtext::kTerminated);
        return 1;
    }

    // Nothing while the opened process is the one the id was read from;
    // otherwise the log text that says why it is left alone.
    std::optional<std::string> ReasonToLeaveAlone(ProcessOps::Handle process,
                                                  const TargetProcess& meant) {
        uint32_t error = 0;
        const uint64_t listed = meant.startTime;
        if (listed != TargetProcess::kFoundByName) {
            uint64_t started = 0;
            if (!env_.ops.CreationTime(process, started, error))
                return killtext::kUnverified + env_.ops.SystemMessage(error);
            if (started == listed)
                return std::nullopt;
            return killtext::kReusedId;
        }
        std::u16string imageName;
        if (!env_.ops.ImageName(process, imageName, error))
            return killtext::kUnverified + env_.ops.SystemMessage(error);
        if (EqualsIgnoringAsciiCase(imageName, target_.name))
            return std::nullopt;
        return killtext::kReusedIdOf + env_.ops.Ansi(imageName);
    }

    void Log(const std::string& text) { env_.log.Entry(name_ + text); }

    const KillTarget& target_;
    const KillEnvironment& env_;
    const bool confirm_;
    const std::string name_; // the target's name as the log and the dialogs show it
};

} // namespace

int KillTargets(KillBatch& batch, const KillEnvironment& env, KillOptions options) {
    if (options.resolveByName)
        env.ops.ResolveTargetIds(batch);

    int ended = 0;
    for (const KillTarget& target : batch.Targets()) {
        TargetKiller killer(target, env, options.confirm);
        const CriticalKind kind = CriticalKindOf(target.name);
        // The warning shows the first process, even when a name found several.
        const ProcessId first = target.processes.empty() ? kNoProcess : target.processes[0].id;
        if (kind != CriticalKind::None &&
            !env.questions.ConfirmCriticalKill(env.ops.Ansi(target.name), first, kind)) {
            killer.LogCriticalCancelled();
            continue;
        }

        for (const TargetProcess& process : target.processes)
            ended += killer.KillOne(process);
    }
    return ended;
}
