// Version resources of real executables: a helper's and this program's own.

#include "TestSupport.h"

#include "platform/ModuleDirectory.h"
#include "platform/VersionResource.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionResource, FileAndProductVersionsAreReadApart) {
    TestDirectory dir;
    const VersionResource versioned(dir.Helper("versioned"));
    uint32_t most = 0;
    uint32_t least = 0;
    ASSERT_TRUE(versioned.FileVersion(most, least));
    EXPECT_EQ(most, (1u << 16) | 2u);
    EXPECT_EQ(least, (3u << 16) | 4u);
    ASSERT_TRUE(versioned.ProductVersion(most, least));
    EXPECT_EQ(most, (4u << 16) | 7u);
    EXPECT_EQ(least, (1203u << 16) | 9u);
}

TEST(VersionResource, WithoutAResourceTheNumbersAreLeftAlone) {
    TestDirectory dir;
    const VersionResource none(dir.Helper("silent"));
    uint32_t most = 11;
    uint32_t least = 12;
    EXPECT_FALSE(none.FileVersion(most, least));
    EXPECT_FALSE(none.ProductVersion(most, least));
    EXPECT_EQ(most, 11u);
    EXPECT_EQ(least, 12u);
    EXPECT_EQ(none.String("CompanyName"), "");
}

} // namespace
