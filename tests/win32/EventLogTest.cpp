// The log file's bytes on disk and what the viewer shows of them, on real
// files beside the test program.

#include "TestSupport.h"

#include "log/EventLog.h"
#include "log/LogLines.h"
#include "log/LogViewerDialog.h"
#include "platform/ModuleDirectory.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

class EventLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fileName =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log";
        path = ProgramFile(fileName);
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
    void TearDown() override { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }

    std::string ReadLog() const { return ReadFileBytes(path); }

    std::string fileName;
    std::string path;
    EventLog log;
};

bool IsStartLine(const std::string& line) {
    const std::string head = std::string(AppTitle) + " Event Logger Start at ";
    return line.size() > head.size() && line.compare(0, head.size(), head) == 0;
}
const std::regex kStamped(
    R"(\d\d-(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)-\d{4} \d\d:\d\d:\d\d  (.*))");

TEST_F(EventLogTest, FirstAndSecondLaunchWithEntries) {
    log.Open(fileName, true, AppTitle);
    EXPECT_EQ(log.LogPath(), path);
    log.Write("notepad.exe: Start Killing Process", true);
    log.Write("notepad.exe: Error Gettting Process Handle    Reason: Access denied.\r\n", true);

    EventLog second;
    second.Open(fileName, true, AppTitle);

    const std::string bytes = ReadLog();
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    EXPECT_EQ(bytes.back(), '\n');
    const auto lines = SplitCrLf(bytes);
    ASSERT_EQ(lines.size(), 8u) << bytes;
    EXPECT_TRUE(IsStartLine(lines[0])) << lines[0];
    EXPECT_EQ(lines[1], "");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[2], m, kStamped)) << lines[2];
    EXPECT_EQ(m[2], "notepad.exe: Start Killing Process");
    ASSERT_TRUE(std::regex_match(lines[3], m, kStamped));
    EXPECT_EQ(m[2], "notepad.exe: Error Gettting Process Handle    Reason: Access denied.");
    EXPECT_EQ(lines[4], "") << "a system message is followed by an empty line";
    EXPECT_EQ(lines[5], "") << "a second launch starts with an empty line";
    EXPECT_TRUE(IsStartLine(lines[6])) << lines[6];
    EXPECT_EQ(lines[7], "");
}

TEST_F(EventLogTest, WithoutTimeStampsEntriesAreBare) {
    log.Open(fileName, false, "T");
    log.Write("entry", true);
    const auto lines = SplitCrLf(ReadLog());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "entry");
}

// (A read-only attribute cannot be shown to fail here: the tests run as root,
// whom Wine lets write anyway.)
TEST_F(EventLogTest, LockedOrUnwritableFileDropsEntriesAndTellsOnce) {
    log.Open(fileName, true, "T");
    const std::string before = ReadLog();
    {
        UniqueFile lock(
            CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(lock);
        log.Write("lost", true);
        log.Write("lost too", true);
    }
    EXPECT_EQ(ReadLog(), before);
    log.Write("kept", true);
    EXPECT_NE(ReadLog().find("kept"), std::string::npos);
    {
        MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
        log.ReportLoss();
        log.ReportLoss();
        const auto texts = boxes.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind("Unable to write to the log file " + path + " !!! ", 0), 0u)
            << texts[0];
    }

    // A directory where the file should be: nothing can be written, nothing breaks.
    DeleteFileA(path.c_str());
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    EventLog blocked;
    blocked.Open(fileName, true, "T");
    blocked.Write("lost", true);
    {
        MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
        blocked.ReportLoss();
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    RemoveDirectoryA(path.c_str());

    EventLog healthy;
    healthy.Open(fileName, true, "T");
    MessageBoxAnswerer boxes(ModuleBaseName(), IDOK);
    healthy.ReportLoss();
    EXPECT_TRUE(boxes.Texts().empty()) << "nothing lost, nothing told";
}

// The clearing, asked for in the viewer, is in the viewer's own tests.
TEST_F(EventLogTest, ViewerTexts) {
    log.Open(fileName, true, "T");
    DeleteFileA(path.c_str());
    EXPECT_EQ(LogViewerContent(log), "Log file Not Found !!!!");

    log.Write("one", false);
    {
        UniqueFile lock(
            CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(LogViewerContent(log), "Error Opening Log file !!!!");
    }
    EXPECT_EQ(LogViewerContent(log), ReadLog());
}

TEST_F(EventLogTest, ViewerShowsTheEndOfA64MiBLogAndSaysSo) {
    log.Open(fileName, true, "T");
    {
        // 64 MiB of entries, the last one written through the log itself.
        UniqueFile file(CreateFileA(path.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(file);
        const std::string line = "01-Jan-2026 00:00:00  filler.exe: Start Killing Process\r\n";
        std::string block;
        while (block.size() < (1u << 20))
            block += line;
        for (int i = 0; i < 64; ++i) {
            DWORD written = 0;
            ASSERT_TRUE(WriteFile(file.Get(), block.data(), static_cast<DWORD>(block.size()),
                                  &written, nullptr));
        }
    }
    log.Write("newest.exe: Kill Process using WM_CLOSE Message", true);

    const std::string text = LogViewerContent(log);

    EXPECT_LE(text.size(), kLogViewLimit + 200);
    EXPECT_EQ(text.rfind("The log file is 6", 0), 0u) << text.substr(0, 100);
    EXPECT_NE(text.find(" KB are shown here ...\r\n\r\n01-Jan-2026 00:00:00  filler.exe"),
              std::string::npos)
        << "the notice, then whole lines";
    const std::string last = "newest.exe: Kill Process using WM_CLOSE Message\r\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

} // namespace
