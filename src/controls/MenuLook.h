#pragma once
// The rules of the owner-drawn menu that need no window: which look a system gets, the
// item sizes, the colours derived from the system's, and the parts of an item's text.

#include <cstdint>
#include <string>
#include <string_view>

// The systems told apart, from the version the system reports.
//   0 9x below 4    2 9x 4.x (and other 9x)    3 9x 4.10    4 9x 4.90
//   5 NT 4          6 NT 5.0 (2000)            7 NT 5.1 (XP)    1 any other NT, or unknown
struct SystemVersion {
    bool known = false;
    bool nt = true;
    uint32_t major = 0;
    uint32_t minor = 0;
};
int SystemClassOf(const SystemVersion& version);

// The Windows Classic theme, from the name of the current theme file.
bool IsClassicThemeFile(std::string_view themeFile);

enum class MenuLook { Classic, Flat };

// The flat look is XP's with a themed desktop, on a device without a palette.
bool IsXpCase(int systemClass, bool classicTheme);
MenuLook LookFor(int systemClass, bool classicTheme, bool paletteDevice);

// The icon cell all items leave room for, and the height added to it.
inline constexpr int kIconCellWidth = 16;
inline constexpr int kIconCellHeight = 15;
int ExtraItemHeight(MenuLook look);

struct MenuItemSize {
    int width;
    int height;
};
// menuBarHeight: the system's SM_CYMENU.
int SeparatorHeight(MenuLook look, int menuBarHeight);
MenuItemSize TextItemSize(MenuLook look, int textWidth, int menuBarHeight);

// Colours are 0x00BBGGRR.
// Each component less the fraction of itself, truncated.
uint32_t Darkened(uint32_t colour, double fraction);
// Each component moved the fraction of the way towards white, truncated.
uint32_t Lightened(uint32_t colour, double fraction);
// The flat look's selected item: the highlight lightened by this much.
double SelectionLightening(bool xpCase);

// An item's text: the label before the first tab, the shortcut after the last one.
struct MenuItemText {
    std::wstring label;
    std::wstring shortcut;
};
MenuItemText SplitItemText(std::wstring_view text);
