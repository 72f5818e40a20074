// The log viewer on real log files beside the test program.

#include "TestSupport.h"

#include "log/LogViewerDialog.h"
#include "platform/ModuleDirectory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the viewer and calls script once it is up; the script ends it.
class ScriptedViewer : public LogViewerDialog {
  public:
    ScriptedViewer(EventLog& log, std::function<void(ScriptedViewer&)> script)
        : LogViewerDialog(nullptr, log, BannerValues{}), script_(std::move(script)) {}
    std::string Text() const { return WindowText(Item(kLogText)); }

  protected:
    BOOL OnInitDialog() override {
        const BOOL result = LogViewerDialog::OnInitDialog();
        PostMessageA(Handle(), WM_APP, 0, 0);
        return result;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_APP) {
            script_(*this);
            result = 0;
            return true;
        }
        return LogViewerDialog::OnMessage(message, wParam, lParam, result);
    }

  private:
    std::function<void(ScriptedViewer&)> script_;
};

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
    ScriptedViewer viewer(log, [&](ScriptedViewer& v) {
        shown = v.Text();
        PostMessageA(v.Handle(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(viewer.DoModal(), IDOK);
    EXPECT_EQ(shown, "Log file Not Found !!!!");
}

TEST_F(LogViewerTest, EscapeAsksToClearAndOnlyOkCloses) {
    log.Open(fileName, true, "T");
    log.Write("x.exe: Start Killing Process", true);
    const std::string bytes = ReadFileBytes(log.LogPath());
    std::string afterCancel, afterOk;
    std::vector<std::string> questions;
    ScriptedViewer viewer(log, [&](ScriptedViewer& v) {
        {
            MessageBoxAnswerer cancel(ModuleBaseName(), IDCANCEL);
            SendMessageA(v.Handle(), WM_COMMAND, IDCANCEL, 0); // Escape
            questions = cancel.Texts();
        }
        afterCancel = v.Text();
        {
            // The dialog manager posts the cancel command it makes of WM_CLOSE.
            MessageBoxAnswerer ok(ModuleBaseName(), IDOK);
            SendMessageA(v.Handle(), WM_CLOSE, 0, 0); // the banner's close button
            for (MSG msg; ok.Texts().empty();) {
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessageA(&msg);
                Sleep(10);
            }
        }
        afterOk = v.Text();
        PostMessageA(v.Handle(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(viewer.DoModal(), IDOK);
    EXPECT_EQ(questions,
              std::vector<std::string>{"Please Comfirm that You want to Delete the Log File "});
    EXPECT_EQ(afterCancel, bytes) << "Cancel leaves file and text";
    EXPECT_EQ(afterOk, "");
    EXPECT_TRUE(ReadFileBytes(log.LogPath()).empty());
}

} // namespace
