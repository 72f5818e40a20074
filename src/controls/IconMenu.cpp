#include "controls/IconMenu.h"

#include "platform/Gdi.h"
#include "platform/Handle.h"

#include <algorithm>

namespace {

// Computed once, on first use: the menus of one run all look alike.
struct MenuSettings {
    int systemClass;
    bool classicTheme;
};

SystemVersion ReportedVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info))
        return {};
    return {true, info.dwPlatformId == VER_PLATFORM_WIN32_NT, info.dwMajorVersion,
            info.dwMinorVersion};
}

bool ClassicThemeCurrent() {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Microsoft\\Plus!\\Themes\\Current", 0,
                      KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return false;
    const UniqueRegistryKey key(opened);
    char value[MAX_PATH * 2] = {};
    DWORD size = sizeof value - 1;
    DWORD type = 0;
    const bool read = RegQueryValueExA(key.Get(), nullptr, nullptr, &type,
                                       reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
                      (type == REG_SZ || type == REG_EXPAND_SZ);
    return read && IsClassicThemeFile(value);
}

const MenuSettings& Settings() {
    static const MenuSettings settings{SystemClassOf(ReportedVersion()), ClassicThemeCurrent()};
    return settings;
}

MenuLook LookOn(HDC dc) {
    const bool palette = (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
    return LookFor(Settings().systemClass, Settings().classicTheme, palette);
}

bool XpCase() {
    return IsXpCase(Settings().systemClass, Settings().classicTheme);
}

void DrawTextIn(HDC dc, const std::wstring& text, RECT box, UINT format, COLORREF colour) {
    SetTextColor(dc, colour);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

// The label at the left of the box, the shortcut at its right short of the arrow's room.
void DrawItemText(HDC dc, const MenuItemText& text, const RECT& box, COLORREF colour) {
    DrawTextIn(dc, text.label, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE, colour);
    if (!text.shortcut.empty()) {
        RECT right = box;
        right.right -= kIconCellWidth;
        DrawTextIn(dc, text.shortcut, right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, colour);
    }
}

void DrawSeparator(HDC dc, RECT rect, COLORREF background) {
    FillSolid(dc, rect, background);
    rect.top += (rect.bottom - rect.top) / 2;
    DrawEdge(dc, &rect, EDGE_ETCHED, BF_TOP);
}

} // namespace

IconMenu::~IconMenu() {
    if (menu_)
        DestroyMenu(menu_);
}

bool IconMenu::CreatePopup() {
    if (!menu_)
        menu_ = CreatePopupMenu();
    return menu_ != nullptr;
}

bool IconMenu::AppendItem(UINT flags, UINT id, const std::wstring& text) {
    if (!menu_)
        return false;
    auto item = std::make_unique<Item>(Item{text, id, flags});
    const auto data = reinterpret_cast<LPCWSTR>(item.get());
    const UINT drawn = (flags & MF_SEPARATOR)
                           ? MF_OWNERDRAW | MF_SEPARATOR | (flags & MF_BYPOSITION)
                           : flags | MF_OWNERDRAW;
    if (!AppendMenuW(menu_, drawn, id, data))
        return false;
    items_.push_back(std::move(item));
    return true;
}

void IconMenu::Track(POINT screen, HWND owner) {
    TrackPopupMenu(menu_, TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
}

const IconMenu::Item* IconMenu::Find(ULONG_PTR itemData) const {
    for (const auto& item : items_) {
        if (reinterpret_cast<ULONG_PTR>(item.get()) == itemData)
            return item.get();
    }
    return nullptr;
}

bool IconMenu::MeasureItem(MEASUREITEMSTRUCT& measure, HWND owner) const {
    if (measure.CtlType != ODT_MENU)
        return false;
    const Item* item = Find(measure.itemData);
    if (!item)
        return false;
    WindowDc windowDc(owner ? owner : GetDesktopWindow());
    const HDC dc = windowDc.Dc();
    const MenuLook look = LookOn(dc);
    const int menuBar = GetSystemMetrics(SM_CYMENU);
    if (item->flags & MF_SEPARATOR) {
        measure.itemWidth = 0;
        measure.itemHeight = static_cast<UINT>(SeparatorHeight(look, menuBar));
        return true;
    }
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    UniqueFont font(CreateFontIndirectA(&metrics.lfMenuFont));
    // Only the older systems measure in the menu font; the newer ones in the DC's own.
    const HGDIOBJ previous = Settings().systemClass > 1 ? SelectObject(dc, font.Get()) : nullptr;
    SIZE text{};
    if (Settings().systemClass == 0) {
        RECT box{};
        DrawTextW(dc, item->text.c_str(), static_cast<int>(item->text.size()), &box,
                  DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        text = {box.right - box.left + 3 + 3 * tm.tmAveCharWidth, box.bottom - box.top};
    } else {
        GetTextExtentPoint32W(dc, item->text.c_str(), static_cast<int>(item->text.size()), &text);
    }
    if (previous)
        SelectObject(dc, previous);
    const MenuItemSize size = TextItemSize(look, text.cx, menuBar);
    measure.itemWidth = static_cast<UINT>(size.width);
    measure.itemHeight = static_cast<UINT>(size.height);
    return true;
}

bool IconMenu::DrawItem(const DRAWITEMSTRUCT& draw) const {
    if (draw.CtlType != ODT_MENU)
        return false;
    const Item* item = Find(draw.itemData);
    if (!item)
        return false;
    const HDC dc = draw.hDC;
    const RECT& rect = draw.rcItem;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const bool grayed = (draw.itemState & ODS_GRAYED) != 0;
    const MenuLook look = LookOn(dc);
    const MenuItemText text = SplitItemText(item->text);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);

    if (look == MenuLook::Classic) {
        const COLORREF background = GetSysColor(XpCase() ? COLOR_BTNFACE : COLOR_MENU);
        if (item->flags & MF_SEPARATOR) {
            DrawSeparator(dc, rect, background);
        } else {
            FillSolid(dc, rect, selected ? GetSysColor(COLOR_HIGHLIGHT) : background);
            const RECT box{rect.left + kIconCellWidth + 9, rect.top + 1, rect.right,
                           rect.bottom - 1};
            if (grayed && !selected) {
                const RECT shifted{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
                DrawItemText(dc, text, shifted, GetSysColor(COLOR_BTNHIGHLIGHT));
                DrawItemText(dc, text, box, GetSysColor(COLOR_GRAYTEXT));
            } else if (grayed) {
                DrawItemText(dc, text, box, background);
            } else {
                DrawItemText(dc, text, box,
                             GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            }
        }
    } else {
        const COLORREF background = Darkened(GetSysColor(COLOR_WINDOW), 0.02);
        const int iconColumn = kIconCellWidth + ExtraItemHeight(look);
        if (item->flags & MF_SEPARATOR) {
            DrawSeparator(dc, rect, background);
        } else {
            if (selected) {
                FillSolid(dc, rect,
                          Lightened(GetSysColor(COLOR_HIGHLIGHT), SelectionLightening(XpCase())));
            } else {
                FillSolid(dc, rect, background);
                FillSolid(dc, {rect.left, rect.top, rect.left + iconColumn, rect.bottom},
                          GetSysColor(COLOR_BTNFACE));
            }
            COLORREF colour = GetSysColor(COLOR_MENUTEXT);
            if (grayed) {
                colour = GetSysColor(COLOR_GRAYTEXT);
                if (!XpCase() && !selected)
                    colour = Lightened(colour, 0.4);
            }
            const RECT box{rect.left + iconColumn + 4, rect.top, rect.right - 4, rect.bottom};
            DrawItemText(dc, text, box, colour);
        }
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    return true;
}
