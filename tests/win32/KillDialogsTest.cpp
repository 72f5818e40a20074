// The kill's two dialogs on real windows: each runs modally on the test thread
// while a thread of its own drives it as a user would, and the warning for a
// service host looks up the services of a real host of the prefix.

#include "TestSupport.h"

#include "appearance/BannerGeometry.h"
#include "appearance/ExtSideBanner.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "process/CriticalProcessDialog.h"
#include "process/CriticalTexts.h"
#include "process/DialogQuestions.h"
#include "process/KillConfirmDialog.h"
#include "process/ProcessComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

// Only what a test waits for has a bound, and a generous one: it is never a measure of speed.
constexpr DWORD kGenerousMs = 20000;

const std::string kNoServices = "Unable to Get Services Linked to SvcHost.exe !!! Killing this "
                                "Process might be Dangerous for your PC ..;";
const std::string kNoListingYet = "Unable to Open File ... File Not Found";

template <typename Condition> bool WaitFor(Condition condition) {
    for (DWORD waited = 0; !condition(); waited += 20) {
        if (waited >= kGenerousMs)
            return false;
        Sleep(20);
    }
    return true;
}

// The dialog under test, telling the driver when its initialisation is over.
template <typename Base> class Observed : public Base {
  public:
    using Base::Base;
    std::atomic<HWND> ready{nullptr};

  protected:
    BOOL OnInitDialog() override {
        const BOOL result = Base::OnInitDialog();
        ready = this->Handle();
        return result;
    }
};

// Runs script on a thread of its own on the window that find returns, once it
// returns one, while the test thread runs the dialog. A script that leaves
// the dialog open fails the test, and the dialog is then cancelled.
class Driver {
  public:
    using Script = std::function<void(HWND)>;

    Driver(std::function<HWND()> find, Script script)
        : worker_([this, find = std::move(find), script = std::move(script)] {
              HWND window = nullptr;
              while (!stop_ && !(window = find()))
                  Sleep(20);
              if (!window)
                  return;
              found_ = true;
              script(window);
              if (!WaitFor([&] { return !IsWindow(window); })) {
                  ADD_FAILURE() << "the script left the dialog open";
                  PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
              }
          }) {}
    ~Driver() {
        stop_ = true;
        worker_.join();
        EXPECT_TRUE(found_) << "the dialog never appeared";
    }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> found_{false};
    std::thread worker_;
};

template <typename D> INT_PTR RunDriven(Observed<D>& dialog, Driver::Script script) {
    Driver driver([&] { return dialog.ready.load(); }, std::move(script));
    return dialog.DoModal();
}

std::string Text(HWND dialog, int id) {
    return WindowText(GetDlgItem(dialog, id));
}

LOGFONTA FontOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

// The heading wears the dialog's font in bold.
bool BoldDialogFont(HWND dialog, int heading) {
    const LOGFONTA own = FontOf(GetDlgItem(dialog, heading));
    const LOGFONTA common = FontOf(dialog);
    return own.lfWeight == FW_BOLD && common.lfWeight != FW_BOLD &&
           own.lfHeight == common.lfHeight && std::string(own.lfFaceName) == common.lfFaceName;
}

// The pixels a window shows.
std::vector<COLORREF> Shown(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MemorySurface copy(client.right, client.bottom);
    HDC dc = GetDC(window);
    BitBlt(copy.Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < copy.Height(); ++y) {
        for (int x = 0; x < copy.Width(); ++x)
            pixels.push_back(copy.Pixel(x, y));
    }
    return pixels;
}

// A press and release inside the banner's close button.
void PressBannerClose(HWND dialog) {
    HWND close = GetDlgItem(GetDlgItem(dialog, kBannerControlId), kCloseButtonId);
    ASSERT_NE(close, nullptr);
    RECT r{};
    GetClientRect(close, &r);
    const LPARAM centre = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageA(close, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageA(close, WM_LBUTTONUP, 0, centre);
}

struct Ending {
    const char* what;
    std::function<void(HWND)> end;
    INT_PTR result;
};

const Ending kEndings[] = {
    {"Escape", [](HWND d) { PostMessageA(d, WM_COMMAND, IDCANCEL, 0); }, IDCANCEL},
    {"WM_CLOSE", [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); }, IDCANCEL},
    {"banner close", PressBannerClose, IDCANCEL},
    {"Cancel button", [](HWND d) { SendMessageA(GetDlgItem(d, IDCANCEL), BM_CLICK, 0, 0); },
     IDCANCEL},
};

using ConfirmDialog = Observed<KillConfirmDialog>;
using WarningDialog = Observed<CriticalProcessDialog>;

const BannerValues kBanner{0x00006400, 0x00202020, 5};

TEST(KillConfirmDialog, CancelEndingsAnswerCancelAndItsButtonAnswersOk) {
    for (const Ending& ending : kEndings) {
        ConfirmDialog dialog(nullptr, "target.exe", kBanner);
        EXPECT_EQ(RunDriven(dialog, ending.end), ending.result) << ending.what;
    }
    ConfirmDialog dialog(nullptr, "target.exe", kBanner);
    EXPECT_EQ(RunDriven(dialog, [](HWND d) { SendMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0); }),
              IDOK);
}

TEST(KillConfirmDialog, NamesTheTargetAsGivenAndPlaysBothAnimationsWhileOpen) {
    // A name as a command line may give it, with a percent sign that must stay as it is.
    const std::string name = "my Tool %s 100%.exe";
    ConfirmDialog dialog(nullptr, name, kBanner);
    std::string line;
    bool boldHeading = false;
    bool banner = false;
    bool buttonsOwnerDrawn = false;
    std::vector<bool> played;
    RunDriven(dialog, [&](HWND d) {
        line = Text(d, KillConfirmDialog::kTargetLine);
        boldHeading = BoldDialogFont(d, KillConfirmDialog::kHeading);
        banner = GetDlgItem(d, kBannerControlId) != nullptr;
        buttonsOwnerDrawn = true;
        for (int id : {IDOK, IDCANCEL})
            buttonsOwnerDrawn &=
                (GetWindowLongA(GetDlgItem(d, id), GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
        for (int id : {KillConfirmDialog::kLeftAnimation, KillConfirmDialog::kRightAnimation}) {
            HWND animation = GetDlgItem(d, id);
            const auto first = Shown(animation);
            played.push_back(WaitFor([&] { return Shown(animation) != first; }));
        }
        PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(line, "Terminating the Process " + name);
    EXPECT_TRUE(boldHeading);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(buttonsOwnerDrawn) << "shaded buttons";
    EXPECT_EQ(played, (std::vector<bool>{true, true}));
}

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
        heading = Text(d, CriticalProcessDialog::kHeading);
        boldHeading = BoldDialogFont(d, CriticalProcessDialog::kHeading);
        listed = WaitFor([&] {
            return Text(d, CriticalProcessDialog::kExplanation)
                       .find("EventLog     More information here: ") != std::string::npos;
        });
        explanation = Text(d, CriticalProcessDialog::kExplanation);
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
            heading = Text(d, CriticalProcessDialog::kHeading);
            explanation = Text(d, CriticalProcessDialog::kExplanation);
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
    for (const Ending& ending : kEndings) {
        WarningDialog dialog(nullptr, "LSASS.EXE", 560, CriticalKind::WindowsCritical, kBanner,
                             dir.Path());
        EXPECT_EQ(RunDriven(dialog, ending.end), ending.result) << ending.what;
    }
    EXPECT_EQ(answerer.Texts(), Lines{});
}

struct HeadingSearch {
    int id;
    const std::string& text;
    HWND found = nullptr;
};

BOOL CALLBACK MatchHeading(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<HeadingSearch*>(param);
    if (IsWindowVisible(window) && WindowText(GetDlgItem(window, search.id)) == search.text)
        search.found = window;
    return search.found == nullptr;
}

// The visible dialog of the thread that shows the heading.
HWND DialogWithHeading(DWORD thread, int headingId, const std::string& heading) {
    HeadingSearch search{headingId, heading};
    EnumThreadWindows(thread, MatchHeading, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct RecordingLog : KillLog {
    std::vector<std::string> lines;
    void Entry(const std::string& text) override { lines.push_back(text); }
};

TEST(DialogQuestions, CancelledWarningLeavesAServiceHostNamedHelperRunningAndTheLogEmpty) {
    TestDirectory dir;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    RunningProcess helper(dir.CopyFromBin("qw_closer.exe", "svchost.exe"));
    helper.WaitForWindow();
    ProcessComponent processes;
    processes.Batch().AddTarget(u"svchost.exe", u"", static_cast<int32_t>(helper.Id()));
    DialogQuestions questions(kBanner, dir.Path());
    RecordingLog log;
    std::string explanation;
    bool titleInLook = false;
    int ended = -1;
    {
        const DWORD thread = GetCurrentThreadId();
        Driver driver(
            [&] {
                return DialogWithHeading(thread, CriticalProcessDialog::kHeading,
                                         criticaltext::kServiceHostHeading);
            },
            [&](HWND d) {
                explanation = Text(d, CriticalProcessDialog::kExplanation);
                // The banner's title in the colour of the look the questions were built with.
                titleInLook = WaitFor([&] {
                    const auto shown = Shown(GetDlgItem(d, kBannerControlId));
                    return std::count(shown.begin(), shown.end(), kBanner.titleColour) > 0;
                });
                PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
            });
        ended = processes.KillTargets(true, false, questions, log);
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(titleInLook);
    EXPECT_NE(explanation.find("List of Services Linked to svchost.exe with Id " +
                               std::to_string(helper.Id()) + " \r\n"),
              std::string::npos)
        << explanation;
    EXPECT_EQ(log.lines, Lines{});
    Sleep(300);
    EXPECT_TRUE(helper.IsRunning());
}

} // namespace
