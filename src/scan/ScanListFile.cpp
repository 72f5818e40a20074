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
    AppMessageBox(path + ": " + SystemErrorLine(error), MB_OK | MB_ICONSTOP);
}

// Reads the file whole when it is not larger than a scan list can be; size is its length.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t& size) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER length{};
    if (!file || !GetFileSizeEx(file.Get(), &length)) {
        ReportFileError(path, GetLastError());
        return false;
    }
    size = static_cast<uint64_t>(length.QuadPart);
    if (size > kLargestScanListFile)
        return true;
    bytes.resize(static_cast<size_t>(size));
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
    uint64_t size = 0;
    if (!ReadWholeFile(path, bytes, size))
        return;
    const ScanListResult result = size > kLargestScanListFile
                                      ? ScanListResult::TooLarge
                                      : DecodeScanList(bytes, ToAnsi, list);
    if (result == ScanListResult::Loaded)
        return;
    // A damaged file is an error; a foreign one or a count put right is a warning.
    const bool damaged = result == ScanListResult::Empty || result == ScanListResult::EndOfFile ||
                         result == ScanListResult::TooLarge;
    AppMessageBox(ScanListLoadMessage(result, path, list, size),
                  damaged ? MB_OK | MB_ICONSTOP : MB_OK);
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
