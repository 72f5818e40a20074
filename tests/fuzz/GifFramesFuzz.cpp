// Any bytes as an animation: every frame is a GIF of its own that splits into
// exactly itself again, with the same timing.

#include "FuzzSupport.h"

#include "controls/GifFrames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const GifFrames split = SplitGif(bytes);
    if (!IsGif(bytes))
        FUZZ_CHECK(split.frames.empty());
    for (const GifFrame& frame : split.frames) {
        FUZZ_CHECK(IsGif(frame.gif) && frame.gif.back() == 0x3B);
        FUZZ_CHECK(frame.disposal >= 0 && frame.disposal <= 7);
        FUZZ_CHECK(frame.delay >= -1 && frame.delay <= 0xFFFF);
        FUZZ_CHECK(FrameWaitMs(frame.delay) > 0);
        const GifFrames alone = SplitGif(frame.gif);
        FUZZ_CHECK(alone.frames.size() == 1);
        FUZZ_CHECK(alone.screen == split.screen);
        FUZZ_CHECK(alone.frames[0].gif == frame.gif);
        FUZZ_CHECK(alone.frames[0].delay == frame.delay);
        FUZZ_CHECK(alone.frames[0].disposal == frame.disposal);
    }
    return 0;
}
