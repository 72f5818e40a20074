// Any bytes as the task-list utility's output, the first four giving the id
// looked for: lines fit the reader's buffer, and at most 50 services come back.

#include "FuzzSupport.h"

#include "process/ServiceListing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto pid = TakeFront<int32_t>(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = LineFileLines(text);
    size_t total = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() < 2048);
        FUZZ_CHECK(TrimLineEnd(line) == line);
        total += line.size();
    }
    FUZZ_CHECK(total <= text.size());

    const ServiceListingRead read = ParseServiceListing(lines, pid);
    FUZZ_CHECK(static_cast<int>(read.services.size()) <= kMaxListedServices);
    FUZZ_CHECK(read.anyLine || (!read.hostLine && read.services.empty()));
    FUZZ_CHECK(read.hostLine || read.services.empty());
    HasEssentialService(read.services);
    return 0;
}
