#include "controls/LinkFinder.h"

#include <algorithm>

namespace {

constexpr char kWordBreaks[] = "\t\n\r ";

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithFolded(std::string_view word, std::string_view lowerPrefix) {
    return word.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), word.begin(),
                      [](char p, char w) { return p == LowerAscii(w); });
}

} // namespace

bool IsLinkWord(std::string_view word) {
    if (word.empty() || std::string_view(kWordBreaks).find(word[0]) != std::string_view::npos)
        return false;
    return StartsWithFolded(word, "http://") || StartsWithFolded(word, "mailto:");
}

std::vector<TextSpan> FindLinks(std::string_view text, int32_t firstOffset,
                                const std::function<bool(std::string_view)>& isLink) {
    std::vector<TextSpan> links;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = std::min(text.find_first_of(kWordBreaks, pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        if (isLink(word)) {
            links.push_back(
                {firstOffset + static_cast<int32_t>(pos), static_cast<int32_t>(word.size())});
        }
        pos = end + 1;
    }
    return links;
}

const TextSpan* LinkAt(const std::vector<TextSpan>& links, int32_t offset) {
    const auto link = std::find_if(links.begin(), links.end(),
                                   [offset](const TextSpan& l) { return l.Contains(offset); });
    return link == links.end() ? nullptr : &*link;
}
