// Any reply of the web site, as the check reads it (at most 512 bytes): the
// version keeps 16 bits per number, the link is a web address or nothing, and
// the verdict and the text shown follow from the version alone.

#include "FuzzSupport.h"

#include "controls/LinkTargets.h"
#include "update/VersionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data),
                                 size < kVersionFileBytes ? size : kVersionFileBytes);
    const VersionFile file = ParseVersionFile(reply);
    FUZZ_CHECK((file.latest.ls & 0xFFFF) == 0);
    FUZZ_CHECK(file.link.empty() || IsWebAddress(file.link));
    FUZZ_CHECK(file.link.size() <= reply.size());
    FUZZ_CHECK(file.link.find_first_of("|\r\n") == std::string::npos);

    const UpdateResult result = CompareVersions({0x00030000, 0}, file.latest);
    const bool newer = file.latest.ms > 0x00030000 || file.latest.ls > 0;
    FUZZ_CHECK(result == (newer ? UpdateResult::Newer : UpdateResult::Latest));
    const std::string shown = FormatVersion(file.latest);
    FUZZ_CHECK(shown.size() >= 3 && shown.size() <= 12);
    return 0;
}
