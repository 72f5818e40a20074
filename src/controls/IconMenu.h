#pragma once
// A popup menu whose items we draw ourselves, in the classic menu look or in XP's flat
// one. Its owner window hands the owner-draw requests of the tracked menu to it.

#include "controls/MenuLook.h"
#include "platform/Win32.h"

#include <memory>
#include <string>
#include <vector>

class IconMenu {
  public:
    IconMenu() = default;
    ~IconMenu();
    IconMenu(const IconMenu&) = delete;
    IconMenu& operator=(const IconMenu&) = delete;

    bool CreatePopup();
    // MF_SEPARATOR appends a separator. The program's menus carry no icons.
    bool AppendItem(UINT flags, UINT id, const std::wstring& text);
    HMENU Handle() const { return menu_; }

    // Shows the menu at a screen point until it closes; the chosen item's command reaches
    // owner as WM_COMMAND.
    void Track(POINT screen, HWND owner);

    // The owner-draw requests; false when the item is not one of this menu's.
    bool MeasureItem(MEASUREITEMSTRUCT& measure, HWND owner) const;
    bool DrawItem(const DRAWITEMSTRUCT& draw) const;

  private:
    struct Item {
        std::wstring text;
        UINT id;
        UINT flags;
    };
    const Item* Find(ULONG_PTR itemData) const;

    HMENU menu_ = nullptr;
    std::vector<std::unique_ptr<Item>> items_; // the menu keeps their addresses
};
