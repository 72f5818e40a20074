#include "controls/GifFrames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Writes small GIFs block by block. The pictures are real (every pixel colour 0),
// so the pieces the splitter makes are GIFs any decoder takes.
class GifBuilder {
  public:
    explicit GifBuilder(int width, int height, const std::string& version = "89a") {
        Text("GIF" + version);
        Word(width);
        Word(height);
        bytes.insert(bytes.end(), {0x80, 0, 0}); // two global colours
        bytes.insert(bytes.end(), {0, 0, 0, 255, 255, 255});
    }

    GifBuilder& Control(int delay, int disposal) {
        bytes.insert(bytes.end(), {0x21, 0xF9, 4, static_cast<uint8_t>(disposal << 2)});
        Word(delay);
        bytes.insert(bytes.end(), {0, 0});
        return *this;
    }

    GifBuilder& Loop() {
        bytes.insert(bytes.end(), {0x21, 0xFF, 11});
        Text("NETSCAPE2.0");
        bytes.insert(bytes.end(), {3, 1, 0, 0, 0});
        return *this;
    }

    GifBuilder& Comment() {
        bytes.insert(bytes.end(), {0x21, 0xFE, 2, 'h', 'i', 3, 'y', 'o', 'u', 0});
        return *this;
    }

    GifBuilder& PlainText() {
        bytes.insert(bytes.end(), {0x21, 0x01, 12});
        bytes.insert(bytes.end(), 12, 0);
        bytes.insert(bytes.end(), {1, 'x', 0});
        return *this;
    }

    GifBuilder& Image(int left, int top, int width, int height, bool localColours = false) {
        bytes.push_back(0x2C);
        Word(left);
        Word(top);
        Word(width);
        Word(height);
        bytes.push_back(localColours ? 0x81 : 0); // four local colours
        if (localColours)
            bytes.insert(bytes.end(), 12, 0x40);
        Pixels(width * height);
        return *this;
    }

    std::vector<uint8_t> Finish() {
        bytes.push_back(0x3B);
        return bytes;
    }

    std::vector<uint8_t> bytes;

  private:
    void Text(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void Word(int value) {
        bytes.push_back(static_cast<uint8_t>(value));
        bytes.push_back(static_cast<uint8_t>(value >> 8));
    }

    // LZW at 3 bits with a clear code before each pixel, so the table never grows;
    // the data goes out in sub-blocks of at most 5 bytes to exercise the chains.
    void Pixels(int count) {
        std::vector<uint8_t> packed;
        uint32_t bits = 0;
        int used = 0;
        const auto put = [&](uint32_t code) {
            bits |= code << used;
            used += 3;
            while (used >= 8) {
                packed.push_back(static_cast<uint8_t>(bits));
                bits >>= 8;
                used -= 8;
            }
        };
        for (int i = 0; i < count; ++i) {
            put(4);
            put(0);
        }
        put(5);
        if (used > 0)
            packed.push_back(static_cast<uint8_t>(bits));
        bytes.push_back(2); // minimum code size
        for (size_t at = 0; at < packed.size(); at += 5) {
            const size_t n = std::min<size_t>(5, packed.size() - at);
            bytes.push_back(static_cast<uint8_t>(n));
            bytes.insert(bytes.end(), packed.begin() + at, packed.begin() + at + n);
        }
        bytes.push_back(0);
    }
};

std::vector<uint8_t> Prefix(const std::vector<uint8_t>& gif) {
    return {gif.begin(), gif.begin() + 13 + 6};
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(GifFrames, OneFrameIsTheWholeFileAgain) {
    const auto gif = GifBuilder(3, 2).Control(7, 1).Image(0, 0, 3, 2).Finish();
    ASSERT_TRUE(IsGif(gif));
    const GifFrames split = SplitGif(gif);
    EXPECT_EQ(split.screen, (Size{3, 2}));
    ASSERT_EQ(split.frames.size(), 1u);
    EXPECT_EQ(split.frames[0].gif, gif);
    EXPECT_EQ(split.frames[0].delay, 7);
    EXPECT_EQ(split.frames[0].disposal, 1);
    EXPECT_EQ(split.frames[0].area, (Rect{0, 0, 3, 2}));
}

TEST(GifFrames, FourFramesKeepTheirDelaysAndTheirOwnBlocksOnly) {
    GifBuilder builder(4, 4);
    builder.Loop().Comment();
    const size_t firstFrame = builder.bytes.size();
    builder.Control(0, 0).Comment().Image(0, 0, 4, 4);
    const size_t secondFrame = builder.bytes.size();
    builder.Control(2, 0).Image(1, 0, 2, 3, true);
    builder.Control(4, 0).Image(0, 1, 1, 1);
    builder.Comment().Control(5, 0).Image(3, 3, 1, 1);
    const auto gif = builder.Finish();

    const GifFrames split = SplitGif(gif);
    ASSERT_EQ(split.frames.size(), 4u);
    const int32_t delays[] = {0, 2, 4, 5};
    const uint32_t waits[] = {100, 100, 100, 50};
    const Rect areas[] = {{0, 0, 4, 4}, {1, 0, 3, 3}, {0, 1, 1, 2}, {3, 3, 4, 4}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const GifFrame& frame = split.frames[i];
        EXPECT_EQ(frame.delay, delays[i]);
        EXPECT_EQ(FrameWaitMs(frame.delay), waits[i]);
        EXPECT_EQ(frame.area, areas[i]);
        // Each piece is a GIF of one frame with the same screen, delay and place.
        const GifFrames again = SplitGif(frame.gif);
        EXPECT_EQ(again.screen, (Size{4, 4}));
        ASSERT_EQ(again.frames.size(), 1u);
        EXPECT_EQ(again.frames[0].gif, frame.gif);
        EXPECT_EQ(again.frames[0].delay, delays[i]);
        EXPECT_EQ(again.frames[0].area, areas[i]);
    }
    // The loop and comment before the first control block stay out; the comment
    // between a control block and its image goes along.
    const std::vector<uint8_t> first(gif.begin() + firstFrame, gif.begin() + secondFrame);
    EXPECT_EQ(split.frames[0].gif, Concat(Concat(Prefix(gif), first), {0x3B}));
}

TEST(GifFrames, DisposalAndFramesWithoutControlBlock) {
    const auto gif = GifBuilder(8, 8)
                         .Control(10, 2)
                         .Image(1, 2, 3, 4)
                         .Control(10, 3)
                         .Image(0, 0, 8, 8)
                         .Image(5, 5, 2, 2) // no control block: no delay, disposal 0
                         .PlainText()       // draws where the previous frame did
                         .Finish();
    const GifFrames split = SplitGif(gif);
    ASSERT_EQ(split.frames.size(), 4u);
    EXPECT_EQ(split.frames[0].disposal, GifFrame::kRestoreBackground);
    EXPECT_EQ(split.frames[1].disposal, GifFrame::kRestorePrevious);
    EXPECT_EQ(split.frames[2].disposal, 0);
    EXPECT_EQ(split.frames[2].delay, -1);
    EXPECT_EQ(FrameWaitMs(split.frames[2].delay), 100u);
    EXPECT_EQ(split.frames[3].area, (Rect{5, 5, 7, 7}));
    EXPECT_EQ(split.frames[3].delay, -1);
}

TEST(GifFrames, TruncatedFileGivesTheFramesBeforeTheDamage) {
    GifBuilder builder(4, 4);
    builder.Loop();
    std::vector<size_t> frameEnds;
    for (int i = 0; i < 3; ++i) {
        builder.Control(3, 0).Comment().Image(0, 0, 4, 4, i == 1);
        frameEnds.push_back(builder.bytes.size());
    }
    const auto gif = builder.Finish();

    // Every length, each in a buffer of exactly that size so that a read past
    // the end would be caught.
    for (size_t n = 0; n <= gif.size(); ++n) {
        SCOPED_TRACE(n);
        const std::vector<uint8_t> cut(gif.begin(), gif.begin() + n);
        size_t whole = 0;
        while (whole < frameEnds.size() && frameEnds[whole] <= n)
            ++whole;
        EXPECT_EQ(SplitGif(cut).frames.size(), whole);
    }
}

TEST(GifFrames, AnUnrecognisedBlockEndsTheSplit) {
    for (const std::vector<uint8_t>& stray : {std::vector<uint8_t>{0x00}, {0x21, 0x99, 0}}) {
        GifBuilder builder(2, 2);
        builder.Control(2, 0).Image(0, 0, 2, 2);
        builder.bytes.insert(builder.bytes.end(), stray.begin(), stray.end());
        const auto gif = builder.Control(2, 0).Image(0, 0, 2, 2).Finish();
        EXPECT_EQ(SplitGif(gif).frames.size(), 1u);
    }
}

TEST(GifFrames, OnlyTheTwoKnownVersionsAreSplit) {
    const auto frames = [](const std::string& version) {
        return GifBuilder(2, 2, version).Control(2, 0).Image(0, 0, 2, 2).Image(0, 0, 1, 1).Finish();
    };
    EXPECT_TRUE(IsGif(frames("87a")));
    EXPECT_EQ(SplitGif(frames("87a")).frames.size(), 2u);
    for (const char* other : {"90a", "89b", "8", ""}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(IsGif(frames(other)));
        EXPECT_TRUE(SplitGif(frames(other)).frames.empty());
    }
    auto lowerCase = frames("89a");
    lowerCase[0] = 'g';
    EXPECT_FALSE(IsGif(lowerCase));
    const std::vector<uint8_t> headerOnly = {'G', 'I', 'F', '8', '9', 'a', 2, 0};
    EXPECT_TRUE(IsGif(headerOnly));
    EXPECT_TRUE(SplitGif(headerOnly).frames.empty());
}

TEST(GifFrames, TheProgramsAnimation) {
    std::ifstream file(QW_ART_DIR "/anim_191.gif", std::ios::binary);
    ASSERT_TRUE(file);
    const std::vector<uint8_t> gif{std::istreambuf_iterator<char>(file), {}};
    ASSERT_TRUE(IsGif(gif));
    const GifFrames split = SplitGif(gif);
    EXPECT_EQ(split.screen, (Size{16, 16}));
    ASSERT_EQ(split.frames.size(), 4u);
    for (const GifFrame& frame : split.frames) {
        EXPECT_EQ(frame.delay, 2);
        EXPECT_EQ(FrameWaitMs(frame.delay), 100u);
        EXPECT_EQ(SplitGif(frame.gif).frames.size(), 1u);
        EXPECT_EQ(frame.gif.back(), 0x3B);
    }
}

} // namespace
