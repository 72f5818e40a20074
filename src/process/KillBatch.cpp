#include "process/KillBatch.h"

#include "process/ProcessNames.h"

bool KillTarget::AddId(ProcessId id) {
    if (static_cast<int>(processes.size()) >= kSlots)
        return false;
    processes.push_back({id, TargetProcess::kFoundByName});
    return true;
}

bool KillBatch::AddTarget(const std::u16string& name, const std::u16string& path,
                          std::vector<TargetProcess> processes) {
    if (Count() >= kMaxTargets)
        return false;
    targets_.push_back({name, path, std::move(processes)});
    return true;
}

KillBatch KillBatch::Of(const ProcessSelection& selection) {
    KillBatch batch;
    for (const ListedProcess& process : selection) {
        if (!batch.AddTarget(process.name, process.path, {{process.id, process.startTime}}))
            break;
    }
    return batch;
}

void KillBatch::AddResolvedId(std::u16string_view exeFile, ProcessId id) {
    const std::u16string_view base = ExeBaseName(exeFile);
    for (auto& target : targets_) {
        if (EqualsIgnoringAsciiCase(base, target.name))
            target.AddId(id);
    }
}
