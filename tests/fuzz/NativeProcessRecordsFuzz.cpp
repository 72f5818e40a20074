// Any bytes as the system's process records: the walk never reads outside the
// buffer, names stay inside it and reach the rows whole. Then the first
// record's name as a device path against the second's as drive C:'s volume.

#include "FuzzSupport.h"

#include "process/NativeProcessRecords.h"

namespace {

// Where the buffer is taken to lie, as the records' name addresses see it.
constexpr uintptr_t kBase = 0x00400000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<NativeProcessRecord> records = ParseProcessRecords(data, size, kBase);
    FUZZ_CHECK(records.size() <= size / 80 + 1);
    for (const NativeProcessRecord& record : records) {
        FUZZ_CHECK(record.imageName.size() * 2 <= size);
        ProcessEntry entry = EntryFromRecord(record);
        FUZZ_CHECK(entry.name == record.imageName || record.processId == 0);
        FUZZ_CHECK(entry.creationTime == record.creationTime);
        SetImagePathError(entry, u"no access\r\n");
    }
    if (records.size() >= 2) {
        const std::u16string& device = records[0].imageName;
        const std::u16string& volume = records[1].imageName;
        const auto path = DrivePathFor(device, volume);
        if (path) {
            FUZZ_CHECK(path->rfind(u"C:\\", 0) == 0);
            FUZZ_CHECK(path->size() == device.size() - volume.size() + 2);
        }
        ProcessEntry entry = EntryFromRecord(records[0]);
        SetImagePath(entry, device, volume);
        FUZZ_CHECK(entry.path == (path ? *path : device));
    }
    return 0;
}
