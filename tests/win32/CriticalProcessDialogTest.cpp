// The warning before a critical process is killed, on a real window driven as
// a user would; the warning for a service host looks up the services of a real
// host of the prefix.

#include "DrivenDialog.h"

#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "process/CriticalProcessDialog.h"
#include "process/CriticalTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using WarningDialog = Observed<CriticalProcessDialog>;

const BannerValues kBanner{0x00006400, 0x00202020, 5};

const std::string kNoServices = "Unable to Get Services Linked to SvcHost.exe !!! Killing this "
                                "Process might be Dangerous for your PC ..;";
const std::string kNoListingYet = "Unable to Open File ... File Not Found";

// The warning for a real service host of the prefix: EventLog runs in one.
class ServiceHostWarningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A prefix just booted may still be starting its services.
        PumpMessagesUntil(
            [&] {
                for (const auto& [id, names] : RunningServices()) {
                    if (id != 0 && ImageName(id) == "svchost.exe" &&
                        std::find(names.begin(), names.end(), "EventLog") != names.end()) {
                        hostId = id;
                        hostServices = names;
                    }
                }
                return hostId != 0;
            },
            20000);
        ASSERT_NE(hostId, 0u) << "EventLog runs in no svchost.exe";
    }

    // What the message boxes said, with the boxes a slow start of the utility
    // causes left out.
    static Lines Unexpected(const Lines& texts) {
        Lines unexpected;
        for (const std::string& text : texts) {
            if (text != kNoListingYet && text != kNoServices)
                unexpected.push_back(text);
        }
        return unexpected;
    }

    TestDirectory dir;
    DWORD hostId = 0;
    Lines hostServices;
};

TEST_F(ServiceHostWarningTest, ListsTheHostsServicesAndConfirmsWithoutAQuestion) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    const std::string csvPath = dir.File("svc_" + std::to_string(hostId) + ".csv");
    WarningDialog dialog(nullptr, "svchost.exe", static_cast<int32_t>(hostId),
                         CriticalKind::ServiceHost, kBanner, dir.Path());
    std::string heading;
    bool boldHeading = false;
    bool listed = false;
    std::string explanation;
    bool csvLeft = true;
    DWORD selectionStart = 1;
    DWORD selectionEnd = 2;
    const INT_PTR result = RunDriven(dialog, [&](HWND d) {
        heading = ItemText(d, CriticalProcessDialog::kHeading);
        boldHeading = BoldDialogFont(d, CriticalProcessDialog::kHeading);
        listed = WaitUntil(
            [&] {
                return ItemText(d, CriticalProcessDialog::kExplanation)
                           .find("EventLog     More information here: ") != std::string::npos;
            },
            kGenerousMs);
        explanation = ItemText(d, CriticalProcessDialog::kExplanation);
        csvLeft = GetFileAttributesA(csvPath.c_str()) != INVALID_FILE_ATTRIBUTES;
        SendMessageA(GetDlgItem(d, CriticalProcessDialog::kExplanation), EM_GETSEL,
                     reinterpret_cast<WPARAM>(&selectionStart),
                     reinterpret_cast<LPARAM>(&selectionEnd));
        SendMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(heading, criticaltext::kServiceHostHeading);
    EXPECT_TRUE(boldHeading);
    ASSERT_TRUE(listed) << explanation;
    EXPECT_EQ(explanation, ServiceHostExplanation("svchost.exe", static_cast<int32_t>(hostId)) +
                               ServiceLines(hostServices));
    EXPECT_FALSE(csvLeft) << "read and deleted";
    EXPECT_EQ(ReadFileBytes(dir.File("TaskList.exe")),
              ReadFileBytes(BinDirectory() + "TaskList.exe"));
    EXPECT_EQ(selectionStart, selectionEnd) << "no selected text hides the links";
    EXPECT_EQ(result, IDOK) << "no reboot service in this host: no question";
    EXPECT_EQ(Unexpected(answerer.Texts()), Lines{});
}

// A lookup that cannot start is told in one message, and the heading says the host is unlisted.
TEST(CriticalProcessDialog, AServiceHostWhoseLookupCannotStartIsToldOnce) {
    TestDirectory dir;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    WarningDialog dialog(nullptr, "svchost.exe", static_cast<int32_t>(GetCurrentProcessId()),
                         CriticalKind::ServiceHost, kBanner, dir.File("missing\\"));
    std::string heading;
    const INT_PTR result = RunDriven(dialog, [&](HWND d) {
        heading = ItemText(d, CriticalProcessDialog::kHeading);
        PostMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(heading, criticaltext::kUnlistedHostHeading);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(answerer.Texts(),
              Lines{"Unable to Create Windows Utility for SvcHost Services Listing File: " +
                    SystemErrorText(ERROR_PATH_NOT_FOUND)});
}

TEST(CriticalProcessDialog, CsrssInLowerCaseAsksTheRebootQuestionWithItsOwnName) {
    TestDirectory dir;
    const std::string question =
        "Killing this Instance of csrss.exe will force a Computer Reboot !!! Proceed Anyway ? ";
    for (const int answer : {IDCANCEL, IDOK}) {
        MessageBoxAnswerer answerer(ModuleBaseName(), answer);
        WarningDialog dialog(nullptr, "csrss.exe", 340, CriticalKind::WindowsCritical, kBanner,
                             dir.Path());
        std::string heading;
        std::string explanation;
        const INT_PTR result = RunDriven(dialog, [&](HWND d) {
            heading = ItemText(d, CriticalProcessDialog::kHeading);
            explanation = ItemText(d, CriticalProcessDialog::kExplanation);
            PostMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(heading, criticaltext::kWindowsCriticalHeading);
        EXPECT_EQ(explanation, WindowsCriticalExplanation("CSRSS.EXE"));
        EXPECT_NE(explanation.find("Killing this Process will force a Computer Reboot ..\r\n"),
                  std::string::npos);
        EXPECT_EQ(answerer.Texts(), Lines{question});
        EXPECT_EQ(result, answer) << "the question's answer is the warning's";
    }
    EXPECT_EQ(GetFileAttributesA(dir.File("TaskList.exe").c_str()), INVALID_FILE_ATTRIBUTES)
        << "no lookup for a kind-2 process";
}

TEST(CriticalProcessDialog, CancelEndingsAnswerCancelWithoutAQuestion) {
    TestDirectory dir;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    for (const Ending& ending : kCancelEndings) {
        WarningDialog dialog(nullptr, "LSASS.EXE", 560, CriticalKind::WindowsCritical, kBanner,
                             dir.Path());
        EXPECT_EQ(RunDriven(dialog, ending.end), ending.result) << ending.what;
    }
    EXPECT_EQ(answerer.Texts(), Lines{});
}

} // namespace
