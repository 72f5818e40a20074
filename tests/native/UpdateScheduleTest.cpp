#include "update/UpdateSchedule.h"

#include <gtest/gtest.h>

namespace {

TEST(UpdateSchedule, WhenTheCheckRunsAndWhenTheSwitchIsReset) {
    constexpr int64_t kNow = 1'800'000'000;
    constexpr uint32_t kDay = 86'400;
    struct Case {
        const char* what;
        StoredUpdateValues stored;
        bool force;
        bool reset;
        bool run;
    };
    const Case cases[] = {
        {"first start ever", {}, false, true, true},
        {"switched off", {1, 30, 0}, false, false, false},
        {"switched off, but asked for", {1, 30, 0}, true, false, true},
        {"switched off by an older version", {1, 20, 0}, false, true, true},
        {"switch unreadable counts as on", {std::nullopt, 30, 0}, false, false, true},
        {"27 days after the last check", {0, 30, uint32_t(kNow - 27 * kDay)}, false, false, false},
        {"27 days, asked for", {0, 30, uint32_t(kNow - 27 * kDay)}, true, false, true},
        {"28 days after the last check", {0, 30, uint32_t(kNow - 28 * kDay)}, false, false, true},
        {"one second short of 28 days",
         {0, 30, uint32_t(kNow - 28 * kDay + 1)},
         false,
         false,
         false},
        {"a later version's settings", {0, 31, 0}, false, false, true},
        {"last check a second in the future", {0, 30, uint32_t(kNow + 1)}, false, false, true},
        {"last check in 2106", {0, 30, 0xFFFFFFFF}, false, false, true},
        {"last check in 2106, switched off", {1, 30, 0xFFFFFFFF}, false, false, false},
        {"last check now", {0, 30, uint32_t(kNow)}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UpdatePlan plan = PlanUpdateCheck(c.stored, c.force, kNow);
        EXPECT_EQ(plan.resetSwitch, c.reset);
        EXPECT_EQ(plan.run, c.run);
    }
}

} // namespace
