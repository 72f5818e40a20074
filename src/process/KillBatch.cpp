#include "process/KillBatch.h"

#include "process/ProcessNames.h"

bool KillTarget::AddId(int32_t id) {
    for (int i = 0; i < kSlots; ++i) {
        if (ids[i] == kEmpty) {
            ids[i] = id;
            creationTimes[i] = kFoundByName;
            return true;
        }
    }
    return false;
}

bool KillBatch::AddTarget(const std::u16string& name, const std::u16string& path, int32_t id,
                          uint64_t creationTime) {
    if (Count() >= kMaxTargets)
        return false;
    KillTarget& target = targets_.emplace_back();
    target.name = name;
    target.path = path;
    target.ids[0] = id;
    target.creationTimes[0] = creationTime;
    return true;
}

KillBatch KillBatch::Of(const ProcessSelection& selection) {
    KillBatch batch;
    for (const ListedProcess& process : selection) {
        if (!batch.AddTarget(process.name, process.path, static_cast<int32_t>(process.id),
                             process.startTime))
            break;
    }
    return batch;
}

void KillBatch::AddResolvedId(std::u16string_view exeFile, int32_t id) {
    const std::u16string_view base = ExeBaseName(exeFile);
    for (auto& target : targets_) {
        if (EqualsIgnoringAsciiCase(base, target.name))
            target.AddId(id);
    }
}
