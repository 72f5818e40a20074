#include "scan/ScanListCodec.h"

#include "res/ProductInfo.h"

#include <algorithm>

namespace {

// Length prefixes: one byte up to 254; 0xFF and 16 bits up to 65533; 0xFF, 0xFFFF and
// 32 bits beyond. 0xFF, 0xFFFE in front of a length marks UTF-16 characters.
constexpr uint8_t kLongerLength = 0xFF;
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kLongestLength = 0xFFFF;

class ArchiveReader {
  public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    bool ReadInt(int32_t& value) {
        uint32_t bits = 0;
        if (!ReadLittleEndian(bits))
            return false;
        value = static_cast<int32_t>(bits);
        return true;
    }

    bool ReadString(std::string& text, WideToAnsi toAnsi) {
        uint32_t length = 0;
        bool wide = false;
        if (!ReadLength(length, wide))
            return false;
        const uint64_t size = static_cast<uint64_t>(length) * (wide ? 2 : 1);
        if (size > rest_.size())
            return false;
        const auto chars = rest_.first(static_cast<size_t>(size));
        rest_ = rest_.subspan(chars.size());
        if (!wide) {
            text.assign(chars.begin(), chars.end());
            return true;
        }
        std::u16string utf16(length, u'\0');
        for (size_t i = 0; i < utf16.size(); ++i)
            utf16[i] = static_cast<char16_t>(chars[2 * i] | (chars[2 * i + 1] << 8));
        text = toAnsi(utf16);
        return true;
    }

  private:
    template <typename T> bool ReadLittleEndian(T& value) {
        if (rest_.size() < sizeof(T))
            return false;
        value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<T>(value | (static_cast<T>(rest_[i]) << (8 * i)));
        rest_ = rest_.subspan(sizeof(T));
        return true;
    }

    bool ReadLength(uint32_t& length, bool& wide) {
        for (;;) {
            uint8_t shortLength = 0;
            if (!ReadLittleEndian(shortLength))
                return false;
            if (shortLength != kLongerLength) {
                length = shortLength;
                return true;
            }
            uint16_t mediumLength = 0;
            if (!ReadLittleEndian(mediumLength))
                return false;
            if (mediumLength == kWideMarker && !wide) {
                wide = true; // the length itself follows
                continue;
            }
            if (mediumLength != kLongestLength) {
                length = mediumLength;
                return true;
            }
            return ReadLittleEndian(length);
        }
    }

    std::span<const uint8_t> rest_;
};

template <typename T> void AppendLittleEndian(std::vector<uint8_t>& out, T value) {
    for (size_t i = 0; i < sizeof(T); ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendString(std::vector<uint8_t>& out, std::string_view text) {
    const auto length = static_cast<uint32_t>(text.size());
    if (length < kLongerLength) {
        out.push_back(static_cast<uint8_t>(length));
    } else {
        out.push_back(kLongerLength);
        if (length < kWideMarker) {
            AppendLittleEndian(out, static_cast<uint16_t>(length));
        } else {
            AppendLittleEndian(out, kLongestLength);
            AppendLittleEndian(out, length);
        }
    }
    for (char c : text)
        out.push_back(static_cast<uint8_t>(c));
}

} // namespace

ScanListResult DecodeScanList(std::span<const uint8_t> file, WideToAnsi toAnsi, ScanList& list) {
    if (file.empty())
        return ScanListResult::Empty;
    ArchiveReader reader(file);
    std::string signature;
    if (!reader.ReadString(signature, toAnsi))
        return ScanListResult::EndOfFile;
    if (signature != std::string_view(AppTitle, kAppTitleLength))
        return ScanListResult::WrongSignature;

    ScanList read;
    if (!reader.ReadInt(read.count) || !reader.ReadInt(read.frequency) ||
        !reader.ReadInt(read.autoStart))
        return ScanListResult::EndOfFile;
    for (auto& name : read.names) {
        if (!reader.ReadString(name, toAnsi))
            return ScanListResult::EndOfFile;
    }
    // Everything that walks the names relies on the count.
    const int32_t stored = read.count;
    read.count = std::clamp(stored, 0, ScanList::kMaxNames);
    read.active = read.autoStart;
    list = read;
    return stored == read.count ? ScanListResult::Loaded : ScanListResult::CountOutOfRange;
}

std::vector<uint8_t> EncodeScanList(const ScanList& list) {
    std::vector<uint8_t> file;
    AppendString(file, std::string_view(AppTitle, kAppTitleLength));
    AppendLittleEndian(file, static_cast<uint32_t>(list.count));
    AppendLittleEndian(file, static_cast<uint32_t>(list.frequency));
    AppendLittleEndian(file, static_cast<uint32_t>(list.autoStart));
    for (int i = 0; i < ScanList::kMaxNames; ++i)
        AppendString(file, i < list.count ? list.names[i] : std::string_view());
    return file;
}

std::string ScanListLoadMessage(ScanListResult result, const std::string& path,
                                const ScanList& list, uint64_t size) {
    constexpr char kUnable[] = " Unable to Load Scan and Kill List ...";
    switch (result) {
    case ScanListResult::Loaded:
        break;
    case ScanListResult::CountOutOfRange:
        return path + ": the number of names stored in the file lies outside 0 to " +
               std::to_string(ScanList::kMaxNames) + "; the list is read with " +
               std::to_string(list.count) + " names.";
    case ScanListResult::WrongSignature:
        return "Invalid Scan and Kill File Signature !!! Unable to Load Scan and Kill List ...";
    case ScanListResult::Empty:
        return path + " is empty !!!" + kUnable;
    case ScanListResult::EndOfFile:
        return "An attempt was made to access " + path + " past its end.";
    case ScanListResult::TooLarge:
        return path + " is " + std::to_string(size) + " bytes long, more than the " +
               std::to_string(kLargestScanListFile >> 20) + " MiB a scan list can be !!!" + kUnable;
    }
    return {};
}
