#include "platform/AppMessageBox.h"

#include "platform/ModuleDirectory.h"

UINT WithDefaultIcon(UINT style) {
    const UINT buttons = style & MB_TYPEMASK;
    const bool iconless = (style & MB_ICONMASK) == 0;
    if (iconless && (buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNO ||
                     buttons == MB_YESNOCANCEL))
        style |= MB_ICONEXCLAMATION;
    return style;
}

int AppMessageBox(const std::string& text, UINT style) {
    return MessageBoxA(GetActiveWindow(), text.c_str(), ModuleBaseName().c_str(),
                       WithDefaultIcon(style));
}
