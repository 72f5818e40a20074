// Any text: the number at its front is the one the C runtime reads there.

#include "FuzzSupport.h"

#include "platform/DecimalPrefix.h"

#include <cerrno>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DecimalPrefix number = ReadDecimalPrefix(text);
    FUZZ_CHECK(number.digits <= number.length && number.length <= text.size());
    FUZZ_CHECK(number.magnitude <= DecimalPrefix::kMagnitudeCap);
    if (number.digits == 0)
        return 0;

    // The runtime stops at the first zero byte, which is no digit either.
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    FUZZ_CHECK(static_cast<size_t>(end - begin) == number.length);
    if (number.magnitude < DecimalPrefix::kMagnitudeCap && errno == 0) {
        const unsigned long long expected =
            number.negative ? 0ULL - number.magnitude : number.magnitude;
        FUZZ_CHECK(value == expected);
    }
    return 0;
}
