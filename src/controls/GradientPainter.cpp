#include "controls/GradientPainter.h"

#include "controls/GradientBands.h"
#include "platform/Gdi.h"

void GradientPainter::Fill(HDC dc, const RECT& area, int mode, COLORREF colour1, COLORREF colour2) {
    for (const ColourBand& band : GradientBands(FromRECT(area), mode, colour1, colour2))
        FillSolid(dc, ToRECT(band.rect), band.colour);
}
