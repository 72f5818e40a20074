// Any text, the first two bytes giving where it starts in the control: the
// links found are the link words of the text, in order, and each is found
// again by its characters.

#include "FuzzSupport.h"

#include "controls/LinkFinder.h"

namespace {

bool IsBreak(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto first = TakeFront<uint16_t>(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TextSpan> links = FindLinks(text, first);

    // The model: split at every break, keep the words that start with a scheme.
    std::vector<TextSpan> expected;
    for (size_t start = 0; start <= text.size();) {
        size_t end = start;
        while (end < text.size() && !IsBreak(text[end]))
            ++end;
        if (IsLinkWord(text.substr(start, end - start)))
            expected.push_back(
                {first + static_cast<int32_t>(start), static_cast<int32_t>(end - start)});
        start = end + 1;
    }
    FUZZ_CHECK(links == expected);
    for (const TextSpan& link : links) {
        FUZZ_CHECK(link.length >= 7);
        FUZZ_CHECK(LinkAt(links, link.start) == &link);
        FUZZ_CHECK(LinkAt(links, link.start + link.length - 1) == &link);
    }
    FUZZ_CHECK(LinkAt(links, first - 1) == nullptr);
    FUZZ_CHECK(LinkAt(links, first + static_cast<int32_t>(size)) == nullptr);
    return 0;
}
