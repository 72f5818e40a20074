#include "process/LineFile.h"

#include "platform/WholeFile.h"
#include "process/ServiceListing.h"

namespace {

const char* CauseText(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS: // a failure that gave no reason
        return "Unknown Error !!!";
    case ERROR_FILE_NOT_FOUND:
        return "File Not Found";
    case ERROR_PATH_NOT_FOUND:
        return "Invalid Path";
    case ERROR_TOO_MANY_OPEN_FILES:
        return "Too Many Files Open";
    case ERROR_ACCESS_DENIED:
        return "Access Denied";
    case ERROR_INVALID_HANDLE:
        return "Invalid File";
    case ERROR_CURRENT_DIRECTORY:
        return "Unable to Remove Directory";
    case ERROR_CANNOT_MAKE:
        return "Directory Full";
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return "Error Occurred on Seek";
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
        return "Hardware Error";
    case ERROR_SHARING_VIOLATION:
        return "Sharing Violation";
    case ERROR_LOCK_VIOLATION:
        return "Lock Violation";
    case ERROR_DISK_FULL:
        return "Disk Full";
    case ERROR_HANDLE_EOF:
        return "Unexpected End of File";
    default:
        return "Unspecified Error Occurred";
    }
}

} // namespace

std::string OpenFailureText(DWORD error) {
    return std::string("Unable to Open File ... ") + CauseText(error);
}

std::optional<DWORD> LineFile::Open(const std::string& path) {
    lines_.clear();
    next_ = 0;
    line_.clear();
    const FileContents file = ReadWholeFile(path, kShareAll);
    if (file.error != ERROR_SUCCESS)
        return file.error;
    lines_ = LineFileLines(file.bytes);
    return std::nullopt;
}

bool LineFile::ReadLine() {
    line_.clear();
    if (next_ == lines_.size())
        return false;
    line_ = lines_[next_++];
    return true;
}
