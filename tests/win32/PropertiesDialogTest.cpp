// The properties dialog on real processes started by the test: a helper with
// a version resource and one without, at the priority classes the system
// offers, a process that is gone and an image path that is no file path.

#include "TestSupport.h"

#include "appearance/ExtSideBanner.h"
#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "platform/WindowText.h"
#include "properties/PropertiesDialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>

namespace {

constexpr int kValueFields[] = {
    PropertiesDialog::kName,
    PropertiesDialog::kCompany,
    PropertiesDialog::kCopyright,
    PropertiesDialog::kVersion,
    PropertiesDialog::kCreation,
    PropertiesDialog::kRunning,
    PropertiesDialog::kKernel,
    PropertiesDialog::kUser,
    PropertiesDialog::kPriority,
    PropertiesDialog::kPageFaults,
    1067,
    1069,
    1071,
    1073,
    1075,
    1077,
    1079,
    1081,
    1087,
    1089,
    1093,
    PropertiesDialog::kFileSize,
};

// Runs the dialog; once it is up, keeps what it shows, runs the script if
// there is one and closes it with OK, QW_HOLD_MS later (for a screenshot).
class Recorder : public PropertiesDialog {
  public:
    using PropertiesDialog::PropertiesDialog;
    std::function<void(Recorder&)> script;
    bool reached = false; // the dialog was up and shown
    std::map<int, std::string> texts;

  protected:
    BOOL OnInitDialog() override {
        const BOOL result = PropertiesDialog::OnInitDialog();
        PostMessageA(Handle(), WM_APP, 0, 0);
        return result;
    }
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        if (message == WM_APP) {
            reached = IsWindowVisible(Handle());
            for (int id : kValueFields)
                texts[id] = WindowText(Item(id));
            if (script)
                script(*this);
            const char* hold = std::getenv("QW_HOLD_MS");
            SetTimer(Handle(), 1, hold ? static_cast<UINT>(std::atoi(hold)) : 0, nullptr);
            result = 0;
            return true;
        }
        if (message == WM_TIMER) {
            End(IDOK);
            result = 0;
            return true;
        }
        return PropertiesDialog::OnMessage(message, wParam, lParam, result);
    }
};

bool Matches(const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern));
}

// The system's own reading of a file time, with its zone's rule for that date.
std::string SystemLocalText(const FILETIME& utc) {
    SYSTEMTIME universal{}, local{};
    FileTimeToSystemTime(&utc, &universal);
    SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.wDay, local.wMonth,
                  local.wYear, local.wHour, local.wMinute, local.wSecond);
    return text;
}

int SecondOfDay(const SYSTEMTIME& t) {
    return t.wHour * 3600 + t.wMinute * 60 + t.wSecond;
}

void SetLastWriteTime(const std::string& path, const SYSTEMTIME& utc) {
    FILETIME time{};
    SystemTimeToFileTime(&utc, &time);
    UniqueFile file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(file);
    ASSERT_TRUE(SetFileTime(file.Get(), nullptr, nullptr, &time));
}

const BannerValues kBanner{0x00006400, 0x00202020, 5};

TEST(PropertiesDialog, ShowsTheFactsOfAHelperWithAVersionResourceAtLowPriority) {
    TestDirectory dir;
    const std::string path = dir.Helper("versioned");
    SetLastWriteTime(path, SYSTEMTIME{2021, 7, 4, 15, 12, 34, 56, 0}); // a summer afternoon
    SYSTEMTIME started{};
    GetLocalTime(&started);
    RunningProcess helper(path);
    ASSERT_TRUE(helper.SetPriority(IDLE_PRIORITY_CLASS));
    Recorder dialog(nullptr, dir.HelperName("versioned"), helper.Id(), path, kBanner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(dialog.reached);
    auto& t = dialog.texts;

    EXPECT_EQ(t[PropertiesDialog::kName], dir.HelperName("versioned"));
    // The first language lacks the company name: it comes from the second.
    EXPECT_EQ(t[PropertiesDialog::kCompany], "Velmor Test Works");
    EXPECT_EQ(t[PropertiesDialog::kCopyright], "(C) 2026 Velmor test helpers");
    EXPECT_EQ(t[PropertiesDialog::kVersion], "4.7 Build 1203 Rev 9");
    EXPECT_EQ(t[PropertiesDialog::kPriority], "Low");

    const std::string& creation = t[PropertiesDialog::kCreation];
    ASSERT_TRUE(Matches(creation, "\\d\\d:\\d\\d:\\d\\d")) << creation;
    const int created = std::stoi(creation.substr(0, 2)) * 3600 +
                        std::stoi(creation.substr(3, 2)) * 60 + std::stoi(creation.substr(6, 2));
    const int late = (created - SecondOfDay(started) + 86400) % 86400;
    EXPECT_TRUE(late <= 30 || late == 86399) << creation; // started in the same half minute
    EXPECT_TRUE(Matches(t[PropertiesDialog::kRunning], "0h 0m ([0-9]|[1-2][0-9]|30)s"))
        << t[PropertiesDialog::kRunning];
    // A sleeping helper has spent no whole second of its own.
    EXPECT_EQ(t[PropertiesDialog::kKernel], "0h 0m 0s");
    EXPECT_EQ(t[PropertiesDialog::kUser], "0h 0m 0s");

    EXPECT_TRUE(Matches(t[PropertiesDialog::kPageFaults], "\\d+ ")) << t[1065];
    for (int id : PropertiesDialog::kMemory)
        EXPECT_TRUE(Matches(t[id], "\\d+ Kb")) << id << ": " << t[id];
    EXPECT_TRUE(Matches(t[1069], "[1-9]\\d* Kb")) << "working set: " << t[1069];

    WIN32_FILE_ATTRIBUTE_DATA file{};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file));
    const FILETIME* times[] = {&file.ftCreationTime, &file.ftLastWriteTime, &file.ftLastAccessTime};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(t[PropertiesDialog::kFileTimes[i]], SystemLocalText(*times[i])) << i;
    EXPECT_EQ(t[PropertiesDialog::kFileSize], std::to_string(file.nFileSizeLow) + " bytes");
}

TEST(PropertiesDialog, AProgramWithoutVersionResourceShowsUnknownVersionAndTheRest) {
    TestDirectory dir;
    const std::string path = dir.Helper("silent");
    RunningProcess helper(path);
    Recorder dialog(nullptr, dir.HelperName("silent"), helper.Id(), path, kBanner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(dialog.reached);
    auto& t = dialog.texts;
    EXPECT_EQ(t[PropertiesDialog::kVersion], "Unknown Version");
    EXPECT_EQ(t[PropertiesDialog::kCompany], "");
    EXPECT_EQ(t[PropertiesDialog::kCopyright], "");
    EXPECT_EQ(t[PropertiesDialog::kPriority], "Normal");
    for (int id : kValueFields) {
        if (id != PropertiesDialog::kCompany && id != PropertiesDialog::kCopyright) {
            EXPECT_NE(t[id], "") << id;
        }
    }
}

TEST(PropertiesDialog, ALongNameOutsideAsciiReadsItsOwnFile) {
    TestDirectory dir;
    // In the ANSI code page, as the grid's rows carry it.
    const std::string name = std::string(100, 'n') + "\xE9\xFC.exe";
    const std::string path = dir.CopyFromBin("qw_versioned.exe", name);
    RunningProcess helper(path);
    Recorder dialog(nullptr, name, helper.Id(), path, kBanner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(dialog.reached);
    EXPECT_EQ(dialog.texts[PropertiesDialog::kName], name);
    EXPECT_EQ(dialog.texts[PropertiesDialog::kVersion], "4.7 Build 1203 Rev 9");
    EXPECT_NE(dialog.texts[PropertiesDialog::kFileSize], "");
}

TEST(PropertiesDialog, PriorityClassesOfRealProcesses) {
    TestDirectory dir;
    const std::string path = dir.Helper("silent");
    const struct {
        DWORD priorityClass;
        const char* text;
    } cases[] = {
        {BELOW_NORMAL_PRIORITY_CLASS, "N/A"},
        {ABOVE_NORMAL_PRIORITY_CLASS, "N/A"},
        {HIGH_PRIORITY_CLASS, "High"},
    };
    for (const auto& c : cases) {
        RunningProcess helper(path);
        ASSERT_TRUE(helper.SetPriority(c.priorityClass));
        Recorder dialog(nullptr, dir.HelperName("silent"), helper.Id(), path, kBanner);
        dialog.DoModal();
        EXPECT_EQ(dialog.texts[PropertiesDialog::kPriority], c.text) << std::hex << c.priorityClass;
    }
}

TEST(PropertiesDialog, AProcessThatIsGoneIsReportedAndTheDialogNeverShows) {
    TestDirectory dir;
    const std::string path = dir.Helper("silent");
    // An ended process's id may already be another's: this one no process has.
    constexpr DWORD kNoProcess = 0xFFFFFFF0;
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    Recorder dialog(nullptr, dir.HelperName("silent"), kNoProcess, path, kBanner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.reached);
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Error Opening Process: " +
                                                         SystemErrorText(ERROR_INVALID_PARAMETER)});
}

TEST(PropertiesDialog, AnImagePathThatIsNoFileKeepsTheProcessFacts) {
    TestDirectory dir;
    const std::string path = dir.Helper("silent");
    RunningProcess helper(path);
    // How the system names the image of a process, by device rather than drive.
    const std::string devicePath = "\\Device\\HarddiskVolume1" + path.substr(2);
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    Recorder dialog(nullptr, dir.HelperName("silent"), helper.Id(), devicePath, kBanner);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.reached) << "the dialog stays open with what it has";
    const auto texts = answerer.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Error Getting File Attributes: ", 0), 0u) << texts[0];
    EXPECT_GT(texts[0].size(), std::string("Error Getting File Attributes: ").size());
    auto& t = dialog.texts;
    EXPECT_EQ(t[PropertiesDialog::kPriority], "Normal");
    EXPECT_NE(t[PropertiesDialog::kCreation], "");
    EXPECT_NE(t[1069], "");
    for (int id : PropertiesDialog::kFileTimes)
        EXPECT_EQ(t[id], "") << id;
    EXPECT_EQ(t[PropertiesDialog::kFileSize], "");
}

TEST(PropertiesDialog, GrowsWithTheBannerAcrossAndKeepsItsFirstWidthAsTheLeast) {
    TestDirectory dir;
    const std::string path = dir.Helper("silent");
    RunningProcess helper(path);
    Recorder dialog(nullptr, dir.HelperName("silent"), helper.Id(), path, kBanner);
    RECT first{}, grown{}, shrunk{}, client{}, banner{};
    dialog.script = [&](Recorder& d) {
        GetWindowRect(d.Handle(), &first);
        SetWindowPos(d.Handle(), nullptr, 0, 0, first.right - first.left + 160,
                     first.bottom - first.top + 90, SWP_NOMOVE | SWP_NOZORDER);
        GetWindowRect(d.Handle(), &grown);
        GetClientRect(d.Handle(), &client);
        GetWindowRect(d.Item(kBannerControlId), &banner);
        SetWindowPos(d.Handle(), nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
        GetWindowRect(d.Handle(), &shrunk);
    };
    dialog.DoModal();
    ASSERT_TRUE(dialog.reached);
    EXPECT_EQ(grown.right - grown.left, first.right - first.left + 160);
    EXPECT_EQ(banner.right - banner.left, client.right) << "the banner spans the grown dialog";
    EXPECT_GE(shrunk.right - shrunk.left, first.right - first.left);
}

} // namespace
