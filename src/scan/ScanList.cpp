#include "scan/ScanList.h"

#include <algorithm>

void ScanList::SetNames(const std::vector<std::string>& used) {
    count = static_cast<int32_t>(std::min(used.size(), names.size()));
    for (int i = 0; i < kMaxNames; ++i)
        names[i] = i < count ? used[i] : std::string();
}
