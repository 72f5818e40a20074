#include "update/UpdateSchedule.h"

UpdatePlan PlanUpdateCheck(const StoredUpdateValues& stored, bool force, int64_t now) {
    UpdatePlan plan;
    plan.resetSwitch = stored.currentVersion.value_or(0) < kCurrentVersionValue;
    const uint32_t switchedOff = plan.resetSwitch ? 0 : stored.noUpdateCheck.value_or(0);
    if (force) {
        plan.run = true;
        return plan;
    }
    plan.run = switchedOff == 0 && now - stored.lastCheckTime.value_or(0) >= kCheckIntervalSeconds;
    return plan;
}
