#pragma once
// What the scan settings let the user put on the scan list: at most 20 names, never one
// of the processes whose death reboots Windows, and the intervals a scan can run at.

#include "process/KillBatch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Why a name may not go onto the list; None when it may.
enum class AddRefusal { None, ListFull, ServiceHost, Csrss, Lsass };

// The full list is refused before the name is looked at.
AddRefusal CheckAdd(std::string_view name, int namesOnList);

// The message box text for a refusal (empty for None).
std::string RefusalMessage(AddRefusal refusal);

inline constexpr char kMoveErrorMessage[] =
    "An Error Occurs while Moving Process !!! End of Job ...";

// ">" may add the selected offered name when the list holds no name spelt exactly the same.
bool MayOffer(std::string_view selected, const std::vector<std::string>& namesOnList);

// The intervals of the frequency box, in its order, in seconds.
inline constexpr std::array<int32_t, 12> kScanFrequencies = {15,  30,   60,   120,  240,  300,
                                                             600, 1200, 1800, 2400, 3000, 3600};
// The box item that stands for the interval, or -1 when none does.
int FrequencyItem(int32_t frequency);

// The names the settings offer for adding: the selected rows' names, top down, the
// first 20 of them when more are selected.
// toAnsi: the system's conversion, since the list keeps its names in ANSI.
std::vector<std::string> OfferedNames(const KillBatch& selection,
                                      std::string (*toAnsi)(std::u16string_view));
