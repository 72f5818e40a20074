#pragma once
// The menu of one process in the grid: its five commands, which reach the main window.

#include "controls/IconMenu.h"

inline constexpr int kMenuProperties = 32787;
inline constexpr int kMenuWebSearch = 32788;
inline constexpr int kMenuFileInfo = 32789;
inline constexpr int kMenuKill = 32790;
inline constexpr int kMenuAddToScanList = 32791;

// A new popup with the five items in their order.
bool BuildProcessMenu(IconMenu& menu);
