#pragma once
// Finding the web and mail addresses in an edit control's text: the words,
// split at blanks and line breaks, that start with "http://" or "mailto:".

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct TextSpan {
    int32_t start = 0; // character offset in the control's text
    int32_t length = 0;
    bool Contains(int32_t offset) const { return offset >= start && offset < start + length; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The scheme is compared without regard to the case of its letters.
bool IsLinkWord(std::string_view word);

// The words of text that isLink accepts; text starts at firstOffset in the
// control, so the spans are offsets in the control's whole text.
std::vector<TextSpan> FindLinks(std::string_view text, int32_t firstOffset,
                                const std::function<bool(std::string_view)>& isLink = IsLinkWord);

// The link holding the character at offset, or nothing.
const TextSpan* LinkAt(const std::vector<TextSpan>& links, int32_t offset);
