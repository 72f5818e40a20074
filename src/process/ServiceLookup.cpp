#include "process/ServiceLookup.h"

#include "platform/AppMessageBox.h"
#include "platform/ResourceData.h"
#include "platform/SystemError.h"
#include "platform/WaitCursor.h"
#include "platform/WholeFile.h"
#include "process/CriticalTexts.h"
#include "process/LineFile.h"
#include "process/ServiceListing.h"

#include <shellapi.h>

namespace {

constexpr int kTaskListResource = 227;
constexpr char kTaskListType[] = "TASKLIST";
constexpr char kTaskListDescription[] = "Windows Utility for SvcHost Services Listing";
constexpr char kNoServices[] = "Unable to Get Services Linked to SvcHost.exe !!! Killing this "
                               "Process might be Dangerous for your PC ..;";

} // namespace

bool ExtractResourceFile(const std::string& path, int id, const char* type,
                         const std::string& description) {
    const ResourceBytes resource = FindResourceBytes(id, type);
    if (resource.error == ResourceError::NotFound) {
        AppMessageBox("Unable to Get " + description + " File in Resource !!! End of Job ...");
        return false;
    }
    if (resource.error != ResourceError::None) {
        AppMessageBox("Not Enough Memory to Create " + description + " File !!! End of Job ...");
        return false;
    }
    if (const DWORD error = WriteWholeFile(path, resource.bytes, kShareAll)) {
        AppMessageBox("Unable to Create " + description + " File: " + SystemErrorText(error));
        return false;
    }
    return true;
}

ServiceLookup::ServiceLookup(int32_t processId, std::string directory)
    : processId_(processId), directory_(std::move(directory)),
      csvPath_(directory_ + "svc_" + std::to_string(processId) + ".csv") {
}

bool ServiceLookup::Start() {
    const std::string utility = directory_ + "TaskList.exe";
    if (!ExtractResourceFile(utility, kTaskListResource, kTaskListType, kTaskListDescription)) {
        AppMessageBox(kNoServices);
        return false;
    }
    DeleteFileA(csvPath_.c_str());

    // Both paths quoted, so that a directory with blanks works; the command
    // interpreter takes the first and the last quotation mark of the whole
    // command away. Only the id, a number, comes from outside the program.
    const std::string parameters = " /c \"\"" + utility + "\" /svc /fi \"PID eq " +
                                   std::to_string(processId_) + "\" /FO csv /NH > \"" + csvPath_ +
                                   "\"\"";
    SHELLEXECUTEINFOA execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI;
    execute.lpVerb = "Open";
    execute.lpFile = "cmd.exe ";
    execute.lpParameters = parameters.c_str();
    execute.nShow = SW_HIDE;
    if (!ShellExecuteExA(&execute)) {
        AppMessageBox("Unable to Get Services Linked to SvcHost.exe !!! Reason: " +
                      SystemErrorText(GetLastError()));
        return false;
    }
    return true;
}

ServiceLookup::Progress ServiceLookup::Tick() {
    if (attempts_ >= kMaxReads) {
        AppMessageBox(kNoServices);
        return Progress::GaveUp;
    }
    if (!Read())
        return Progress::Waiting;
    DeleteFileA(csvPath_.c_str());
    return Progress::Done;
}

bool ServiceLookup::Read() {
    ++attempts_;
    LineFile file;
    if (!file.Open(csvPath_, true)) {
        AppMessageBox(kNoServices);
        return false;
    }
    WaitCursor wait;
    std::vector<std::string> lines;
    while (file.ReadLine())
        lines.push_back(file.Line());
    const ServiceListingRead listing = ParseServiceListing(lines, processId_);
    if (listing.hostLine) {
        serviceNames_ = listing.services;
        serviceCount_ = static_cast<int>(serviceNames_.size());
    }
    return listing.anyLine;
}

std::string ServiceLookup::ServiceLinesText() const {
    return ServiceLines(serviceNames_);
}
