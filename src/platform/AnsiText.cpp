#include "platform/AnsiText.h"

#include "platform/Win32.h"

std::string ToAnsi(std::u16string_view wide) {
    if (wide.empty())
        return {};
    const auto* text = reinterpret_cast<const wchar_t*>(wide.data());
    const int count = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, count, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::u16string FromAnsi(std::string_view ansi) {
    if (ansi.empty())
        return {};
    const int count = static_cast<int>(ansi.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, nullptr, 0);
    std::u16string wide(static_cast<size_t>(length), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), count, reinterpret_cast<wchar_t*>(wide.data()),
                        length);
    return wide;
}
