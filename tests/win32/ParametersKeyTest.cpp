// The registry operations on the test prefix's real registry.

#include "app/ParametersKey.h"

#include <gtest/gtest.h>

namespace {

class ParametersKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = std::string("Software\\Velmor\\QuellwardenTests\\") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    }
    void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str()); }
    std::string path;
};

TEST_F(ParametersKeyTest, NothingIsReadOrWrittenBeforeTheBranchExists) {
    DWORD value = 77;
    std::string text = "kept";
    EXPECT_NE(ReadDword(HKEY_CURRENT_USER, path.c_str(), "A", value), ERROR_SUCCESS);
    EXPECT_NE(ReadString(HKEY_CURRENT_USER, path.c_str(), "B", text), ERROR_SUCCESS);
    EXPECT_NE(WriteDword(HKEY_CURRENT_USER, path.c_str(), "A", REG_DWORD, 1), ERROR_SUCCESS);
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(text, "kept");

    EXPECT_EQ(CreateBranch(HKEY_CURRENT_USER, path.c_str()), 1);
    EXPECT_EQ(CreateBranch(HKEY_CURRENT_USER, path.c_str()), 1) << "an existing branch is fine";
    EXPECT_NE(ReadDword(HKEY_CURRENT_USER, path.c_str(), "A", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 77u) << "a missing value keeps the default";
}

TEST_F(ParametersKeyTest, ValuesRoundTripAndSmallValuesOfOtherTypesReadAsBytes) {
    CreateBranch(HKEY_CURRENT_USER, path.c_str());
    EXPECT_EQ(WriteDword(HKEY_CURRENT_USER, path.c_str(), "Colour", REG_DWORD, 0x008B0000),
              ERROR_SUCCESS);
    EXPECT_EQ(WriteString(HKEY_CURRENT_USER, path.c_str(), "WindowData", REG_SZ,
                          "0,1,-1,-1,-1,-1,100,80,850,640"),
              ERROR_SUCCESS);
    DWORD value = 0;
    std::string text;
    EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, path.c_str(), "Colour", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 0x008B0000u);
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path.c_str(), "WindowData", text), ERROR_SUCCESS);
    EXPECT_EQ(text, "0,1,-1,-1,-1,-1,100,80,850,640");

    // "abc" with its terminator is four bytes: read as a number byte for byte.
    WriteString(HKEY_CURRENT_USER, path.c_str(), "Short", REG_SZ, "abc");
    EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, path.c_str(), "Short", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 0x00636261u);
    value = 5;
    WriteString(HKEY_CURRENT_USER, path.c_str(), "Long", REG_SZ, "abcdef");
    EXPECT_NE(ReadDword(HKEY_CURRENT_USER, path.c_str(), "Long", value), ERROR_SUCCESS);
    EXPECT_EQ(value, 5u);
}

TEST_F(ParametersKeyTest, StringsOfFiveHundredBytesOrMoreCannotBeRead) {
    CreateBranch(HKEY_CURRENT_USER, path.c_str());
    WriteString(HKEY_CURRENT_USER, path.c_str(), "Fits", REG_SZ, std::string(499, 'x'));
    WriteString(HKEY_CURRENT_USER, path.c_str(), "TooLong", REG_SZ, std::string(500, 'x'));
    std::string text = "default";
    EXPECT_EQ(ReadString(HKEY_CURRENT_USER, path.c_str(), "Fits", text), ERROR_SUCCESS);
    EXPECT_EQ(text.size(), 499u);
    text = "default";
    EXPECT_NE(ReadString(HKEY_CURRENT_USER, path.c_str(), "TooLong", text), ERROR_SUCCESS);
    EXPECT_EQ(text, "default");
}

} // namespace
