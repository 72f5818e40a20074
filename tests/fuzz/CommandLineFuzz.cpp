// Any arguments, split at zero bytes, each byte a character of its own (so
// names beyond ASCII come too): the targets are the names in order, at most
// 200 with the rest counted, and the switches are told apart from them.

#include "FuzzSupport.h"

#include "app/CommandLineOptions.h"
#include "process/ProcessNames.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::u16string> args;
    std::u16string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char16_t>(data[i]);
        }
    }
    args.push_back(arg);

    KillBatch batch;
    CommandLineOptions options(batch);
    ParseCommandLine(args, options);

    std::vector<std::u16string> names;
    bool confirm = true;
    bool noSplash = false;
    for (const std::u16string& a : args) {
        if (!a.empty() && (a[0] == u'-' || a[0] == u'/')) {
            confirm = confirm && ToUpperAscii(a.substr(1)) != u"NO_CONFIRM";
            noSplash = noSplash || ToUpperAscii(a.substr(1)) == u"NO_SPLASH";
        } else {
            const bool hasExe = ToUpperAscii(a).find(u".EXE") != std::u16string::npos;
            names.push_back(hasExe ? a : a + u".exe");
        }
    }
    const size_t taken = std::min<size_t>(names.size(), KillBatch::kMaxTargets);
    FUZZ_CHECK(static_cast<size_t>(batch.Count()) == taken);
    FUZZ_CHECK(static_cast<size_t>(options.dropped) == names.size() - taken);
    for (size_t i = 0; i < taken; ++i) {
        FUZZ_CHECK(batch.Targets()[i].name == names[i]);
        FUZZ_CHECK(batch.Targets()[i].processes.empty());
    }
    FUZZ_CHECK(options.confirm == confirm);
    FUZZ_CHECK(options.noSplash == noSplash);
    return 0;
}
