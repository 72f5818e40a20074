// Any text as the stored placement: what parses is written back to the same
// text's numbers, and its rectangle, fitted into any work area, lies inside it.

#include "FuzzSupport.h"

#include "app/WindowPlacement.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ParseWindowData(text);
    if (!parsed)
        return 0;
    FUZZ_CHECK(ParseWindowData(FormatWindowData(*parsed)) == parsed);
    const WindowPlacement restored = PlacementToRestore(*parsed);
    FUZZ_CHECK(restored.showCmd == WindowPlacement::kShowNormal ||
               restored.showCmd == WindowPlacement::kShowMaximized);
    FUZZ_CHECK(PlacementToSave(*parsed, false).flags == 0);

    // The two points of the text make the work area.
    const Rect area{parsed->minPosition.x, parsed->minPosition.y, parsed->maxPosition.x,
                    parsed->maxPosition.y};
    const Rect& stored = parsed->normalPosition;
    const Rect fitted = FitIntoArea(stored, area, {640, 480});
    const auto span = [](int low, int high) { return int64_t{high} - low; };
    if (span(area.left, area.right) <= 0 || span(area.top, area.bottom) <= 0) {
        FUZZ_CHECK(fitted == stored);
        return 0;
    }
    FUZZ_CHECK(fitted.left >= area.left && fitted.right <= area.right);
    FUZZ_CHECK(fitted.top >= area.top && fitted.bottom <= area.bottom);
    FUZZ_CHECK(fitted.left < fitted.right && fitted.top < fitted.bottom);
    const bool inside = stored.left >= area.left && stored.right <= area.right &&
                        stored.top >= area.top && stored.bottom <= area.bottom &&
                        int64_t{stored.left} + 640 <= stored.right &&
                        int64_t{stored.top} + 480 <= stored.bottom;
    FUZZ_CHECK(!inside || fitted == stored);
    NearestPointOf(stored);
    return 0;
}
