#pragma once
// Where a picture lands in a target rectangle under its draw flags.

#include "platform/Geometry.h"

#include <cstdint>

// Exactly this value: stretched to fill the target.
constexpr uint32_t kPictureStretch = 0x10000;
// Any bit of 0xFFC0: fitted inside the target keeping its aspect ratio, centred; 0x40 alone
// at 100 %, the lowest of 0x80..0x8000 set at 90 % down to 10 %. Otherwise natural size,
// placed by the alignment bits: 8 right, 4 left, 1 centred; 0x20 top, 0x10 bottom, 2 centred.
constexpr uint32_t kPictureFit = 0x40;

// The destination of a picture of the given size in pixels. An empty result means nothing
// to draw: a picture without size, or a fit into a target without size.
Rect PictureDestination(uint32_t flags, const Rect& target, Size picture);
