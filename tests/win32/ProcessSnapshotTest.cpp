// The native process listing, against processes the test starts.

#include "TestSupport.h"

#include "process/ProcessNames.h"
#include "process/ProcessSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const ProcessEntry* Find(const ProcessSnapshot& snapshot, DWORD id) {
    const auto it = std::find_if(snapshot.begin(), snapshot.end(),
                                 [id](const ProcessEntry& e) { return e.processId == id; });
    return it == snapshot.end() ? nullptr : &*it;
}

TEST(ProcessSnapshot, ListsAHelperWithItsDrivePathAndCounts) {
    TestDirectory dir;
    const std::string exe = dir.Helper("closer");
    RunningProcess helper(exe);
    helper.WaitForWindow();

    const SnapshotResult result = TakeProcessSnapshot();
    ASSERT_TRUE(result.error.empty()) << result.error;
    const ProcessEntry* entry = Find(result.entries, helper.Id());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, dir.HelperName("closer"));
    EXPECT_TRUE(EqualsIgnoringAsciiCase(entry->path, exe)) << entry->path;
    EXPECT_EQ(entry->icon, ProcessEntry::Icon::FromFile);
    EXPECT_EQ(entry->threadCount, 1u);
    EXPECT_GT(entry->handleCount, 0u);

    const ProcessEntry* self = Find(result.entries, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->name, "qw_win32_tests.exe");
}

TEST(ProcessSnapshot, ProgramOutsideDriveCShowsItsDevicePathWithoutIcon) {
    // The test programs themselves run from the build tree, which is not on drive C:.
    const SnapshotResult result = TakeProcessSnapshot();
    const ProcessEntry* self = Find(result.entries, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    if (BinDirectory().rfind("C:", 0) == 0 || BinDirectory().rfind("c:", 0) == 0)
        GTEST_SKIP() << "built on drive C:";
    EXPECT_EQ(self->icon, ProcessEntry::Icon::None);
    EXPECT_EQ(self->path.rfind("\\Device\\", 0), 0u) << self->path;
}

} // namespace
