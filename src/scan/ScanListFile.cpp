#include "scan/ScanListFile.h"

#include "platform/AnsiText.h"
#include "platform/ModuleDirectory.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"
#include "scan/ScanListCodec.h"

#include <span>

namespace {

// The file error told the way the system words it, with the file named.
AppMessage FileErrorMessage(const std::string& path, DWORD error) {
    return {path + ": " + SystemErrorLine(error), MB_OK | MB_ICONSTOP};
}

} // namespace

std::string ScanListPath() {
    return ProgramFile("Quellwarden.skl");
}

std::optional<AppMessage> LoadScanList(const std::string& path, ScanList& list) {
    list.names.fill({});
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        list.count = 0;
        list.frequency = ScanList::kDefaultFrequency;
        list.active = 0;
        return std::nullopt;
    }
    // Read whole when it is not larger than a scan list can be.
    const FileContents file = ReadWholeFile(path, FILE_SHARE_READ, kLargestScanListFile);
    if (file.error != ERROR_SUCCESS)
        return FileErrorMessage(path, file.error);
    const uint64_t size = file.size;
    const std::span bytes(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
    const ScanListResult result = size > kLargestScanListFile ? ScanListResult::TooLarge
                                                              : DecodeScanList(bytes, ToAnsi, list);
    if (result == ScanListResult::Loaded)
        return std::nullopt;
    // A damaged file is an error; a foreign one or a count put right is a warning.
    const bool damaged = result == ScanListResult::Empty || result == ScanListResult::EndOfFile ||
                         result == ScanListResult::TooLarge;
    return AppMessage{ScanListLoadMessage(result, path, list, size),
                      damaged ? UINT{MB_OK | MB_ICONSTOP} : UINT{MB_OK}};
}

std::optional<AppMessage> SaveScanList(const std::string& path, const ScanList& list) {
    const std::vector<uint8_t> bytes = EncodeScanList(list);
    // The old list stays whole until the new one is.
    const DWORD error =
        ReplaceWholeFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (error != ERROR_SUCCESS)
        return FileErrorMessage(path, error);
    return std::nullopt;
}
