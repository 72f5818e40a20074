// Any bytes as a scan list file: a failed load leaves the list alone; a list
// that loads is within its limits and comes back unchanged through the writer.

#include "FuzzSupport.h"

#include "scan/ScanListCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScanList before;
    before.SetNames({"keep.exe"});
    before.frequency = 1234;
    ScanList list = before;
    const ScanListResult result = DecodeScanList({data, size}, Latin1, list);
    const bool loaded =
        result == ScanListResult::Loaded || result == ScanListResult::CountOutOfRange;
    FUZZ_CHECK(ScanListLoadMessage(result, "x.skl", list, size).empty() ==
               (result == ScanListResult::Loaded));
    if (!loaded) {
        FUZZ_CHECK(list == before);
        return 0;
    }
    FUZZ_CHECK(list.count >= 0 && list.count <= ScanList::kMaxNames);
    FUZZ_CHECK(list.active == list.autoStart);

    ScanList expected = list;
    for (int i = list.count; i < ScanList::kMaxNames; ++i)
        expected.names[i].clear();
    ScanList again;
    FUZZ_CHECK(DecodeScanList(EncodeScanList(list), Latin1, again) == ScanListResult::Loaded);
    FUZZ_CHECK(again == expected);
    return 0;
}
