#include "process/LineFile.h"

#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "process/ServiceListing.h"

namespace {

const char* CauseText(DWORD error) {
    switch (error) {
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

bool LineFile::Open(const std::string& path, bool report) {
    lines_.clear();
    next_ = 0;
    line_.clear();
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (report)
            AppMessageBox(OpenFailureText(error));
        return false;
    }
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), chunk, sizeof chunk, &read, nullptr) && read > 0)
        text.append(chunk, read);
    lines_ = LineFileLines(text);
    return true;
}

bool LineFile::ReadLine() {
    line_.clear();
    if (next_ == lines_.size())
        return false;
    line_ = lines_[next_++];
    return true;
}
