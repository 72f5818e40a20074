#include "process/KillProcedure.h"

#include <optional>

namespace {

class TargetKiller {
  public:
    TargetKiller(const KillTarget& target, const BannerValues& banner, const KillEnvironment& env,
                 bool confirm, bool verifyName)
        : target_(target), banner_(banner), env_(env), confirm_(confirm), verifyName_(verifyName) {}

    // Returns 1 when the process ended.
    int KillOne(int32_t pid) {
        Log(killtext::kStart);

        bool privilegeUsed = false;
        uint32_t error = 0;
        const ProcessOps::Handle process = env_.ops.Open(pid, privilegeUsed, error);
        if (process && verifyName_) {
            if (const auto reason = ReusedIdReason(process)) {
                env_.ops.Close(process);
                Log(killtext::kNoHandle + *reason);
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

  private:
    int WaitOrTerminate(ProcessOps::Handle process, bool privilegeUsed) {
        if (env_.ops.WaitForExit(process, ProcessOps::kCloseWaitMs)) {
            Log(killtext::kClosed);
            return 1;
        }
        const uint32_t exitCode = env_.ops.ExitCode(process);
        if (confirm_ && privilegeUsed && !env_.questions.ConfirmForcedKill(target_.name, banner_)) {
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

    // Nothing while the process still runs the target's executable; otherwise
    // why it must be left alone.
    std::optional<std::string> ReusedIdReason(ProcessOps::Handle process) {
        std::string imageName;
        uint32_t error = 0;
        if (!env_.ops.ImageName(process, imageName, error))
            return env_.ops.SystemMessage(error);
        if (EqualsIgnoringAsciiCase(imageName, target_.name))
            return std::nullopt;
        return "the process id now belongs to " + imageName + "\n";
    }

    void Log(const std::string& text) { env_.log.Entry(target_.name + text); }

    const KillTarget& target_;
    const BannerValues& banner_;
    const KillEnvironment& env_;
    const bool confirm_;
    const bool verifyName_;
};

} // namespace

int KillTargets(KillBatch& batch, const KillEnvironment& env, bool confirm, bool resolveByName) {
    if (resolveByName)
        env.ops.ResolveTargetIds(batch);

    int ended = 0;
    for (const KillTarget& target : batch.Targets()) {
        const CriticalKind kind = CriticalKindOf(target.name);
        if (kind != CriticalKind::None &&
            !env.questions.ConfirmCriticalKill(target.name, target.ids[0], kind, batch.banner))
            continue;

        TargetKiller killer(target, batch.banner, env, confirm, !resolveByName);
        for (const int32_t pid : target.ids) {
            if (pid != KillTarget::kEmpty)
                ended += killer.KillOne(pid);
        }
    }
    return ended;
}
