#pragma once
// The product's own constants: its names, its web addresses and its registry
// key. Logic only, so that every layer may use them.

#include "res/Version.h"

#include <cstddef>

// The application's title line: the log's start-line title and the scan list
// file's signature, which stores it behind a one-byte length, so its length is
// part of that file format.
inline constexpr char AppTitle[] = QW_PRODUCT_LINE " (c) 2003-26 Velmor";
inline constexpr size_t kAppTitleLength = sizeof AppTitle - 1;
static_assert(kAppTitleLength == 34, "the title line is stored with its length of 34");

// What every window's banner shows unless told otherwise: the product's title, the maker's
// web address as caption line, the application icon beside them and the caption faces.
constexpr const char* kBannerTitle = QW_PRODUCT_LINE;
constexpr const char* kMakerAddress = "http://www.velmor.example";
// Icon placement: at the strip's start (1), centred across it (4).
constexpr int kBannerIconPlacement = 5;
// First of the twelve caption button faces (three per button) in "IDR_IMG".
constexpr int kCaptionFaceBase = 300;

// The web sites the program sends the user to for a look-up. Plain http, so
// that the link-aware edit, which knows only "http://" and "mailto:", shows
// the addresses as links.
inline constexpr char kWebSearchSite[] = "http://www.websearch.example";
inline constexpr char kFileInfoSite[] = "http://www.fileinfo.example";
// How the file-information site is named in the process menu.
inline constexpr char kFileInfoSiteName[] = "FileInfo";

// The registry key that holds the program's settings.
inline constexpr char ParametersKey[] = "Software\\Velmor\\Quellwarden\\Parameters";
