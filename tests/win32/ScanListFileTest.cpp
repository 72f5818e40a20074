// The scan list file on real files, with the messages a user would see: the
// file's functions hand them back for the window to show, and show none.

#include "TestSupport.h"

#include "platform/ModuleDirectory.h"
#include "scan/ScanListCodec.h"
#include "scan/ScanListFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

class ScanListFileTest : public ::testing::Test {
  protected:
    TestDirectory dir;
    std::string path = dir.File("Quellwarden.skl");
};

TEST_F(ScanListFileTest, MissingFileGivesTheDefaultsSilently) {
    ScanList list;
    list.count = 3;
    list.active = 1;
    MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
    EXPECT_EQ(LoadScanList(path, list), std::nullopt);
    EXPECT_EQ(list, ScanList{});
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ScanListFileTest, SavedListLoadsBackWithScanningActive) {
    ScanList saved;
    saved.SetNames({"calc.exe", "notepad.exe"});
    saved.frequency = 15;
    saved.autoStart = 1;
    ASSERT_EQ(SaveScanList(path, saved), std::nullopt);
    EXPECT_EQ(ReadFileBytes(path).size(), 86u);

    ScanList loaded;
    EXPECT_EQ(LoadScanList(path, loaded), std::nullopt);
    EXPECT_EQ(loaded.count, 2);
    EXPECT_EQ(loaded.names[1], "notepad.exe");
    EXPECT_EQ(loaded.frequency, 15);
    EXPECT_EQ(loaded.active, 1);
}

TEST_F(ScanListFileTest, ASaveThatFailsLeavesTheOldFileAsItWasAndNothingBeside) {
    ScanList old;
    old.SetNames({"calc.exe", "notepad.exe"});
    const auto oldBytes = EncodeScanList(old);
    const std::string oldFile(oldBytes.begin(), oldBytes.end());
    ScanList fresh;
    fresh.SetNames({"winemine.exe"});
    const std::string beside = path + ".new";

    // Each way holds its obstacle while the save runs.
    const struct {
        const char* what;
        std::function<UniqueFile()> hold;
    } obstacles[] = {
        {"the file held open, sharing only its reading",
         [&] {
             return UniqueFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
         }},
        {"the file read-only",
         [&] {
             SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
             return UniqueFile();
         }},
        {"a directory where the new file goes",
         [&] {
             CreateDirectoryA(beside.c_str(), nullptr);
             return UniqueFile();
         }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.what);
        WriteFileBytes(path, oldFile);
        std::optional<AppMessage> failure;
        {
            const UniqueFile held = obstacle.hold();
            MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
            failure = SaveScanList(path, fresh);
            EXPECT_TRUE(boxes.Texts().empty());
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->text.rfind(path + ": ", 0), 0u) << failure->text;
        EXPECT_EQ(failure->style, UINT{MB_OK | MB_ICONSTOP});
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(ReadFileBytes(path), oldFile);
        const DWORD besideAttributes = GetFileAttributesA(beside.c_str());
        EXPECT_TRUE(besideAttributes == INVALID_FILE_ATTRIBUTES ||
                    (besideAttributes & FILE_ATTRIBUTE_DIRECTORY))
            << "no half-written list left beside it";
        RemoveDirectoryA(beside.c_str());
    }
    // With the way clear the same save goes through.
    EXPECT_EQ(SaveScanList(path, fresh), std::nullopt);
    const auto freshBytes = EncodeScanList(fresh);
    EXPECT_EQ(ReadFileBytes(path), std::string(freshBytes.begin(), freshBytes.end()));
    EXPECT_EQ(GetFileAttributesA(beside.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Loads the file at path as the main window does, with the messages it would show.
struct LoadOutcome {
    ScanList list;
    std::vector<std::string> messages;
};
LoadOutcome LoadAnswering(const std::string& path) {
    LoadOutcome outcome;
    MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
    if (const std::optional<AppMessage> message = LoadScanList(path, outcome.list))
        outcome.messages.push_back(message->text);
    EXPECT_TRUE(boxes.Texts().empty()) << "shown by the window, not by the file";
    return outcome;
}

TEST_F(ScanListFileTest, DamagedFilesAreReportedByNameAndLeftAsTheyWere) {
    ScanList saved;
    saved.SetNames({"calc.exe"});
    const auto bytes = EncodeScanList(saved);
    std::string foreign(bytes.begin(), bytes.end());
    foreign[1] = 'q';
    std::string hugeCount(bytes.begin(), bytes.end());
    hugeCount[38] = 0x7F; // 2,130,706,433 names

    const ScanList cleared;
    ScanList twenty = saved;
    twenty.count = 20;
    const struct {
        const char* what;
        std::string file;
        std::string message; // a part of the one message shown
        ScanList list;       // after loading
    } cases[] = {
        {"empty", "", " is empty !!!", cleared},
        {"truncated", std::string(bytes.begin(), bytes.begin() + 50), " past its end.", cleared},
        {"name past the end", std::string(bytes.begin(), bytes.begin() + 47) + "@calc",
         " past its end.", cleared},
        {"foreign", foreign, "Invalid Scan and Kill File Signature !!!", cleared},
        {"huge count", hugeCount, " the list is read with 20 names.", twenty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, c.file);
        const LoadOutcome outcome = LoadAnswering(path);
        EXPECT_EQ(outcome.list, c.list);
        ASSERT_EQ(outcome.messages.size(), 1u);
        EXPECT_NE(outcome.messages[0].find(c.message), std::string::npos) << outcome.messages[0];
        if (c.list == cleared && c.file != foreign) {
            EXPECT_NE(outcome.messages[0].find(path), std::string::npos) << outcome.messages[0];
        }
        EXPECT_EQ(ReadFileBytes(path), c.file);
    }
}

TEST_F(ScanListFileTest, LargeFilesLoadWholeUpToTheLimitAndAreRefusedPastIt) {
    // Well-formed, 17 MiB: one very long name.
    ScanList big;
    big.SetNames({std::string(17 << 20, 'x'), "calc.exe"});
    ASSERT_EQ(SaveScanList(path, big), std::nullopt);
    LoadOutcome outcome = LoadAnswering(path);
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages[0];
    EXPECT_EQ(outcome.list, big);

    // Past the limit: refused for its size, without being read.
    {
        UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(kLargestScanListFile) + 1;
        ASSERT_TRUE(SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file.Get()));
    }
    outcome = LoadAnswering(path);
    EXPECT_EQ(outcome.list, ScanList{});
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0], path + " is 67108865 bytes long, more than the 64 MiB a scan "
                                          "list can be !!! Unable to Load Scan and Kill List ...");
}

} // namespace
