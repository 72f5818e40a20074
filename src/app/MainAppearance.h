#pragma once
// The main window's look: the options that choose it, and how it is put on the
// banner, the grid and the backdrop around the grid.

#include "app/MainBackdrop.h"
#include "app/ProcessGrid.h"
#include "appearance/AppearanceSettings.h"
#include "appearance/ExtSideBanner.h"

#include <optional>

// The options opened on the current look; the look chosen with OK, stored already.
std::optional<AppearanceSettings> ChooseAppearance(HWND owner, const AppearanceSettings& current);

// Repaints the window in the look at once.
void ApplyAppearance(const AppearanceSettings& look, HWND window, ExtSideBanner& banner,
                     ProcessGrid& grid, MainBackdrop& backdrop);
