#pragma once
// What the main window's scan commands do: the settings opened for the
// selected rows, and one pass over the scan list's names.

#include "appearance/BannerValues.h"
#include "log/KillLog.h"
#include "platform/Win32.h"
#include "process/ListedProcess.h"
#include "process/ProcessKiller.h"
#include "scan/ScanList.h"
#include "scan/ScanListRules.h"

#include <optional>
#include <string>

// The settings offering the selection's names; the list as the user left it
// with OK, none when they cancelled or one row was asked for and none is selected.
std::optional<ScanList> OpenScanSettings(HWND owner, const ProcessSelection& selection,
                                         OfferFrom from, const ScanList& list,
                                         const std::string& path, const BannerValues& banner);

// Kills every running process of the list's names; how many ended.
int RunScanPass(const ScanList& list, ProcessKiller& killer, KillLog& log);
