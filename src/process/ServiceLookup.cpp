#include "process/ServiceLookup.h"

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

std::optional<std::string> ExtractResourceFile(const std::string& path, int id, const char* type,
                                               const std::string& description) {
    const ResourceBytes resource = FindResourceBytes(id, type);
    if (resource.error == ResourceError::NotFound)
        return "Unable to Get " + description + " File in Resource !!! End of Job ...";
    if (resource.error != ResourceError::None)
        return "Not Enough Memory to Create " + description + " File !!! End of Job ...";
    if (const DWORD error = WriteWholeFile(path, resource.bytes, kShareAll))
        return "Unable to Create " + description + " File: " + SystemErrorText(error);
    return std::nullopt;
}

ServiceLookup::ServiceLookup(int32_t processId, std::string directory)
    : processId_(processId), directory_(std::move(directory)),
      csvPath_(directory_ + "svc_" + std::to_string(processId) + ".csv") {
}

std::optional<std::string> ServiceLookup::Start() {
    const std::string utility = directory_ + "TaskList.exe";
    if (auto failure =
            ExtractResourceFile(utility, kTaskListResource, kTaskListType, kTaskListDescription))
        return failure;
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
    if (!ShellExecuteExA(&execute))
        return "Unable to Get Services Linked to SvcHost.exe !!! Reason: " +
               SystemErrorText(GetLastError());
    return std::nullopt;
}

ServiceLookup::Step ServiceLookup::Tick() {
    if (attempts_ >= kMaxReads)
        return {Progress::GaveUp, kNoServices};
    ++attempts_;
    LineFile file;
    if (const std::optional<DWORD> error = file.Open(csvPath_))
        return {Progress::Waiting, OpenFailureText(*error)};
    if (!ReadListing(file))
        return {Progress::Waiting, std::nullopt};
    DeleteFileA(csvPath_.c_str());
    return {Progress::Done, std::nullopt};
}

bool ServiceLookup::ReadListing(LineFile& file) {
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
