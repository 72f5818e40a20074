#pragma once
// What a link tells the user when the shell could not open its target.

#include <cstdint>
#include <string>

// The shell's result code (32 or below) in words, behind "Unable to open hyperlink:".
std::string HyperlinkErrorMessage(intptr_t code);
