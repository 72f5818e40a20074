// The native process listing, against processes the test starts.

#include "TestSupport.h"

#include "platform/AnsiText.h"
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

uint64_t StartTime(HANDLE process) {
    FILETIME created, exited, kernel, user;
    EXPECT_TRUE(GetProcessTimes(process, &created, &exited, &kernel, &user));
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

TEST(ProcessSnapshot, ListsHelpersWholeWithDrivePathsCountsAndStartTimes) {
    TestDirectory dir;
    const std::u16string names[] = {FromAnsi(dir.HelperName("closer")), dir.HelperName(u"Ab\u20AC"),
                                    dir.HelperName(u"\u65E5\u672C"),
                                    dir.HelperName(std::u16string(130, u'n') + u"\u00E9")};
    std::vector<std::u16string> paths;
    std::vector<RunningProcess> helpers;
    for (const std::u16string& name : names) {
        paths.push_back(dir.CopyFromBin("qw_closer.exe", name));
        helpers.emplace_back(paths.back());
        helpers.back().WaitForWindow();
    }

    const SnapshotResult result = TakeProcessSnapshot();
    ASSERT_TRUE(result.error.empty()) << result.error;
    for (size_t i = 0; i < helpers.size(); ++i) {
        const ProcessEntry* entry = Find(result.entries, helpers[i].Id());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, names[i]);
        EXPECT_TRUE(EqualsIgnoringAsciiCase(entry->path, paths[i])) << ToAnsi(entry->path);
        EXPECT_EQ(entry->icon, ProcessEntry::Icon::FromFile);
        EXPECT_EQ(entry->threadCount, 1u);
        EXPECT_GT(entry->handleCount, 0u);
        UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, helpers[i].Id()));
        EXPECT_EQ(entry->creationTime, StartTime(process.Get())) << "as the handle tells it";
    }

    const ProcessEntry* self = Find(result.entries, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->name, u"qw_win32_tests.exe");
}

TEST(ProcessSnapshot, ProgramOutsideDriveCShowsItsDevicePathWithoutIcon) {
    // The test programs themselves run from the build tree, which is not on drive C:.
    const SnapshotResult result = TakeProcessSnapshot();
    const ProcessEntry* self = Find(result.entries, GetCurrentProcessId());
    ASSERT_NE(self, nullptr);
    if (BinDirectory().rfind("C:", 0) == 0 || BinDirectory().rfind("c:", 0) == 0)
        GTEST_SKIP() << "built on drive C:";
    EXPECT_EQ(self->icon, ProcessEntry::Icon::None);
    EXPECT_EQ(self->path.rfind(u"\\Device\\", 0), 0u) << ToAnsi(self->path);
}

} // namespace
