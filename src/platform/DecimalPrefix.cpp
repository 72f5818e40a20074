#include "platform/DecimalPrefix.h"

#include <algorithm>
#include <cctype>

DecimalPrefix ReadDecimalPrefix(std::string_view text) {
    DecimalPrefix number;
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
         ++i, ++number.digits)
        number.magnitude = std::min(number.magnitude * 10 + static_cast<uint64_t>(text[i] - '0'),
                                    DecimalPrefix::kMagnitudeCap);
    number.length = i;
    return number;
}
