#include "controls/LinkCursor.h"

#include <string>

LinkCursor::LinkCursor() {
    char directory[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(directory, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        const std::string viewer = std::string(directory) + "\\winhlp32.exe";
        const UniqueLibrary module(
            LoadLibraryExA(viewer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
        if (module) {
            if (HCURSOR hand = LoadCursorA(module.Get(), MAKEINTRESOURCEA(106)))
                copied_.Reset(CopyIcon(hand));
        }
    }
    if (!copied_)
        system_ = LoadCursor(nullptr, IDC_HAND);
}
