#pragma once
// The menu of one process in the grid: its five commands, which reach the main
// window; the three that only look at the process are carried out here.

#include "appearance/BannerValues.h"
#include "controls/IconMenu.h"
#include "process/ListedProcess.h"

#include <optional>

inline constexpr int kMenuProperties = 32787;
inline constexpr int kMenuWebSearch = 32788;
inline constexpr int kMenuFileInfo = 32789;
inline constexpr int kMenuKill = 32790;
inline constexpr int kMenuAddToScanList = 32791;

// A new popup with the five items in their order.
bool BuildProcessMenu(IconMenu& menu);

class ProcessMenu {
  public:
    // Opens the menu of the one selected process at a screen point and returns
    // when it has closed; the chosen command reaches owner as WM_COMMAND. Several
    // processes get a message instead, and a process the menu refuses a beep.
    void Open(const ProcessSelection& selection, POINT at, HWND owner);
    // Properties and the web look-ups, for the process the menu was last opened
    // for, as listed then; false for any other command.
    bool OnCommand(int id, HWND owner, const BannerValues& banner) const;
    // The owner's draw requests for the items while the menu is open.
    bool OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const;

  private:
    const IconMenu* tracked_ = nullptr; // draws the items while the menu is open
    HWND owner_ = nullptr;
    std::optional<ListedProcess> target_;
};
