// The owner-drawn menu on real menus, measured and painted on memory surfaces.

#include "app/ProcessMenu.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

MENUITEMINFOW InfoAt(HMENU menu, UINT position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_DATA;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}

DRAWITEMSTRUCT DrawRequest(HMENU menu, UINT position, HDC dc, RECT rect, UINT state) {
    const MENUITEMINFOW info = InfoAt(menu, position);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemID = info.wID;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = state;
    draw.hwndItem = reinterpret_cast<HWND>(menu);
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = info.dwItemData;
    return draw;
}

// The colours found in a rectangle of the surface.
std::set<COLORREF> ColoursIn(const MemorySurface& surface, RECT r) {
    std::set<COLORREF> colours;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            colours.insert(surface.Pixel(x, y));
    return colours;
}

TEST(IconMenu, TheProcessMenuHasItsFiveOwnerDrawnCommandsInOrder) {
    IconMenu menu;
    ASSERT_TRUE(BuildProcessMenu(menu));
    ASSERT_EQ(GetMenuItemCount(menu.Handle()), 5);
    const UINT ids[] = {32787, 32788, 32789, 32791, 32790};
    for (UINT i = 0; i < 5; ++i) {
        const MENUITEMINFOW info = InfoAt(menu.Handle(), i);
        EXPECT_EQ(info.wID, ids[i]);
        EXPECT_TRUE(info.fType & MFT_OWNERDRAW) << i;
        EXPECT_FALSE(info.fType & MFT_SEPARATOR) << i;
    }
}

TEST(IconMenu, ItemsAreMeasuredFromTheirTextAndTheIconCell) {
    IconMenu menu;
    ASSERT_TRUE(menu.CreatePopup());
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 7, L"Add to Scan List"));
    ASSERT_TRUE(menu.AppendItem(MF_SEPARATOR, 0, L""));
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemData = InfoAt(menu.Handle(), 0).dwItemData;
    ASSERT_TRUE(menu.MeasureItem(measure, nullptr));
    // This system measures in the DC's own font (only older ones select the menu font).
    WindowDc desktop(GetDesktopWindow());
    SIZE text{};
    GetTextExtentPoint32W(desktop.Dc(), L"Add to Scan List", 16, &text);
    EXPECT_EQ(static_cast<int>(measure.itemWidth), text.cx + 2 * 16 + 1);
    EXPECT_EQ(static_cast<int>(measure.itemHeight), std::max(GetSystemMetrics(SM_CYMENU), 19));

    MEASUREITEMSTRUCT separator{};
    separator.CtlType = ODT_MENU;
    separator.itemData = InfoAt(menu.Handle(), 1).dwItemData;
    ASSERT_TRUE(menu.MeasureItem(separator, nullptr));
    EXPECT_EQ(separator.itemWidth, 0u);
    EXPECT_EQ(static_cast<int>(separator.itemHeight),
              std::max(19 / 2, GetSystemMetrics(SM_CYMENU) / 2));

    MEASUREITEMSTRUCT foreign{};
    foreign.CtlType = ODT_MENU;
    foreign.itemData = reinterpret_cast<ULONG_PTR>(&foreign);
    EXPECT_FALSE(menu.MeasureItem(foreign, nullptr)) << "not one of its items";
}

TEST(IconMenu, ClassicLookPaintsTheStatesInTheSystemsMenuColours) {
    IconMenu menu;
    ASSERT_TRUE(menu.CreatePopup());
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 7, L"Kill Process"));
    ASSERT_TRUE(menu.AppendItem(MF_SEPARATOR, 0, L""));
    const RECT rect{0, 0, 160, 20};
    const RECT iconCell{0, 0, 25, 20}; // the text starts after the icon cell and 9 pixels
    const RECT textBox{25, 1, 160, 19};
    const struct {
        UINT state;
        COLORREF fill;
        std::vector<COLORREF> text;
    } cases[] = {
        {0, GetSysColor(COLOR_MENU), {GetSysColor(COLOR_MENUTEXT)}},
        {ODS_SELECTED, GetSysColor(COLOR_HIGHLIGHT), {GetSysColor(COLOR_HIGHLIGHTTEXT)}},
        {ODS_GRAYED,
         GetSysColor(COLOR_MENU),
         {GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNHIGHLIGHT)}},
    };
    for (const auto& c : cases) {
        MemorySurface surface(160, 20);
        ASSERT_TRUE(menu.DrawItem(DrawRequest(menu.Handle(), 0, surface.Dc(), rect, c.state)));
        EXPECT_EQ(ColoursIn(surface, iconCell), std::set<COLORREF>{c.fill}) << c.state;
        const std::set<COLORREF> inText = ColoursIn(surface, textBox);
        for (COLORREF colour : c.text)
            EXPECT_TRUE(inText.count(colour)) << c.state << " lacks " << std::hex << colour;
    }

    MemorySurface surface(160, 20);
    ASSERT_TRUE(menu.DrawItem(DrawRequest(menu.Handle(), 1, surface.Dc(), rect, 0)));
    EXPECT_EQ(surface.Pixel(80, 2), GetSysColor(COLOR_MENU));
    EXPECT_NE(surface.Pixel(80, 10), GetSysColor(COLOR_MENU)) << "the etched line in the middle";
}

} // namespace
