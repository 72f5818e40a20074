#pragma once
// The main window's placement as it is kept between runs: the ten fields of the
// system's WINDOWPLACEMENT written as one line of text ("WindowData").

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WindowPlacement {
    static constexpr uint32_t kRestoreToMaximized = 2; // WPF_RESTORETOMAXIMIZED
    static constexpr uint32_t kShowNormal = 1;         // SW_SHOWNORMAL
    static constexpr uint32_t kShowMaximized = 3;      // SW_SHOWMAXIMIZED

    uint32_t flags = 0;
    uint32_t showCmd = 0;
    Point minPosition;
    Point maxPosition;
    Rect normalPosition;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// "flags,showCmd,minX,minY,maxX,maxY,left,top,right,bottom", no blanks.
std::string FormatWindowData(const WindowPlacement& placement);

// The ten numbers back, as scanf's "%u,%u,%d,..." reads them (blanks before a number and
// anything after the tenth are allowed); nothing when fewer than ten numbers are there or
// one does not fit its field.
std::optional<WindowPlacement> ParseWindowData(std::string_view text);

// What is stored on closing: of the flags only "maximised" survives.
WindowPlacement PlacementToSave(WindowPlacement current, bool maximised);

// What is applied on start: the stored showCmd is ignored so the window never starts
// minimised; it opens maximised when it was closed so.
WindowPlacement PlacementToRestore(WindowPlacement stored);

// The stored normal rectangle made visible in area, the work area of the monitor nearest to
// it, in the same coordinates: grown to the window's minimum size, shrunk to the area where
// it is larger, moved in where it lies outside. Any 32-bit corners are taken.
Rect FitIntoArea(const Rect& stored, const Rect& area, Size minimum);

// The rectangle's centre, kept within a billion of the origin so that the caller can shift
// it to other coordinates and look up the monitor nearest to it.
Point NearestPointOf(const Rect& rect);
