#include "appearance/TextureTable.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(TextureTable, IndicesNameResources400To420) {
    EXPECT_EQ(TextureResourceId(0), 400);
    EXPECT_EQ(TextureResourceId(10), 410);
    EXPECT_EQ(TextureResourceId(20), 420);
}

TEST(TextureTable, IndicesOutsideTheTableGiveTheFirstTexture) {
    for (const int index : {-1, 21, 22, INT_MIN, INT_MAX})
        EXPECT_EQ(TextureResourceId(index), 400) << index;
}

} // namespace
