#pragma once
// Paints the gradient bands onto a device context: the dialogs' backgrounds.

#include "platform/Win32.h"

namespace GradientPainter {

// Fills area with GradientBands(area, mode, colour1, colour2), one solid brush per band.
// Modes and their colours: see controls/GradientBands.h; other modes draw nothing.
void Fill(HDC dc, const RECT& area, int mode, COLORREF colour1, COLORREF colour2);

} // namespace GradientPainter
