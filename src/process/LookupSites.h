#pragma once
// The web sites the program sends the user to for a look-up. Plain http, so
// that the link-aware edit, which knows only "http://" and "mailto:", shows
// the addresses as links.

inline constexpr char kWebSearchSite[] = "http://www.websearch.example";
inline constexpr char kFileInfoSite[] = "http://www.fileinfo.example";
// How the file-information site is named in the process menu.
inline constexpr char kFileInfoSiteName[] = "FileInfo";
