#pragma once
// The one conversion between the system's wide text and the ANSI code page:
// wide text stays wide until it is shown or written to a byte format.

#include <string>
#include <string_view>

// The system's conversion to the ANSI code page; characters it cannot map
// become its default character.
std::string ToAnsi(std::u16string_view wide);
std::u16string FromAnsi(std::string_view ansi);

// The Windows headers' view of the same characters.
inline const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
