// Quellwarden.exe started as a real program with process names on its
// command line; the log beside it tells what it did.

#include "ProgramDriver.h"

#include "platform/AnsiText.h"
#include "platform/WindowText.h"
#include "process/ProcessNames.h"
#include "res/ProductInfo.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The entry texts of the log, time stamps removed; the start lines as "<start>".
std::vector<std::string> LogEntries(const std::string& path) {
    static const std::regex stamped(R"(\d\d-\w{3}-\d{4} \d\d:\d\d:\d\d  (.*))");
    std::vector<std::string> entries;
    for (const std::string& line : SplitCrLf(ReadFileBytes(path))) {
        std::smatch m;
        if (std::regex_match(line, m, stamped))
            entries.push_back(m[1]);
        else if (line.rfind(std::string(AppTitle) + " Event Logger Start at ", 0) == 0)
            entries.push_back("<start>");
        else
            entries.push_back(line);
    }
    return entries;
}

class CommandLineKillTest : public ::testing::Test {
  protected:
    // Runs the program to its end; false when it did not end in time.
    bool RunQuellwarden(const std::string& arguments, DWORD timeout = 60000) {
        return RunQuellwarden(FromAnsi(arguments), timeout);
    }
    bool RunQuellwarden(const std::u16string& arguments, DWORD timeout = 60000) {
        RunningProcess program(FromAnsi(exe), arguments);
        const bool ended = program.WaitForExit(timeout);
        EXPECT_EQ(program.ExitCode(), 0u) << "a run ends by itself";
        return ended;
    }

    TestDirectory dir;
    std::string exe = dir.CopyFromBin("Quellwarden.exe");
    std::string logPath = dir.File("Quellwarden.log");
};

using Lines = std::vector<std::string>;

TEST_F(CommandLineKillTest, NamedHelpersAreKilledOthersRunOn) {
    RunningProcess closer(dir.Helper("closer"));
    RunningProcess silent(dir.Helper("silent"));
    RunningProcess bystander(dir.Helper("stubborn"));
    closer.WaitForWindow();
    bystander.WaitForWindow();

    // One name without its extension, one in capitals.
    std::string closerName = dir.HelperName("closer");
    closerName.resize(closerName.size() - 4);
    const std::string silentName = ToUpperAscii(dir.HelperName("silent"));
    ASSERT_TRUE(RunQuellwarden("/NO_CONFIRM " + closerName + " " + silentName + " -no_splash"));
    EXPECT_FALSE(closer.IsRunning());
    EXPECT_FALSE(silent.IsRunning());
    EXPECT_TRUE(bystander.IsRunning());
    EXPECT_EQ(LogEntries(logPath),
              (Lines{"<start>", "", closerName + ".exe: Start Killing Process",
                     closerName + ".exe: Kill Process using WM_CLOSE Message",
                     silentName + ": Start Killing Process",
                     silentName + ": Kill Process using TerminateProcess Function"}));
}

TEST_F(CommandLineKillTest, NamesOutsideAsciiKillOnlyThemselvesAndTheProgramSparesItself) {
    const std::u16string nihonName = dir.HelperName(u"\u65E5\u672C");
    RunningProcess nihon(dir.CopyFromBin("qw_closer.exe", nihonName));
    RunningProcess chinese(dir.CopyFromBin("qw_closer.exe", dir.HelperName(u"\u4E2D\u6587")));
    nihon.WaitForWindow();
    chinese.WaitForWindow();

    // Both names are the same in the ANSI code page, which is on the line with
    // the program's own name.
    const std::string lookAlike = ToAnsi(nihonName);
    ASSERT_EQ(lookAlike.rfind("??_", 0), 0u);
    ASSERT_TRUE(RunQuellwarden(u"/NO_SPLASH " + FromAnsi(lookAlike) + u" quellwarden /NO_CONFIRM"));
    EXPECT_TRUE(nihon.IsRunning());
    EXPECT_TRUE(chinese.IsRunning());
    ASSERT_TRUE(RunQuellwarden(nihonName.substr(0, nihonName.size() - 4) + u" -no_splash"));
    EXPECT_TRUE(nihon.WaitForExit(0));
    EXPECT_TRUE(chinese.IsRunning());
    EXPECT_EQ(LogEntries(logPath),
              (Lines{"<start>", "", "quellwarden.exe: Not Killed: it is Quellwarden's own process",
                     "", "<start>", "", lookAlike + ": Start Killing Process",
                     lookAlike + ": Kill Process using WM_CLOSE Message"}));
}

TEST_F(CommandLineKillTest, BadInputEndsCleanlyWithOnlyStartLines) {
    ASSERT_TRUE(RunQuellwarden("no_such_program /NO_SPLASH"));
    std::string many = "/NO_SPLASH";
    for (int i = 0; i < 300; ++i)
        many += " nothing" + std::to_string(i);
    ASSERT_TRUE(RunQuellwarden(many));
    ASSERT_TRUE(RunQuellwarden("/NO_SPLASH \"\""));
    EXPECT_EQ(
        LogEntries(logPath),
        (Lines{"<start>", "", "", "<start>", "",
               "Command line: 100 process names past the first 200 not taken", "", "<start>", ""}));
}

TEST_F(CommandLineKillTest, UnwritableLogDoesNotStopTheKillAndIsReportedOnce) {
    ASSERT_TRUE(RunQuellwarden("no_such_program -no_splash"));
    const std::string before = ReadFileBytes(logPath);
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "locked");
        UniqueFile lock;
        if (directory) {
            ASSERT_TRUE(DeleteFileA(logPath.c_str()));
            ASSERT_TRUE(CreateDirectoryA(logPath.c_str(), nullptr));
        } else {
            lock.Reset(
                CreateFileA(logPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            ASSERT_TRUE(lock);
        }
        RunningProcess closer(dir.Helper("closer"));
        closer.WaitForWindow();
        RunningProcess program(exe, dir.HelperName("closer") + " /NO_SPLASH");
        std::vector<std::string> reports;
        ASSERT_TRUE(WaitUntil(
            [&] {
                // A message box is the window with the text control 0xFFFF.
                if (HWND box = WaitForWindowWithChild(program.Id(), 0xFFFF, 0)) {
                    EXPECT_FALSE(closer.IsRunning()) << "reported only after the kill";
                    reports.push_back(WindowText(GetDlgItem(box, 0xFFFF)));
                    SendMessageA(box, WM_COMMAND, IDOK, 0);
                    WaitUntil([&] { return !IsWindow(box); }, 5000);
                }
                return !program.IsRunning();
            },
            60000));
        EXPECT_FALSE(closer.IsRunning());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind("Unable to write to the log file " + logPath + " !!! ", 0), 0u)
            << reports[0];
        lock.Reset();
        if (directory)
            ASSERT_TRUE(RemoveDirectoryA(logPath.c_str()));
        else
            EXPECT_EQ(ReadFileBytes(logPath), before);
    }
}

} // namespace
