// Any markup, the first two bytes giving the width of the view: the layout
// ends, stays inside the content's height, keeps every size it took inside
// its limits, and records each link where one of its runs is.

#include "FuzzSupport.h"

#include "about/CreditsLayout.h"

#include <algorithm>

namespace {

constexpr int kMaximumHeight = 1000;
constexpr int kPicture = 7;

class FakeMeasure : public CreditsMeasure {
  public:
    Size Text(const CreditsFormat& format, std::string_view text) override {
        return {static_cast<int>(text.size()) * (format.size / 2 + 1), format.size};
    }
    Size Bitmap(int id) override { return id == kPicture ? Size{40, 20} : Size{}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int width = TakeFront<uint16_t>(data, size) % 2000;
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    FakeMeasure measure;
    const CreditsLayout layout = LayOutCredits(markup, width, kMaximumHeight, measure);

    FUZZ_CHECK(layout.height >= 0 && layout.height <= kMaximumHeight);
    for (const CreditsRun& run : layout.runs) {
        FUZZ_CHECK(run.box.top >= 0 && run.box.top < kMaximumHeight);
        FUZZ_CHECK(run.box.Width() >= 0 && run.box.Height() > 0);
        FUZZ_CHECK(run.format.size > 0 && run.format.size < 2000);
        FUZZ_CHECK(!run.inLink || (run.hover.size > 0 && run.hover.size < 2000));
        FUZZ_CHECK(run.bitmapId == 0 ? !run.text.empty() : run.bitmapId == kPicture);
        FUZZ_CHECK(run.border >= 0 && run.border < 2000);
    }
    for (const CreditsLink& link : layout.links)
        FUZZ_CHECK(std::any_of(layout.runs.begin(), layout.runs.end(), [&](const CreditsRun& r) {
            return r.inLink && r.box == link.rect;
        }));
    for (const CreditsRule& rule : layout.rules)
        FUZZ_CHECK(rule.rect.top >= 2 && rule.rect.top < kMaximumHeight + 2);
    return 0;
}
