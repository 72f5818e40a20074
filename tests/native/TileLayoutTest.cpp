#include "appearance/TileLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

// Column and row of each tile of a grid of 10 x 10 tiles starting at (left, top).
Cells CellsOf(const std::vector<Rect>& tiles, int left, int top) {
    Cells cells;
    for (const Rect& t : tiles) {
        EXPECT_EQ(t.Width(), 10);
        EXPECT_EQ(t.Height(), 10);
        cells.insert({(t.left - left) / 10, (t.top - top) / 10});
    }
    return cells;
}

Cells Ring(int columns, int rows) {
    Cells cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (c == 0 || c == columns - 1 || r == 0 || r >= rows - 2)
                cells.insert({c, r});
    return cells;
}

TEST(TileLayout, BackdropDrawsTheRingAroundTheGrid) {
    // 10 tiles across and 8 down, the last ones partly visible.
    const auto tiles = BackdropTiles({5, 7, 100, 82}, {10, 10});
    EXPECT_EQ(tiles.size(), 40u);
    EXPECT_EQ(CellsOf(tiles, 5, 7), Ring(10, 8));
}

TEST(TileLayout, BackdropOfAnExactMultipleEndsWithTheVisibleColumnAndRows) {
    const auto tiles = BackdropTiles({0, 0, 100, 80}, {10, 10});
    EXPECT_EQ(CellsOf(tiles, 0, 0), Ring(10, 8));
    for (const Rect& t : tiles) {
        EXPECT_LT(t.left, 100);
        EXPECT_LT(t.top, 80);
    }
}

TEST(TileLayout, CoveringTilesFillTheAreaRowByRow) {
    const auto tiles = CoveringTiles({5, 5, 30, 20}, {10, 10});
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0], (Rect{5, 5, 15, 15}));
    EXPECT_EQ(tiles[2], (Rect{25, 5, 35, 15}));
    EXPECT_EQ(tiles[3], (Rect{5, 15, 15, 25}));
    EXPECT_EQ(CoveringTiles({0, 0, 20, 20}, {10, 10}).size(), 4u);
}

TEST(TileLayout, NoTilesWithoutSize) {
    EXPECT_TRUE(CoveringTiles({0, 0, 100, 100}, {0, 10}).empty());
    EXPECT_TRUE(BackdropTiles({0, 0, 100, 100}, {10, 0}).empty());
    EXPECT_TRUE(BackdropTiles({0, 0, 100, 100}, {-10, 10}).empty());
    EXPECT_TRUE(BackdropTiles({0, 0, 0, 0}, {10, 10}).empty());
    EXPECT_TRUE(CoveringTiles({50, 50, 10, 10}, {10, 10}).empty());
}

} // namespace
