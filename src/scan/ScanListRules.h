#pragma once
// What the scan settings let the user put on the scan list: at most 20 names, never one
// of the processes whose death reboots Windows, and the intervals a scan can run at.

#include "process/KillBatch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A name offered for the list, in the ANSI code page as the list keeps it. A name with
// characters the code page cannot hold shows them as "?" there and, stored so, would
// match no process.
struct OfferedName {
    std::string text;
    bool fitsCodePage = true;
};

// Why a name may not go onto the list; None when it may.
enum class AddRefusal { None, ListFull, ServiceHost, Csrss, Lsass, BeyondCodePage };

// The full list is refused before the name is looked at.
AddRefusal CheckAdd(const OfferedName& name, int namesOnList);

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

// What the settings offer for adding.
struct ScanOffer {
    std::vector<OfferedName> names; // at most 20
    bool namesLeftOut = false;      // more rows were selected than names could be offered
    bool preselected = false;       // the one name is selected, so that ">" adds it at once
};

// The settings opened for the selected rows, or for one row to add.
enum class OfferFrom { SelectedRows, FirstSelectedRow };

// The selected rows' names, top down, the first 20 of them when more are selected; or the
// first row's name, selected. toAnsi and fromAnsi: the system's conversions between wide
// text and the ANSI code page.
ScanOffer OfferNames(const KillBatch& selection, OfferFrom from,
                     std::string (*toAnsi)(std::u16string_view),
                     std::u16string (*fromAnsi)(std::string_view));

// Told when the settings open with names left out.
inline constexpr char kNamesLeftOutMessage[] =
    "More than 20 processes are selected: only the first 20 of them are offered for the Scan "
    "and Kill List ...";
