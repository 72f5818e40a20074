#include "controls/MenuLook.h"

#include "platform/AsciiCase.h"

#include <algorithm>

int SystemClassOf(const SystemVersion& version) {
    if (!version.known)
        return 1;
    if (!version.nt) {
        if (version.major < 4)
            return 0;
        if (version.major == 4 && version.minor == 10)
            return 3;
        if (version.major == 4 && version.minor == 90)
            return 4;
        return 2;
    }
    if (version.major == 4)
        return 5;
    if (version.major == 5 && version.minor == 0)
        return 6;
    if (version.major == 5 && version.minor == 1)
        return 7;
    return 1;
}

bool IsClassicThemeFile(std::string_view themeFile) {
    constexpr std::string_view kClassic = "Windows Classic.theme";
    if (themeFile.size() < kClassic.size())
        return false;
    return EqualsIgnoringAsciiCase(themeFile.substr(themeFile.size() - kClassic.size()), kClassic);
}

bool IsXpCase(int systemClass, bool classicTheme) {
    return systemClass == 7 && !classicTheme;
}

MenuLook LookFor(int systemClass, bool classicTheme, bool paletteDevice) {
    return IsXpCase(systemClass, classicTheme) && !paletteDevice ? MenuLook::Flat
                                                                 : MenuLook::Classic;
}

int ExtraItemHeight(MenuLook look) {
    return look == MenuLook::Flat ? 7 : 4;
}

int SeparatorHeight(MenuLook look, int menuBarHeight) {
    if (look == MenuLook::Flat)
        return 3;
    return std::max((kIconCellHeight + ExtraItemHeight(look)) / 2, menuBarHeight / 2);
}

MenuItemSize TextItemSize(MenuLook look, int textWidth, int menuBarHeight) {
    const int extra = ExtraItemHeight(look);
    const int width = look == MenuLook::Flat ? textWidth + kIconCellWidth + extra + 8
                                             : textWidth + 2 * kIconCellWidth + 1;
    return {width, std::max(menuBarHeight, kIconCellHeight + extra)};
}

namespace {

template <typename Change> uint32_t EachComponent(uint32_t colour, Change change) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double c = (colour >> shift) & 0xFF;
        result |= (static_cast<uint32_t>(change(c)) & 0xFF) << shift;
    }
    return result;
}

} // namespace

uint32_t Darkened(uint32_t colour, double fraction) {
    return EachComponent(colour, [&](double c) { return c - fraction * c; });
}

uint32_t Lightened(uint32_t colour, double fraction) {
    return EachComponent(colour, [&](double c) { return c + fraction * (255 - c); });
}

double SelectionLightening(bool xpCase) {
    return xpCase ? 0.7 : 0.85;
}

MenuItemText SplitItemText(std::wstring_view text) {
    const size_t first = text.find(L'\t');
    if (first == std::wstring_view::npos)
        return {std::wstring(text), {}};
    return {std::wstring(text.substr(0, first)), std::wstring(text.substr(text.rfind(L'\t') + 1))};
}
