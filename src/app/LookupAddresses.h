#pragma once
// The web addresses the process menu opens for a process name: a web search for the name
// as it is, and the file-information page of its base name and extension.

#include <optional>
#include <string>
#include <string_view>

std::string WebSearchAddress(std::string_view name);

// Nothing for a name without an extension.
std::optional<std::string> FileInfoAddress(std::string_view name);
