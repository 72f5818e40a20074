#pragma once
// The process menu's ways to look at a process: its properties, and its name
// on the web.

#include "appearance/BannerValues.h"
#include "platform/Win32.h"
#include "process/ListedProcess.h"

void ShowProperties(HWND owner, const ListedProcess& process, const BannerValues& banner);
// The whole name, as Windows gives it, to the search engine.
void SearchTheWeb(const ListedProcess& process);
void ViewFileInfo(const ListedProcess& process);
