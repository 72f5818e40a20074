#include "update/UpdateSchedule.h"

UpdatePlan PlanUpdateCheck(const StoredUpdateValues& stored, bool force, int64_t now) {
    UpdatePlan plan;
    plan.resetSwitch = stored.currentVersion.value_or(0) < kCurrentVersionValue;
    const uint32_t switchedOff = plan.resetSwitch ? 0 : stored.noUpdateCheck.value_or(0);
    if (force) {
        plan.run = true;
        return plan;
    }
    // A last check in the future (a clock set back, a value from elsewhere) would hold
    // the check back for as long: it is due at once.
    const int64_t last = stored.lastCheckTime.value_or(0);
    plan.run = switchedOff == 0 && (last > now || now - last >= kCheckIntervalSeconds);
    return plan;
}
