#include "controls/GradientPainter.h"

#include "controls/GradientBands.h"
#include "platform/Gdi.h"

void GradientPainter::Fill(HDC dc, const RECT& area, int mode, COLORREF colour1, COLORREF colour2) {
    const Rect bounds{area.left, area.top, area.right, area.bottom};
    for (const ColourBand& band : GradientBands(bounds, mode, colour1, colour2)) {
        const RECT r{band.rect.left, band.rect.top, band.rect.right, band.rect.bottom};
        const UniqueGdiObject brush(CreateSolidBrush(band.colour));
        if (brush)
            FillRect(dc, &r, static_cast<HBRUSH>(brush.Get()));
    }
}
