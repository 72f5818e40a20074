#include "scan/ScanList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScanList, SetNamesTakesTwentyAndEmptiesTheRest) {
    ScanList list;
    std::vector<std::string> many;
    for (int i = 0; i < 22; ++i)
        many.push_back("n" + std::to_string(i));
    list.SetNames(many);
    EXPECT_EQ(list.count, 20);
    EXPECT_EQ(list.names[19], "n19");
    list.SetNames({"only.exe"});
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(list.names[0], "only.exe");
    EXPECT_EQ(list.names[1], "");
    EXPECT_EQ(list.names[19], "");
}

} // namespace
