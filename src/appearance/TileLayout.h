#pragma once
// Tiling a rectangle with a picture at its natural size.

#include "platform/Geometry.h"

#include <vector>

// Every tile needed to cover the area, row by row from the top-left corner; the last
// column and row may stick out past the area. None for a tile without size.
std::vector<Rect> CoveringTiles(const Rect& area, Size tile);

// The main window's backdrop: of the covering tiles only the ring the process grid leaves
// free, the first and last column, the first row and the last two rows (where the command
// buttons stand).
std::vector<Rect> BackdropTiles(const Rect& area, Size tile);
