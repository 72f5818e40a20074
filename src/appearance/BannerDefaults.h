#pragma once
// What every window's banner shows unless told otherwise: the product's title, the maker's
// web address as caption line, the application icon beside them and the caption faces.

constexpr const char* kBannerTitle = "Quellwarden 3.0";
constexpr const char* kMakerAddress = "http://www.velmor.example";

// Icon placement: at the strip's start (1), centred across it (4).
constexpr int kBannerIconPlacement = 5;
// First of the twelve caption button faces (three per button) in "IDR_IMG".
constexpr int kCaptionFaceBase = 300;
