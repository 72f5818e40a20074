#pragma once
// The seven appearance values of the main window in the registry.

#include "appearance/AppearanceSettings.h"

// Each value read from the settings, or its default when missing or out of range.
AppearanceSettings ReadAppearance();
// All seven values, in the order they are read.
void WriteAppearance(const AppearanceSettings& settings);
