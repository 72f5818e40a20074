#include "update/VersionFile.h"

#include "controls/LinkTargets.h"
#include "platform/DecimalPrefix.h"

#include <array>

namespace {

uint32_t Low16(std::string_view field) {
    const DecimalPrefix number = ReadDecimalPrefix(field);
    const uint64_t magnitude = number.negative ? 0 - number.magnitude : number.magnitude;
    return static_cast<uint32_t>(magnitude & 0xFFFF);
}

std::string_view WithoutLineBreak(std::string_view link) {
    while (!link.empty() && (link.back() == '\n' || link.back() == '\r' || link.back() == ' ' ||
                             link.back() == '\t'))
        link.remove_suffix(1);
    return link;
}

} // namespace

VersionFile ParseVersionFile(std::string_view text) {
    // A zero byte ends the text, as it would a C string.
    text = text.substr(0, text.find('\0'));
    std::array<std::string_view, 4> fields{};
    for (size_t i = 0; i < fields.size() && !text.empty(); ++i) {
        const size_t bar = text.find('|');
        fields[i] = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    }
    VersionFile file;
    file.latest.ms = Low16(fields[0]) << 16 | Low16(fields[1]);
    file.latest.ls = Low16(fields[2]) << 16;
    const std::string_view link = WithoutLineBreak(fields[3]);
    if (IsWebAddress(link))
        file.link = link;
    return file;
}

UpdateResult CompareVersions(FileVersion local, FileVersion latest) {
    if (latest.ms > local.ms || latest.ls > local.ls)
        return UpdateResult::Newer;
    return UpdateResult::Latest;
}

const char* VerdictText(UpdateResult result, FileVersion latest) {
    if (result == UpdateResult::NoAnswer || latest == FileVersion{})
        return "Unknown";
    if (result == UpdateResult::Latest)
        return "You are using the latest version of Quellwarden";
    return "A new Version is Available from Internet. Please Click on the Link to Get More "
           "Informations and Download the Latest release of Quellwarden";
}

std::string FormatVersion(FileVersion version) {
    std::string text = std::to_string(version.ms >> 16) + "." + std::to_string(version.ms & 0xFFFF);
    const uint32_t third = version.ls >> 16;
    if (third > 0)
        text += static_cast<char>(0x60 + (third & 0xFF));
    return text;
}
