// The appearance options on the real dialog of the program's templates: what it shows
// for the settings it is given, what it gives back, and its live preview, read from
// the screen. Its colour popups hold the mouse, so these tests take turns with the
// others that use the display.

#include "ScriptedDialog.h"
#include "TestSupport.h"

#include "appearance/OptionsDialog.h"
#include "controls/ColourTable.h"
#include "platform/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr AppearanceSettings kDefaults{0x008B0000, 0, 0, 2, 10, 1, 1};

using ScriptedOptions = Scripted<OptionsDialog>;

HWND Banner(const ScriptedOptions& d) {
    return d.Item(kBannerControlId);
}

PictureStrip* Strip(const ScriptedOptions& d, int id) {
    return static_cast<PictureStrip*>(Control::FromHandle(d.Item(id)));
}

// The pixels a window shows on the screen, once it has painted what is pending.
std::vector<COLORREF> Shown(HWND window) {
    PumpPendingMessages();
    UpdateWindow(window);
    return ShownPixels(window);
}

size_t CountOf(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), colour));
}

// Picks the colour of the table's box index with the keyboard: the popup opens on the
// picker's current colour, which is "Black" (0) for these tests.
void ChooseWithKeys(ScriptedOptions& d, int picker, int index) {
    SendMessageA(d.Item(picker), BM_CLICK, 0, 0);
    PumpPendingMessages();
    auto* button = static_cast<ColourPickerButton*>(Control::FromHandle(d.Item(picker)));
    ASSERT_TRUE(button && button->IsPopupOpen());
    HWND popup = button->Popup().Handle();
    for (int i = 0; i < index; ++i)
        SendMessageA(popup, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessageA(popup, WM_KEYDOWN, VK_RETURN, 0);
}

std::vector<std::string> ComboItems(HWND combo) {
    std::vector<std::string> items;
    const auto count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

std::string ComboSelection(HWND combo) {
    const auto selected = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return selected == CB_ERR ? std::string() : ComboItems(combo)[selected];
}

TEST(OptionsDialog, TheDefaultsShowAsNormalBigAndTheirTextureCells) {
    std::vector<std::string> sizes, weights;
    std::string size, weight;
    int bannerFirst = -1, bannerSelected = -1, gridFirst = -1, gridSelected = -1;
    std::vector<int> tabStops;
    ScriptedOptions dialog(
        [&](ScriptedOptions& d) {
            ShowWindow(d.Handle(), SW_SHOW);
            sizes = ComboItems(d.Item(OptionsDialog::kFontSize));
            weights = ComboItems(d.Item(OptionsDialog::kFontWeight));
            size = ComboSelection(d.Item(OptionsDialog::kFontSize));
            weight = ComboSelection(d.Item(OptionsDialog::kFontWeight));
            bannerFirst = Strip(d, OptionsDialog::kBannerStrip)->ScrollPosition();
            bannerSelected = Strip(d, OptionsDialog::kBannerStrip)->SelectedIndex();
            gridFirst = Strip(d, OptionsDialog::kGridStrip)->ScrollPosition();
            gridSelected = Strip(d, OptionsDialog::kGridStrip)->SelectedIndex();
            for (HWND at = d.Item(IDOK); tabStops.size() < 20;) {
                at = GetNextDlgTabItem(d.Handle(), at, FALSE);
                if (at == d.Item(IDOK))
                    break;
                tabStops.push_back(GetDlgCtrlID(at));
            }
            PostMessageA(d.Handle(), WM_COMMAND, IDCANCEL, 0);
        },
        nullptr, kDefaults);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(sizes, (std::vector<std::string>{"Very Big", "Big", "Regular", "Small"}));
    EXPECT_EQ(weights,
              (std::vector<std::string>{"Light", "Normal", "Semi Bold", "Bold", "Ultra Bold"}));
    EXPECT_EQ(size, "Big");
    EXPECT_EQ(weight, "Normal");
    EXPECT_EQ(bannerFirst, 2);
    EXPECT_EQ(bannerSelected, 2);
    EXPECT_EQ(gridFirst, 10);
    EXPECT_EQ(gridSelected, 10);
    // The keyboard reaches every control the mouse does, the strips included.
    EXPECT_EQ(tabStops,
              (std::vector<int>{IDCANCEL, OptionsDialog::kBannerStrip, OptionsDialog::kTitleColour,
                                OptionsDialog::kSubTitleColour, OptionsDialog::kGridStrip,
                                OptionsDialog::kTextColour, OptionsDialog::kFontSize,
                                OptionsDialog::kFontWeight}));
}

TEST(OptionsDialog, ChoosingAColourRepaintsThePreviewAndOkGivesEverythingBack) {
    AppearanceSettings black = kDefaults;
    black.bannerTitleColour = 0;
    const COLORREF red = kPickerColours[16].colour;
    const COLORREF green = kPickerColours[27].colour;
    std::vector<COLORREF> before, afterTitle, afterSubTitle;
    ScriptedOptions dialog(
        [&](ScriptedOptions& d) {
            ShowWindow(d.Handle(), SW_SHOW);
            before = Shown(Banner(d));
            ChooseWithKeys(d, OptionsDialog::kTitleColour, 16);
            afterTitle = Shown(Banner(d));
            ChooseWithKeys(d, OptionsDialog::kSubTitleColour, 27);
            afterSubTitle = Shown(Banner(d));
            ChooseWithKeys(d, OptionsDialog::kTextColour, 9);
            HWND size = d.Item(OptionsDialog::kFontSize);
            SendMessageA(size, CB_SETCURSEL, 3, 0);
            SendMessageA(d.Handle(), WM_COMMAND,
                         MAKEWPARAM(OptionsDialog::kFontSize, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(size));
            HWND weight = d.Item(OptionsDialog::kFontWeight);
            SendMessageA(weight, CB_SETCURSEL, 4, 0);
            SendMessageA(d.Handle(), WM_COMMAND,
                         MAKEWPARAM(OptionsDialog::kFontWeight, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(weight));
            PostMessageA(d.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, black);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(CountOf(before, red), 0u);
    EXPECT_GT(CountOf(afterTitle, red), 20u) << "the title shows in the chosen colour";
    EXPECT_EQ(CountOf(afterTitle, green), 0u);
    EXPECT_GT(CountOf(afterSubTitle, green), 10u) << "so does the caption line";
    EXPECT_EQ(CountOf(afterSubTitle, red), CountOf(afterTitle, red)) << "the title keeps its own";
    EXPECT_EQ(dialog.Settings(),
              (AppearanceSettings{red, green, kPickerColours[9].colour, 2, 10, 4, 3}));
}

TEST(OptionsDialog, OnlyTheBannerTextureChangesThePreviewsPicture) {
    std::vector<COLORREF> before, afterGrid, afterBanner;
    ScriptedOptions dialog(
        [&](ScriptedOptions& d) {
            ShowWindow(d.Handle(), SW_SHOW);
            before = Shown(Banner(d));
            // A click on a cell of each strip, as the mouse makes it.
            for (int strip : {OptionsDialog::kGridStrip, OptionsDialog::kBannerStrip}) {
                HWND cell = Strip(d, strip)->Cell(5)->Handle();
                SendMessageA(cell, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                SendMessageA(cell, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                (strip == OptionsDialog::kGridStrip ? afterGrid : afterBanner) = Shown(Banner(d));
            }
            PostMessageA(d.Handle(), WM_COMMAND, IDOK, 0);
        },
        nullptr, kDefaults);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(afterGrid, before);
    EXPECT_NE(afterBanner, before);
    EXPECT_EQ(dialog.Settings().gridTextureNdx, 5u);
    EXPECT_EQ(dialog.Settings().bannerTextureNdx, 5u);
}

} // namespace
