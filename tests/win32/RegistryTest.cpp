// The registry keys on the test prefix's real registry.

#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class RegistryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path = std::string("Software\\Velmor\\QuellwardenTests\\") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    }
    void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str()); }

    RegistryKey Reading() const {
        return RegistryKey(HKEY_CURRENT_USER, path.c_str(), RegistryAccess::Read);
    }
    RegistryKey Writing() const {
        return RegistryKey(HKEY_CURRENT_USER, path.c_str(), RegistryAccess::Write);
    }

    std::string path;
};

TEST_F(RegistryTest, NothingIsReadOrWrittenBeforeTheBranchExists) {
    EXPECT_EQ(Reading().Status(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Reading().ReadDword("A"), std::nullopt);
    EXPECT_EQ(Reading().ReadString("B"), std::nullopt);
    EXPECT_EQ(Writing().WriteDword("A", 1), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Writing().WriteString("B", "x"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Reading().Status(), ERROR_FILE_NOT_FOUND) << "a failed write makes no key";

    EXPECT_EQ(CreateBranch(HKEY_CURRENT_USER, path.c_str()), ERROR_SUCCESS);
    EXPECT_EQ(CreateBranch(HKEY_CURRENT_USER, path.c_str()), ERROR_SUCCESS)
        << "an existing branch is fine";
    EXPECT_EQ(Reading().Status(), ERROR_SUCCESS);
    EXPECT_EQ(Reading().ReadDword("A"), std::nullopt) << "a missing value gives nothing";
}

TEST_F(RegistryTest, ABranchThatCannotBeMadeSaysWhy) {
    const HKEY noRoot = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x7ff0));
    const LONG status = CreateBranch(noRoot, "Software");
    EXPECT_NE(status, ERROR_SUCCESS);
    EXPECT_EQ(BranchFailureText("Software\\X", 6),
              "System Error: Unable to Create Branch Software\\X !!!!! (6) ");
}

TEST_F(RegistryTest, CreateMakesTheKeyForItsWrites) {
    const RegistryKey created = RegistryKey::Create(HKEY_CURRENT_USER, path.c_str());
    EXPECT_EQ(created.Status(), ERROR_SUCCESS);
    EXPECT_EQ(created.WriteDword("LastCheck", 42), ERROR_SUCCESS);
    EXPECT_EQ(Reading().ReadDword("LastCheck"), 42u);
    EXPECT_EQ(RegistryKey::Create(HKEY_CURRENT_USER, path.c_str()).WriteDword("LastCheck", 43),
              ERROR_SUCCESS)
        << "an existing key is opened";
    EXPECT_EQ(Reading().ReadDword("LastCheck"), 43u);
}

TEST_F(RegistryTest, AKeyOpenedForReadingDoesNotWrite) {
    CreateBranch(HKEY_CURRENT_USER, path.c_str());
    EXPECT_NE(Reading().WriteDword("A", 1), ERROR_SUCCESS);
    EXPECT_EQ(Reading().ReadDword("A"), std::nullopt);
}

TEST_F(RegistryTest, ValuesRoundTripAndSmallValuesOfOtherTypesReadAsBytes) {
    CreateBranch(HKEY_CURRENT_USER, path.c_str());
    const RegistryKey key = Writing();
    EXPECT_EQ(key.WriteDword("Colour", 0x008B0000), ERROR_SUCCESS);
    EXPECT_EQ(key.WriteString("WindowData", "0,1,-1,-1,-1,-1,100,80,850,640"), ERROR_SUCCESS);
    EXPECT_EQ(Reading().ReadDword("Colour"), 0x008B0000u);
    EXPECT_EQ(Reading().ReadString("WindowData"), "0,1,-1,-1,-1,-1,100,80,850,640");

    // "abc" with its terminator is four bytes: read as a number byte for byte.
    key.WriteString("Short", "abc");
    EXPECT_EQ(Reading().ReadDword("Short"), 0x00636261u);
    key.WriteString("Long", "abcdef");
    EXPECT_EQ(Reading().ReadDword("Long"), std::nullopt);
}

TEST_F(RegistryTest, StringsOfFiveHundredBytesOrMoreCannotBeRead) {
    CreateBranch(HKEY_CURRENT_USER, path.c_str());
    Writing().WriteString("Fits", std::string(499, 'x'));
    Writing().WriteString("TooLong", std::string(500, 'x'));
    EXPECT_EQ(Reading().ReadString("Fits"), std::string(499, 'x'));
    EXPECT_EQ(Reading().ReadString("TooLong"), std::nullopt);
}

} // namespace
