#pragma once
// The web addresses the process menu opens for a process name: a web search for the whole
// name, and the file-information page of its base name and extension. The name goes in
// percent-encoded as UTF-8 wherever it would otherwise change what the address says.

#include <optional>
#include <string>
#include <string_view>

std::string WebSearchAddress(std::u16string_view name);

// Nothing for a name without an extension.
std::optional<std::string> FileInfoAddress(std::u16string_view name);
