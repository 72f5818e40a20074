// The scan list file on real files, with the messages a user would see.

#include "TestSupport.h"

#include "platform/ModuleDirectory.h"
#include "scan/ScanListCodec.h"
#include "scan/ScanListFile.h"

#include <gtest/gtest.h>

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
    LoadScanList(path, list);
    EXPECT_EQ(list, ScanList{});
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(ScanListFileTest, SavedListLoadsBackWithScanningActive) {
    ScanList saved;
    saved.SetNames({"calc.exe", "notepad.exe"});
    saved.frequency = 15;
    saved.autoStart = 1;
    ASSERT_TRUE(SaveScanList(path, saved));
    EXPECT_EQ(ReadFileBytes(path).size(), 86u);

    ScanList loaded;
    LoadScanList(path, loaded);
    EXPECT_EQ(loaded.count, 2);
    EXPECT_EQ(loaded.names[1], "notepad.exe");
    EXPECT_EQ(loaded.frequency, 15);
    EXPECT_EQ(loaded.active, 1);
}

TEST_F(ScanListFileTest, DamagedFilesAreReportedByNameAndLeftAsTheyWere) {
    ScanList saved;
    saved.SetNames({"calc.exe"});
    const auto bytes = EncodeScanList(saved);
    const std::string cut(bytes.begin(), bytes.begin() + 50);
    WriteFileBytes(path, cut);
    {
        MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
        ScanList list;
        LoadScanList(path, list);
        EXPECT_EQ(list, ScanList{});
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_NE(boxes.Texts()[0].find(path), std::string::npos) << boxes.Texts()[0];
    }
    EXPECT_EQ(ReadFileBytes(path), cut);

    std::string foreign(bytes.begin(), bytes.end());
    foreign[1] = 'q';
    WriteFileBytes(path, foreign);
    MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
    ScanList list;
    LoadScanList(path, list);
    EXPECT_EQ(list, ScanList{});
    EXPECT_EQ(
        boxes.Texts(),
        std::vector<std::string>{
            "Invalid Scan and Kill File Signature !!! Unable to Load Scan and Kill List ..."});
}

} // namespace
