#include "appearance/TileLayout.h"

namespace {

// Tiles needed along one side; an exact multiple needs no extra tile, so the last one
// drawn is always at least partly visible.
int TilesAlong(int length, int tile) {
    return length <= 0 ? 0 : length / tile + (length % tile != 0);
}

template <typename Keep> std::vector<Rect> Tiles(const Rect& area, Size tile, Keep keep) {
    std::vector<Rect> tiles;
    if (tile.cx <= 0 || tile.cy <= 0)
        return tiles;
    const int columns = TilesAlong(area.Width(), tile.cx);
    const int rows = TilesAlong(area.Height(), tile.cy);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!keep(c, r, columns, rows))
                continue;
            const int x = area.left + c * tile.cx;
            const int y = area.top + r * tile.cy;
            tiles.push_back({x, y, x + tile.cx, y + tile.cy});
        }
    }
    return tiles;
}

} // namespace

std::vector<Rect> CoveringTiles(const Rect& area, Size tile) {
    return Tiles(area, tile, [](int, int, int, int) { return true; });
}

std::vector<Rect> BackdropTiles(const Rect& area, Size tile) {
    return Tiles(area, tile, [](int c, int r, int columns, int rows) {
        return c == 0 || c >= columns - 1 || r == 0 || r >= rows - 2;
    });
}
