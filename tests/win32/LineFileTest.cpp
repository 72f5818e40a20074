// The line reader on real files: the cause the user is told when a file cannot
// be opened, and what is left of each line.

#include "TestSupport.h"

#include "platform/ModuleDirectory.h"
#include "process/LineFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Lines = std::vector<std::string>;

class LineFileTest : public ::testing::Test {
  protected:
    Lines ReadAll(const std::string& bytes) {
        WriteFileBytes(dir.File("lines.txt"), bytes);
        EXPECT_EQ(file.Open(dir.File("lines.txt")), std::nullopt);
        Lines lines;
        while (file.ReadLine())
            lines.push_back(file.Line());
        EXPECT_EQ(file.Line(), "") << "cleared at the end";
        return lines;
    }

    TestDirectory dir;
    LineFile file;
};

TEST_F(LineFileTest, FailedOpensNameTheirCause) {
    const std::string present = dir.File("present.txt");
    WriteFileBytes(present, "x\r\n");
    UniqueFile exclusive(
        CreateFileA(present.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(exclusive);

    const struct {
        std::string path;
        std::string cause;
    } cases[] = {
        {dir.File("missing.csv"), "File Not Found"},
        {dir.File("no such directory\\missing.csv"), "Invalid Path"},
        {dir.Path(), "Access Denied"},
        {present, "Sharing Violation"},
    };
    for (const auto& c : cases) {
        const std::optional<DWORD> error = file.Open(c.path);
        ASSERT_TRUE(error) << c.path;
        EXPECT_EQ(OpenFailureText(*error), "Unable to Open File ... " + c.cause) << c.path;
    }
}

// The caller decides what to tell: the reader itself shows nothing.
TEST_F(LineFileTest, FailedOpenIsSilent) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    EXPECT_EQ(file.Open(dir.File("missing.csv")), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(file.ReadLine());
    EXPECT_EQ(answerer.Texts(), Lines{});
}

TEST_F(LineFileTest, CausesOfOtherErrors) {
    const struct {
        DWORD error;
        const char* cause;
    } cases[] = {
        {ERROR_TOO_MANY_OPEN_FILES, "Too Many Files Open"},
        {ERROR_SUCCESS, "Unknown Error !!!"},
        {ERROR_INVALID_HANDLE, "Invalid File"},
        {ERROR_CURRENT_DIRECTORY, "Unable to Remove Directory"},
        {ERROR_CANNOT_MAKE, "Directory Full"},
        {ERROR_SEEK, "Error Occurred on Seek"},
        {ERROR_NEGATIVE_SEEK, "Error Occurred on Seek"},
        {ERROR_READ_FAULT, "Hardware Error"},
        {ERROR_WRITE_FAULT, "Hardware Error"},
        {ERROR_CRC, "Hardware Error"},
        {ERROR_LOCK_VIOLATION, "Lock Violation"},
        {ERROR_DISK_FULL, "Disk Full"},
        {ERROR_HANDLE_EOF, "Unexpected End of File"},
        {ERROR_GEN_FAILURE, "Unspecified Error Occurred"},
        {ERROR_INVALID_NAME, "Unspecified Error Occurred"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenFailureText(c.error), std::string("Unable to Open File ... ") + c.cause);
}

TEST_F(LineFileTest, LinesLoseTheirTrailingBlanksButNeverTheirFirstCharacter) {
    EXPECT_EQ(ReadAll("\"svchost.exe\",\"8\",\"RpcSs\"  \t\r\n   \r\n\r\n  indented\r\nlast"),
              (Lines{"\"svchost.exe\",\"8\",\"RpcSs\"", " ", "\n", "  indented", "last"}));
}

TEST_F(LineFileTest, ALongLineComesInPiecesOfTheBufferSize) {
    EXPECT_EQ(ReadAll(std::string(3000, 'a') + "\r\nb"),
              (Lines{std::string(2047, 'a'), std::string(953, 'a'), "b"}));
}

TEST_F(LineFileTest, AnEmptyFileHasNoLine) {
    EXPECT_EQ(ReadAll(""), Lines{});
}

} // namespace
