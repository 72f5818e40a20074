// The log viewer on real log files beside the test program.

#include "ScriptedDialog.h"
#include "TestSupport.h"

#include "log/LogViewerDialog.h"
#include "platform/ModuleDirectory.h"
#include "platform/WindowText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using ScriptedViewer = Scripted<LogViewerDialog>;

std::string Text(const ScriptedViewer& viewer) {
    return WindowText(viewer.Item(LogViewerDialog::kLogText));
}

class LogViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fileName =
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".log";
        DeleteFileA(ProgramFile(fileName).c_str());
    }
    std::string fileName;
    EventLog log;
};

TEST_F(LogViewerTest, WithoutAFileTheViewerSaysSo) {
    log.Open(fileName, true, "T");
    DeleteFileA(log.LogPath().c_str());
    std::string shown;
    ScriptedViewer viewer(
        [&](ScriptedViewer& v) {
            shown = Text(v);
            PostMessageA(v.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, log, BannerValues{});
    EXPECT_EQ(viewer.DoModal(), IDOK);
    EXPECT_EQ(shown, "Log file Not Found !!!!");
}

TEST_F(LogViewerTest, EscapeAsksToClearAndOnlyOkCloses) {
    log.Open(fileName, true, "T");
    log.Write("x.exe: Start Killing Process", true);
    const std::string bytes = ReadFileBytes(log.LogPath());
    std::string afterCancel, afterOk;
    std::vector<std::string> questions;
    ScriptedViewer viewer(
        [&](ScriptedViewer& v) {
            {
                MessageBoxAnswerer cancel(ModuleBaseName(), IDCANCEL);
                SendMessageA(v.Handle(), WM_COMMAND, IDCANCEL, 0); // Escape
                questions = cancel.Texts();
            }
            afterCancel = Text(v);
            {
                // The dialog manager posts the cancel command it makes of WM_CLOSE.
                MessageBoxAnswerer ok(ModuleBaseName(), IDOK);
                SendMessageA(v.Handle(), WM_CLOSE, 0, 0); // the banner's close button
                PumpMessagesUntil([&] { return !ok.Texts().empty(); }, 10000);
            }
            afterOk = Text(v);
            PostMessageA(v.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, log, BannerValues{});
    EXPECT_EQ(viewer.DoModal(), IDOK);
    EXPECT_EQ(questions,
              std::vector<std::string>{"Please Comfirm that You want to Delete the Log File "});
    EXPECT_EQ(afterCancel, bytes) << "Cancel leaves file and text";
    EXPECT_EQ(afterOk, "");
    EXPECT_NE(GetFileAttributesA(log.LogPath().c_str()), INVALID_FILE_ATTRIBUTES)
        << "emptied, not deleted";
    EXPECT_TRUE(ReadFileBytes(log.LogPath()).empty());
}

} // namespace
