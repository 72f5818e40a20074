#pragma once
// Headings of the dialogs: the control's own font, made bold.

#include "platform/Gdi.h"

// Sets a weight-700 copy of the control's font (the system GUI font when it has
// none) on the control. The caller keeps the font as long as the control shows it.
inline UniqueFont SetBoldFont(HWND control) {
    LOGFONTA font{};
    const auto current = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    GetObjectA(current ? current : GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfWeight = FW_BOLD;
    UniqueFont bold(CreateFontIndirectA(&font));
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(bold.Get()), TRUE);
    return bold;
}
