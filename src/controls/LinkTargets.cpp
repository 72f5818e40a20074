#include "controls/LinkTargets.h"

#include <algorithm>

namespace {

bool StartsWithFolded(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char p, char t) {
               return p == ((t >= 'A' && t <= 'Z') ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// What follows the scheme: something, and nothing that could end the address inside
// the quotes of a command line. Blanks may follow, as in a mail form's subject.
bool IsPlainRest(std::string_view rest) {
    return !rest.empty() && rest.front() != ' ' &&
           std::all_of(rest.begin(), rest.end(), [](char c) {
               const auto u = static_cast<unsigned char>(c);
               return u >= 0x20 && u < 0x7F && c != '"';
           });
}

bool HasScheme(std::string_view target, std::string_view scheme) {
    return StartsWithFolded(target, scheme) && IsPlainRest(target.substr(scheme.size()));
}

} // namespace

bool IsWebAddress(std::string_view target) {
    return HasScheme(target, "http://") || HasScheme(target, "https://");
}

bool IsOpenableTarget(std::string_view target) {
    return IsWebAddress(target) || HasScheme(target, "mailto:");
}

std::optional<intptr_t> OpenLink(const std::string& target, const LinkShell& shell) {
    if (!IsOpenableTarget(target))
        return std::nullopt;
    return shell(target);
}
