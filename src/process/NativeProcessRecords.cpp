#include "process/NativeProcessRecords.h"

#include <cstring>

namespace {

// Byte offsets in one 32-bit record.
constexpr size_t kNextEntryOffset = 0;
constexpr size_t kNumberOfThreads = 4;
constexpr size_t kCreateTime = 32;
constexpr size_t kImageNameLength = 56;
constexpr size_t kImageNameBuffer = 60;
constexpr size_t kUniqueProcessId = 68;
constexpr size_t kHandleCount = 76;
constexpr size_t kRecordMinimum = 80;

template <typename T> T ReadAt(const uint8_t* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

} // namespace

std::vector<NativeProcessRecord> ParseProcessRecords(const uint8_t* buffer, size_t size,
                                                     uintptr_t base) {
    std::vector<NativeProcessRecord> records;
    size_t offset = 0;
    while (offset + kRecordMinimum <= size) {
        const uint8_t* record = buffer + offset;
        NativeProcessRecord entry;
        entry.threadCount = ReadAt<uint32_t>(record + kNumberOfThreads);
        entry.processId = ReadAt<uint32_t>(record + kUniqueProcessId);
        entry.handleCount = ReadAt<uint32_t>(record + kHandleCount);
        entry.creationTime = ReadAt<uint64_t>(record + kCreateTime);

        const uint16_t nameBytes = ReadAt<uint16_t>(record + kImageNameLength);
        const uintptr_t nameAddress = ReadAt<uint32_t>(record + kImageNameBuffer);
        if (nameBytes > 0 && nameAddress >= base && nameAddress - base <= size &&
            nameBytes <= size - (nameAddress - base)) {
            const uint8_t* name = buffer + (nameAddress - base);
            entry.imageName.resize(nameBytes / 2);
            std::memcpy(entry.imageName.data(), name, entry.imageName.size() * 2);
        }
        records.push_back(std::move(entry));

        const uint32_t next = ReadAt<uint32_t>(record + kNextEntryOffset);
        // A next record that starts inside this one is no record of its own.
        if (next < kRecordMinimum || next > size - offset)
            break;
        offset += next;
    }
    return records;
}

constexpr uint32_t kLargestStated = 64u << 20;

std::optional<QueryBufferSize> NextQuerySize(QueryBufferSize current) {
    if (current.stated > kLargestStated / 2)
        return std::nullopt;
    const uint32_t stated = current.stated * 2;
    return QueryBufferSize{stated, static_cast<size_t>(stated) * 4};
}

std::optional<QueryBufferSize> QuerySizeFor(uint32_t needed) {
    if (needed > kLargestStated / 5 * 4)
        return std::nullopt;
    const uint32_t stated = needed + needed / 4;
    return QueryBufferSize{stated, stated};
}

ProcessEntry EntryFromRecord(const NativeProcessRecord& record) {
    ProcessEntry entry;
    entry.processId = record.processId;
    entry.creationTime = record.creationTime;
    entry.threadCount = record.threadCount;
    entry.handleCount = record.handleCount;
    entry.name = record.processId == 0 ? u"System Idle Process" : record.imageName;
    if (IsSystemProcessId(record.processId)) {
        entry.path.assign(1, u' '); // a blank, not a path
        entry.icon = ProcessEntry::Icon::Default;
    }
    return entry;
}

std::optional<std::u16string> DrivePathFor(std::u16string_view devicePath,
                                           std::u16string_view driveCTarget) {
    // The volume must end where a directory starts: "\Device\HarddiskVolume1"
    // is not the volume of "\Device\HarddiskVolume10\...".
    if (driveCTarget.empty() || devicePath.size() <= driveCTarget.size() ||
        devicePath.compare(0, driveCTarget.size(), driveCTarget) != 0 ||
        devicePath[driveCTarget.size()] != u'\\')
        return std::nullopt;
    return u"C:" + std::u16string(devicePath.substr(driveCTarget.size()));
}

void SetImagePath(ProcessEntry& entry, std::u16string_view devicePath,
                  std::u16string_view driveCTarget) {
    if (auto drivePath = DrivePathFor(devicePath, driveCTarget)) {
        entry.path = std::move(*drivePath);
        entry.icon = ProcessEntry::Icon::FromFile;
    } else {
        entry.path = devicePath;
        entry.icon = ProcessEntry::Icon::None;
    }
}

void SetImagePathError(ProcessEntry& entry, std::u16string_view systemMessage) {
    const std::u16string_view firstLine = systemMessage.substr(0, systemMessage.find(u'\r'));
    entry.path = u"Error Getting Process Image name: " + std::u16string(firstLine);
    entry.icon = ProcessEntry::Icon::Default;
}
