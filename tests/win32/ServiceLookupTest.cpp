// The task-list utility run as a real process against the service control
// manager, and the lookup that extracts it from this program's resources,
// starts it through the command interpreter and reads its output. The lookup
// shows nothing itself: it hands its warning's dialog one message per failure.

#include "TestSupport.h"

#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "process/CriticalTexts.h"
#include "process/ServiceLookup.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Lines = std::vector<std::string>;

const std::string kNoServices = "Unable to Get Services Linked to SvcHost.exe !!! Killing this "
                                "Process might be Dangerous for your PC ..;";

std::string Joined(const Lines& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ",") + name;
    return text;
}

// A line of the utility's output.
std::string ListingLine(const std::string& image, DWORD id, const std::string& services) {
    std::string line = "\"";
    line += image + "\",\"" + std::to_string(id) + "\",\"" + services + "\"\r\n";
    return line;
}

std::string IdFilter(DWORD id) {
    return "\"PID eq " + std::to_string(id) + "\"";
}

class ServiceLookupTest : public ::testing::Test {
  protected:
    struct Run {
        DWORD exitCode = 0;
        std::string out;
        std::string err;
    };

    Run RunTaskList(const std::string& arguments) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        // Files of their own: the last run's handles may outlive its end for a moment.
        const std::string number = std::to_string(++runs);
        const std::string outPath = dir.File("out" + number + ".txt");
        const std::string errPath = dir.File("err" + number + ".txt");
        Run run;
        {
            UniqueFile out(CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                       CREATE_ALWAYS, 0, nullptr));
            UniqueFile err(CreateFileA(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                       CREATE_ALWAYS, 0, nullptr));
            EXPECT_TRUE(out && err);
            STARTUPINFOA startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = out.Get();
            startup.hStdError = err.Get();
            std::string commandLine =
                std::string("\"") + BinDirectory() + "TaskList.exe\" " + arguments;
            PROCESS_INFORMATION info{};
            EXPECT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                       CREATE_NO_WINDOW, nullptr, nullptr, &startup, &info));
            UniqueHandle process(info.hProcess), thread(info.hThread);
            EXPECT_EQ(WaitForSingleObject(process.Get(), 30000), WAIT_OBJECT_0);
            GetExitCodeProcess(process.Get(), &run.exitCode);
        }
        run.out = ReadFileBytes(outPath);
        run.err = ReadFileBytes(errPath);
        return run;
    }

    // The command interpreter runs apart from us: wait until it has written the
    // listing and closed the file.
    static void WaitForListing(const ServiceLookup& lookup) {
        EXPECT_TRUE(WaitUntil(
            [&] {
                UniqueFile alone(CreateFileA(lookup.CsvPath().c_str(), GENERIC_READ, 0, nullptr,
                                             OPEN_EXISTING, 0, nullptr));
                return alone && GetFileSize(alone.Get(), nullptr) > 0;
            },
            30000))
            << "no listing in " << lookup.CsvPath();
    }

    TestDirectory dir;
    int runs = 0;
    const DWORD self = GetCurrentProcessId();
};

// For the tests that compare with what the service manager says.
class RunningServicesTest : public ServiceLookupTest {
  protected:
    void SetUp() override {
        // Each connection may reach another manager when a prefix runs two (a new
        // prefix booted with "wineboot -i" starts a second one); their views differ.
        services = RunningServices();
        ASSERT_EQ(RunningServices(), services)
            << "two service managers answer in this Wine prefix; boot it with wineboot -u";
        for (const auto& [id, names] : services) {
            if (id != 0 && ImageName(id) == "svchost.exe")
                hostId = id;
        }
        ASSERT_NE(hostId, 0u) << "no service runs in a svchost.exe";
    }

    ServiceMap services;
    DWORD hostId = 0;
};

TEST_F(RunningServicesTest, TaskListNamesTheServicesOfEachServiceProcess) {
    for (const auto& [id, names] : services) {
        if (id == 0)
            continue;
        const Run run = RunTaskList("/svc /fi " + IdFilter(id) + " /FO csv /NH");
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(run.out, ListingLine(ImageName(id), id, Joined(names)));
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(ServiceLookupTest, TaskListSaysNAForAProcessWithoutServicesAndTakesSwitchesInAnyCase) {
    const std::string expected = ListingLine("qw_win32_tests.exe", self, "N/A");
    EXPECT_EQ(RunTaskList("/svc /fi " + IdFilter(self) + " /FO csv /NH").out, expected);
    const std::string shuffled = "/NH /Fo CSV /FI \"pid EQ " + std::to_string(self) + "\" /SVC";
    EXPECT_EQ(RunTaskList(shuffled).out, expected);
}

TEST_F(ServiceLookupTest, TaskListPrintsTheInformationLineWhenNoProcessHasTheId) {
    // Process ids are multiples of four.
    const Run run = RunTaskList("/svc /fi \"PID eq 3\" /FO csv /NH");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(run.out, "INFO: No tasks are running which match the specified criteria.\r\n");
}

TEST_F(ServiceLookupTest, TaskListRejectsEveryOtherCommandLine) {
    const std::string id = std::to_string(self);
    for (const std::string& arguments : Lines{
             "",
             "/svc /fi \"PID eq " + id + "\" /FO csv",
             "/fi \"PID eq " + id + "\" /FO csv /NH",
             "/svc /fi \"PID eq " + id + "\" /FO list /NH",
             "/svc /fi \"PID eq " + id + "\" /FO /NH",
             "/svc /fi \"PID gt " + id + "\" /FO csv /NH",
             "/svc /fi \"IMAGENAME eq svchost.exe\" /FO csv /NH",
             "/svc /fi \"PID eq " + id + "x\" /FO csv /NH",
             "/svc /fi \"PID eq -4\" /FO csv /NH",
             "/svc /fi \"PID eq 4294967296\" /FO csv /NH",
             "/svc /fi \"PID eq " + id + " 8\" /FO csv /NH",
             "/svc /fi PID eq " + id + " /FO csv /NH",
             "/svc /svc /fi \"PID eq " + id + "\" /FO csv /NH",
             "/svc /fi \"PID eq " + id + "\" /FO csv /NH /v",
             "-svc /fi \"PID eq " + id + "\" /FO csv /NH",
             "/svc /FO csv /NH /fi",
         }) {
        const Run run = RunTaskList(arguments);
        EXPECT_EQ(run.exitCode, 1u) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err.rfind("Usage: TaskList.exe /svc /fi \"PID eq <process id>\"", 0), 0u)
            << arguments << ": " << run.err;
    }
}

TEST_F(RunningServicesTest, ListsTheServicesOfAHostInADirectoryWithBlanks) {
    const std::string directory = dir.File("dir with blank\\");
    ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    ServiceLookup lookup(static_cast<int32_t>(hostId), directory);
    EXPECT_EQ(lookup.CsvPath(), directory + "svc_" + std::to_string(hostId) + ".csv");
    EXPECT_EQ(lookup.ServiceCount(), -1);

    ASSERT_EQ(lookup.Start(), std::nullopt);
    EXPECT_EQ(ReadFileBytes(directory + "TaskList.exe"),
              ReadFileBytes(BinDirectory() + "TaskList.exe"));
    WaitForListing(lookup);
    const ServiceLookup::Step step = lookup.Tick();
    ASSERT_EQ(step.progress, ServiceLookup::Progress::Done);
    EXPECT_EQ(step.message, std::nullopt);

    const Lines& names = services[hostId];
    EXPECT_EQ(lookup.ServiceNames(), names);
    EXPECT_EQ(lookup.ServiceCount(), static_cast<int>(names.size()));
    EXPECT_EQ(lookup.ServiceLinesText(), ServiceLines(names));
    EXPECT_EQ(lookup.Attempts(), 1);
    EXPECT_EQ(GetFileAttributesA(lookup.CsvPath().c_str()), INVALID_FILE_ATTRIBUTES)
        << "read and deleted";
    EXPECT_EQ(answerer.Texts(), Lines{});
}

// Our own process (no services, not a host) and an id nobody has: the utility
// answers, so the polling ends, but no services are listed.
TEST_F(ServiceLookupTest, AnAnswerWithoutTheHostsLineEndsThePollingWithoutServices) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    for (const DWORD id : {self, DWORD{3}}) {
        // A directory each: the first utility may still be running when the second is written.
        const std::string directory = dir.File(std::to_string(id) + "\\");
        ASSERT_TRUE(CreateDirectoryA(directory.c_str(), nullptr));
        ServiceLookup lookup(static_cast<int32_t>(id), directory);
        ASSERT_EQ(lookup.Start(), std::nullopt);
        WaitForListing(lookup);
        EXPECT_EQ(lookup.Tick().progress, ServiceLookup::Progress::Done) << id;
        EXPECT_EQ(lookup.ServiceCount(), -1) << id;
        EXPECT_EQ(lookup.ServiceNames(), Lines{}) << id;
    }
    EXPECT_EQ(answerer.Texts(), Lines{});
}

TEST_F(ServiceLookupTest, AMissingListingIsReportedAtEveryRead) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    ServiceLookup lookup(static_cast<int32_t>(self), dir.Path());
    for (int read = 1; read <= 2; ++read) {
        const ServiceLookup::Step step = lookup.Tick();
        EXPECT_EQ(step.progress, ServiceLookup::Progress::Waiting);
        EXPECT_EQ(step.message, "Unable to Open File ... File Not Found") << "one message a read";
        EXPECT_EQ(lookup.Attempts(), read);
    }
    EXPECT_EQ(answerer.Texts(), Lines{});
}

TEST_F(ServiceLookupTest, FiveEmptyReadsThenGivesUp) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    ServiceLookup lookup(static_cast<int32_t>(self), dir.Path());
    WriteFileBytes(lookup.CsvPath(), "");
    for (int read = 1; read <= 5; ++read) {
        const ServiceLookup::Step step = lookup.Tick();
        EXPECT_EQ(step.progress, ServiceLookup::Progress::Waiting);
        EXPECT_EQ(step.message, std::nullopt) << "an empty file is no failure to report";
        EXPECT_EQ(lookup.Attempts(), read);
    }
    const ServiceLookup::Step last = lookup.Tick();
    EXPECT_EQ(last.progress, ServiceLookup::Progress::GaveUp);
    EXPECT_EQ(last.message, kNoServices);
    EXPECT_EQ(answerer.Texts(), Lines{});
    EXPECT_EQ(lookup.Attempts(), 5);
    EXPECT_EQ(lookup.ServiceCount(), -1);
    EXPECT_NE(GetFileAttributesA(lookup.CsvPath().c_str()), INVALID_FILE_ATTRIBUTES)
        << "left behind when given up";
}

TEST_F(ServiceLookupTest, ExtractionFailuresAreReported) {
    MessageBoxAnswerer answerer(ModuleBaseName(), IDOK);
    EXPECT_EQ(ExtractResourceFile(dir.File("x.exe"), 999, "TASKLIST", "Test Utility"),
              "Unable to Get Test Utility File in Resource !!! End of Job ...");
    EXPECT_EQ(GetFileAttributesA(dir.File("x.exe").c_str()), INVALID_FILE_ATTRIBUTES);

    const std::string missingDirectory = dir.File("missing\\");
    ServiceLookup lookup(static_cast<int32_t>(self), missingDirectory);
    EXPECT_EQ(lookup.Start(),
              "Unable to Create Windows Utility for SvcHost Services Listing File: " +
                  SystemErrorText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(answerer.Texts(), Lines{});
}

} // namespace
