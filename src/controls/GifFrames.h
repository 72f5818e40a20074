#pragma once
// Splitting an animated GIF into single-frame GIFs that the system picture
// decoder can take one by one, with what the player needs to show each.

#include "platform/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

struct GifFrame {
    static constexpr int kRestoreBackground = 2; // disposal: clear the area to the background
    static constexpr int kRestorePrevious = 3;   // disposal: put back what the frame covered

    // Header, logical screen, global colours, this frame's blocks and a trailer.
    std::vector<uint8_t> gif;
    int32_t delay = -1; // hundredths of a second; -1 without a graphic control extension
    int disposal = 0;   // 0 to 7
    // Where the frame lies on the logical screen; a plain-text frame has no geometry
    // of its own and keeps the previous frame's (empty for the first).
    Rect area;
};

struct GifFrames {
    Size screen; // logical screen size in pixels
    // In file order, up to the first block that is unrecognised or runs past the data.
    std::vector<GifFrame> frames;
};

// "GIF" followed by "87a" or "89a"; anything else is decoded whole.
bool IsGif(std::span<const uint8_t> data);

// Nothing (no frames) for data that is not a GIF or lacks a logical screen.
GifFrames SplitGif(std::span<const uint8_t> data);

// How long the player shows a frame; very short delays are slowed down.
uint32_t FrameWaitMs(int32_t delay);
