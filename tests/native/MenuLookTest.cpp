#include "controls/MenuLook.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuLook, SystemClassesFollowTheReportedVersion) {
    const struct {
        SystemVersion version;
        int systemClass;
    } cases[] = {
        {{true, false, 3, 95}, 0}, {{true, false, 4, 0}, 2}, {{true, false, 4, 10}, 3},
        {{true, false, 4, 90}, 4}, {{true, false, 5, 0}, 2}, {{true, true, 4, 0}, 5},
        {{true, true, 5, 0}, 6},   {{true, true, 5, 1}, 7},  {{true, true, 5, 2}, 1},
        {{true, true, 6, 1}, 1},   {{true, true, 10, 0}, 1}, {{false, true, 5, 1}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemClassOf(c.version), c.systemClass)
            << c.version.nt << " " << c.version.major << "." << c.version.minor;
}

TEST(MenuLook, FlatOnlyOnThemedXpWithoutAPalette) {
    EXPECT_EQ(LookFor(7, false, false), MenuLook::Flat);
    EXPECT_EQ(LookFor(7, false, true), MenuLook::Classic);
    EXPECT_EQ(LookFor(7, true, false), MenuLook::Classic);
    EXPECT_EQ(LookFor(1, false, false), MenuLook::Classic);
    EXPECT_EQ(LookFor(6, false, false), MenuLook::Classic);
    EXPECT_TRUE(IsClassicThemeFile("C:\\WINDOWS\\Resources\\Themes\\WINDOWS CLASSIC.THEME"));
    EXPECT_FALSE(IsClassicThemeFile("C:\\WINDOWS\\Resources\\Themes\\Luna.theme"));
    EXPECT_FALSE(IsClassicThemeFile(""));
}

TEST(MenuLook, ItemSizes) {
    EXPECT_EQ(TextItemSize(MenuLook::Classic, 100, 19).width, 133);
    EXPECT_EQ(TextItemSize(MenuLook::Flat, 100, 19).width, 131);
    EXPECT_EQ(TextItemSize(MenuLook::Classic, 100, 18).height, 19) << "icon cell and 4";
    EXPECT_EQ(TextItemSize(MenuLook::Flat, 100, 18).height, 22) << "icon cell and 7";
    EXPECT_EQ(TextItemSize(MenuLook::Classic, 100, 25).height, 25) << "the menu bar's height";
    EXPECT_EQ(SeparatorHeight(MenuLook::Flat, 19), 3);
    EXPECT_EQ(SeparatorHeight(MenuLook::Classic, 19), 9);
    EXPECT_EQ(SeparatorHeight(MenuLook::Classic, 30), 15);
}

TEST(MenuLook, DerivedColoursTruncateEachComponent) {
    EXPECT_EQ(Darkened(0x00FFFFFF, 0.02), 0x00F9F9F9u); // 255 - 5.1
    EXPECT_EQ(Darkened(0x00000A64, 0.02), 0x00000962u);
    EXPECT_EQ(Lightened(0x006A240A, SelectionLightening(true)), 0x00D2BDB5u);
    EXPECT_EQ(Lightened(0x00000000, SelectionLightening(false)), 0x00D8D8D8u);
    EXPECT_EQ(Lightened(0x00FFFFFF, 0.4), 0x00FFFFFFu);
}

TEST(MenuLook, LabelBeforeTheFirstTabShortcutAfterTheLast) {
    EXPECT_EQ(SplitItemText(L"Kill Process").label, L"Kill Process");
    EXPECT_EQ(SplitItemText(L"Kill Process").shortcut, L"");
    const MenuItemText split = SplitItemText(L"Open\tx\tCtrl+O");
    EXPECT_EQ(split.label, L"Open");
    EXPECT_EQ(split.shortcut, L"Ctrl+O");
}

} // namespace
