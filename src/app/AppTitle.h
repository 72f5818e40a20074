#pragma once
// The application's title line: the log's start-line title and the scan list
// file's signature, which stores it behind a one-byte length, so its length is
// part of that file format.

#include <cstddef>

inline constexpr char AppTitle[] = "Quellwarden 3.0 (c) 2003-26 Velmor";
inline constexpr size_t kAppTitleLength = sizeof AppTitle - 1;
static_assert(kAppTitleLength == 34, "the title line is stored with its length of 34");
