#pragma once
// The grid texture behind the process grid: written beside the program as a bitmap
// file that the list view tiles behind its rows, and tiled by the main window around
// the grid's edges.

#include "platform/AppMessageBox.h"
#include "platform/ResourcePicture.h"

#include <optional>
#include <string>

constexpr char kGridBackgroundFile[] = "GridBkg.bmp";

// Whether a step took, and the message due to the user when memory or a file failed.
struct PictureFileResult {
    bool done = false;
    std::optional<AppMessage> message;
};

// Writes the texture of textureIndex as kGridBackgroundFile in the program's directory and
// gives it to the list view. Not done when the picture or the file failed (the grid keeps
// its previous background) or the list view took neither form.
PictureFileResult RebuildGridBackground(HWND listView, int textureIndex);

// The picture at its natural size as a 24-bit bitmap file. Not done for an empty picture,
// and with a message when memory or the file failed.
PictureFileResult SavePictureAsBitmap(const ResourcePicture& picture, const std::string& path);

// Tiles the bitmap file behind the list view's rows: by its path where the list view
// loads files itself, else as a bitmap loaded here and handed over to the list view.
bool SetGridBackgroundImage(HWND listView, const std::string& path);

// The main window's backdrop: picture tiles of tileSize pixels on the ring of client that
// the grid leaves free. Nothing without a picture or a tile size.
void PaintBackdrop(HDC dc, const RECT& client, const ResourcePicture& picture, SIZE tileSize);
