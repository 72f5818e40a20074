#include "log/EventLog.h"

#include "log/LogLines.h"
#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <oleauto.h>

#include <ctime>

namespace {

// The local time as the user's locale writes a date and time.
std::string LocaleDateTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE date = 0;
    BSTR text = nullptr;
    std::string result;
    if (SystemTimeToVariantTime(&now, &date) &&
        SUCCEEDED(VarBstrFromDate(date, LOCALE_USER_DEFAULT, 0, &text))) {
        result = ToAnsi(reinterpret_cast<const char16_t*>(text));
        SysFreeString(text);
    }
    return result;
}

std::string NowStamp() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return local ? TimeStampText(*local) : std::string();
}

} // namespace

void EventLog::Open(const std::string& fileName, bool timeStamps, const std::string& title) {
    logPath_ = ProgramFile(fileName);
    timeStamps_ = timeStamps;
    const bool existed = Exists();
    if (!existed)
        Reset();
    Write(StartLine(title, LocaleDateTime(), existed), false);
}

void EventLog::Write(const std::string& text, bool stamp) {
    const std::string line = EntryLine(timeStamps_ && stamp ? NowStamp() : std::string(), text);
    UniqueFile file(CreateFileA(logPath_.c_str(), FILE_APPEND_DATA, kShareAll, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    const bool kept =
        file &&
        WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
        written == line.size();
    if (!kept && lossError_ == ERROR_SUCCESS) {
        const DWORD error = GetLastError();
        lossError_ = error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
    }
    if (file)
        FlushFileBuffers(file.Get());
}

void EventLog::ReportLoss() {
    if (lossError_ == ERROR_SUCCESS || lossReported_)
        return;
    lossReported_ = true;
    AppMessageBox(LogLossMessage(logPath_, SystemErrorLine(lossError_)), MB_OK | MB_ICONSTOP);
}

void EventLog::Reset() {
    WriteWholeFile(logPath_, {}, kShareAll);
}

bool EventLog::Exists() const {
    WIN32_FIND_DATAA found;
    UniqueFind search(FindFirstFileA(logPath_.c_str(), &found));
    return static_cast<bool>(search);
}
