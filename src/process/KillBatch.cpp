#include "process/KillBatch.h"

#include "process/ProcessNames.h"

bool KillTarget::AddId(int32_t id) {
    for (auto& slot : ids) {
        if (slot == kEmpty) {
            slot = id;
            return true;
        }
    }
    return false;
}

bool KillBatch::AddTarget(const std::string& name, const std::string& path, int32_t id) {
    if (Count() >= kMaxTargets)
        return false;
    KillTarget& target = targets_.emplace_back();
    target.name = name;
    target.path = path;
    target.ids[0] = id;
    return true;
}

void KillBatch::AddResolvedId(const std::string& exeFile, int32_t id) {
    const std::string_view base = ExeBaseName(exeFile);
    for (auto& target : targets_) {
        if (EqualsIgnoringAsciiCase(base, target.name))
            target.AddId(id);
    }
}
