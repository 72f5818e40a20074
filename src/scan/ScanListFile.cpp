#include "scan/ScanListFile.h"

#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "scan/ScanListCodec.h"

#include <vector>

namespace {

// The file error told the way the system words it, with the file named.
void ReportFileError(const std::string& path, DWORD error) {
    std::string reason = SystemErrorText(error);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    AppMessageBox(path + ": " + reason, MB_OK | MB_ICONSTOP);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size)) {
        ReportFileError(path, GetLastError());
        return false;
    }
    // A scan list is a few kilobytes; anything past 16 MiB is no scan list.
    constexpr LONGLONG kLargest = 16 << 20;
    bytes.resize(static_cast<size_t>(size.QuadPart < kLargest ? size.QuadPart : kLargest));
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
        ReportFileError(path, GetLastError());
        return false;
    }
    bytes.resize(read);
    return true;
}

} // namespace

std::string ScanListPath() {
    return ProgramFile("Quellwarden.skl");
}

void LoadScanList(const std::string& path, ScanList& list) {
    list.names.fill({});
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        list.count = 0;
        list.frequency = ScanList::kDefaultFrequency;
        list.active = 0;
        return;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return;
    const ScanListResult result = DecodeScanList(bytes, ToAnsi, list);
    if (result == ScanListResult::WrongSignature)
        AppMessageBox(ScanListLoadMessage(result, path));
    else if (result != ScanListResult::Loaded)
        AppMessageBox(ScanListLoadMessage(result, path), MB_OK | MB_ICONSTOP);
}

bool SaveScanList(const std::string& path, const ScanList& list) {
    const std::vector<uint8_t> bytes = EncodeScanList(list);
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file ||
        !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        ReportFileError(path, GetLastError());
        return false;
    }
    return true;
}
