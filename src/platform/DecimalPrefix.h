#pragma once
// The decimal number at the front of a text, read the way the C runtime reads
// one: blanks skipped, an optional sign, then the digits up to the first other
// character.

#include <cstddef>
#include <cstdint>
#include <string_view>

struct DecimalPrefix {
    static constexpr uint64_t kMagnitudeCap = uint64_t{1} << 40; // past every 32-bit value

    bool negative = false;
    uint64_t magnitude = 0; // stops growing at kMagnitudeCap
    size_t digits = 0;      // none: there is no number
    size_t length = 0;      // characters read, blanks and sign included
};

DecimalPrefix ReadDecimalPrefix(std::string_view text);
