#include "process/NativeProcessRecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds a chain of 32-bit process records as the system lays them out, each
// followed by its UTF-16 name, with the name addresses relative to base.
class RecordBuffer {
  public:
    explicit RecordBuffer(uintptr_t base) : base_(base) {}

    void Add(uint32_t pid, uint32_t threads, uint32_t handles, const std::u16string& name,
             uint64_t created = 0) {
        const size_t start = bytes_.size();
        const size_t recordSize = 184 + (name.size() + 1) * 2;
        bytes_.resize(start + recordSize, 0);
        Put<uint32_t>(start + 4, threads);
        Put<uint64_t>(start + 32, created);
        Put<uint16_t>(start + 56, static_cast<uint16_t>(name.size() * 2));
        Put<uint16_t>(start + 58, static_cast<uint16_t>(name.size() * 2 + 2));
        Put<uint32_t>(start + 60, name.empty() ? 0 : static_cast<uint32_t>(base_ + start + 184));
        Put<uint32_t>(start + 68, pid);
        Put<uint32_t>(start + 76, handles);
        std::memcpy(&bytes_[start + 184], name.data(), name.size() * 2);
        if (last_ != SIZE_MAX)
            Put<uint32_t>(last_, static_cast<uint32_t>(start - last_));
        last_ = start;
    }
    template <typename T> void Put(size_t at, T value) {
        std::memcpy(&bytes_[at], &value, sizeof value);
    }

    std::vector<uint8_t> bytes_;

  private:
    uintptr_t base_;
    size_t last_ = SIZE_MAX;
};

TEST(NativeProcessRecords, WalksTheChainToTheLastRecord) {
    RecordBuffer buffer(0x10000);
    buffer.Add(0, 2, 0, u"");
    buffer.Add(4, 90, 1200, u"System");
    buffer.Add(1234, 3, 57, u"notepad.exe", 0x01DB'1234'5678'9ABCull);
    const auto records = ParseProcessRecords(buffer.bytes_.data(), buffer.bytes_.size(), 0x10000);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].imageName, u"System");
    EXPECT_EQ(records[2].processId, 1234u);
    EXPECT_EQ(records[2].threadCount, 3u);
    EXPECT_EQ(records[2].handleCount, 57u);
    EXPECT_EQ(records[2].imageName, u"notepad.exe");
    EXPECT_EQ(records[2].creationTime, 0x01DB'1234'5678'9ABCull);
}

TEST(NativeProcessRecords, DamagedChainNeverReadsPastTheBuffer) {
    RecordBuffer buffer(0x10000);
    buffer.Add(8, 1, 1, u"a.exe");
    buffer.Add(9, 1, 1, u"b.exe");
    buffer.Put<uint32_t>(60, 0x7FFFFFF0u); // name far outside
    buffer.Put<uint32_t>(0, 0xFFFFFFF0);   // next record far outside
    const auto records = ParseProcessRecords(buffer.bytes_.data(), buffer.bytes_.size(), 0x10000);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].imageName.empty());
    EXPECT_TRUE(ParseProcessRecords(buffer.bytes_.data(), 40, 0x10000).empty());
}

TEST(NativeProcessRecords, ANextRecordInsideTheCurrentOneEndsTheWalk) {
    // Found by fuzzing: a next offset of 9 made records of the bytes of the one before.
    for (const uint32_t next : {1u, 9u, 79u}) {
        RecordBuffer buffer(0x10000);
        buffer.Add(8, 1, 1, u"a.exe");
        buffer.Add(9, 1, 1, u"b.exe");
        buffer.Put<uint32_t>(0, next);
        const auto records =
            ParseProcessRecords(buffer.bytes_.data(), buffer.bytes_.size(), 0x10000);
        ASSERT_EQ(records.size(), 1u) << next;
        EXPECT_EQ(records[0].imageName, u"a.exe");
    }
}

TEST(NativeProcessRecords, QueryGrowsByDoublingAndFourfoldAllocation) {
    auto size = NextQuerySize(kFirstQuerySize);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->stated, 262144u);
    EXPECT_EQ(size->allocated, 1048576u);
    size = NextQuerySize(*size);
    EXPECT_EQ(size->stated, 524288u);
    EXPECT_EQ(size->allocated, 2097152u);
    int steps = 0;
    while ((size = NextQuerySize(*size)))
        ++steps;
    EXPECT_LT(steps, 10) << "growth ends";
}

TEST(NativeProcessRecords, QueryToldTheLengthAsksForItWithRoomToGrow) {
    const auto size = QuerySizeFor(400000);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->stated, 500000u);
    EXPECT_EQ(size->allocated, 500000u);
    EXPECT_FALSE(QuerySizeFor(60u << 20)) << "no real process list is that large";
}

TEST(NativeProcessRecords, RowsOfSystemIds) {
    const auto idle = EntryFromRecord({.processId = 0, .threadCount = 4, .imageName = u""});
    EXPECT_EQ(idle.name, u"System Idle Process");
    EXPECT_EQ(idle.path, u" ");
    EXPECT_EQ(idle.threadCount, 4u);
    EXPECT_EQ(idle.icon, ProcessEntry::Icon::Default);

    const auto system = EntryFromRecord({.processId = 4, .imageName = u"System"});
    EXPECT_EQ(system.name, u"System");
    EXPECT_EQ(system.path, u" ");

    const auto ten = EntryFromRecord({.processId = 10, .imageName = u"x"});
    EXPECT_EQ(ten.path, u" ");
}

TEST(NativeProcessRecords, NamesStayWholeAndWideWithTheStartTime) {
    for (const std::u16string& name :
         {std::u16string(u"Ab\u20AC.exe"), std::u16string(u"\u65E5\u672C.exe"),
          std::u16string(150, u'n')}) {
        const auto entry =
            EntryFromRecord({.processId = 11, .creationTime = 1234567, .imageName = name});
        EXPECT_EQ(entry.name, name);
        EXPECT_EQ(entry.creationTime, 1234567u);
        EXPECT_EQ(entry.path, u"") << "read from the image file";
    }
}

TEST(NativeProcessRecords, DriveCPathsAndOtherVolumes) {
    const std::u16string c = u"\\Device\\HarddiskVolume1";
    ProcessEntry e;
    SetImagePath(e, u"\\Device\\HarddiskVolume1\\windows\\notepad.exe", c);
    EXPECT_EQ(e.path, u"C:\\windows\\notepad.exe");
    EXPECT_EQ(e.icon, ProcessEntry::Icon::FromFile);

    SetImagePath(e, u"\\Device\\HarddiskVolume10\\tools\\x.exe", c);
    EXPECT_EQ(e.path, u"\\Device\\HarddiskVolume10\\tools\\x.exe");
    EXPECT_EQ(e.icon, ProcessEntry::Icon::None);

    SetImagePath(e, u"\\Device\\HarddiskVolume1\\a.exe", u"");
    EXPECT_EQ(e.icon, ProcessEntry::Icon::None) << "unknown C: volume matches nothing";

    // Up to the longest path, whole.
    SetImagePath(e, u"\\Device\\HarddiskVolume1\\" + std::u16string(32000, u'd'), c);
    EXPECT_EQ(e.path, u"C:\\" + std::u16string(32000, u'd'));
}

TEST(NativeProcessRecords, ImageNameErrorKeepsTheFirstLine) {
    ProcessEntry e;
    SetImagePathError(e, u"Access denied.\r\nmore\r\n");
    EXPECT_EQ(e.path, u"Error Getting Process Image name: Access denied.");
    EXPECT_EQ(e.icon, ProcessEntry::Icon::Default);
    SetImagePathError(e, u"No break");
    EXPECT_EQ(e.path, u"Error Getting Process Image name: No break");
}

} // namespace
