#include "appearance/GridBackground.h"

#include "appearance/TextureTable.h"
#include "appearance/TileLayout.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "platform/PictureFit.h"
#include "platform/SystemError.h"
#include "platform/WholeFile.h"

#include <commctrl.h>

namespace {

constexpr size_t kMaxErrorText = 255;

// The system's line, as short as a message line allows.
std::string ErrorText(DWORD code) {
    return SystemErrorLine(code).substr(0, kMaxErrorText);
}

UniqueBitmap TiledOverScreen(const std::string& path) {
    UniqueBitmap tile(static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    BITMAP size{};
    if (!tile || !GetObjectA(tile.Get(), sizeof size, &size) || size.bmWidth <= 0 ||
        size.bmHeight <= 0)
        return {};
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    WindowDc screen(nullptr);
    UniqueBitmap tiled(CreateCompatibleBitmap(screen.Dc(), width, height));
    UniqueMemoryDc from(CreateCompatibleDC(screen.Dc()));
    UniqueMemoryDc to(CreateCompatibleDC(screen.Dc()));
    if (!tiled || !from || !to)
        return {};
    {
        SelectionScope source(from.Get(), tile.Get());
        SelectionScope target(to.Get(), tiled.Get());
        for (int y = 0; y < height; y += size.bmHeight)
            for (int x = 0; x < width; x += size.bmWidth)
                BitBlt(to.Get(), x, y, size.bmWidth, size.bmHeight, from.Get(), 0, 0, SRCCOPY);
    }
    return tiled;
}

} // namespace

PictureFileResult RebuildGridBackground(HWND listView, int textureIndex) {
    ResourcePicture picture;
    if (!picture.Load(TextureResourceId(textureIndex), "IDR_IMG", kPictureFit))
        return {};
    const std::string path = ProgramFile(kGridBackgroundFile);
    PictureFileResult saved = SavePictureAsBitmap(picture, path);
    if (saved.done)
        saved.done = SetGridBackgroundImage(listView, path);
    return saved;
}

PictureFileResult SavePictureAsBitmap(const ResourcePicture& picture, const std::string& path) {
    WindowDc screen(nullptr);
    const SIZE size = picture.PixelSize(screen.Dc());
    if (size.cx <= 0 || size.cy <= 0)
        return {};

    // The picture object would save a decoded JPEG as JPEG again: render it into a
    // bottom-up 24-bit DIB, the layout of a bitmap file, and write that.
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = size.cx;
    info.biHeight = size.cy;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const DWORD stride = (static_cast<DWORD>(size.cx) * 3 + 3) & ~DWORD{3};
    info.biSizeImage = stride * static_cast<DWORD>(size.cy);

    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(screen.Dc(), reinterpret_cast<BITMAPINFO*>(&info),
                                         DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc memory(CreateCompatibleDC(screen.Dc()));
    if (!bitmap || !memory)
        return {false, AppMessage{"Unable to Allocate Enough Memory to Read Bitmap File !!!"}};
    {
        SelectionScope select(memory.Get(), bitmap.Get());
        PatBlt(memory.Get(), 0, 0, size.cx, size.cy, WHITENESS);
        picture.Draw(memory.Get(), {0, 0, size.cx, size.cy});
        GdiFlush();
    }

    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42; // "BM"
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + info.biSizeImage;

    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(&info), sizeof info);
    file.append(static_cast<const char*>(bits), info.biSizeImage);
    if (const DWORD error = WriteWholeFile(path, file, 0))
        return {false, AppMessage{"Error writing Bitmap File: " + ErrorText(error) + " ..",
                                  MB_OK | MB_ICONERROR}};
    return {true, std::nullopt};
}

bool SetGridBackgroundImage(HWND listView, const std::string& path) {
    LVBKIMAGEA image{};
    image.ulFlags = LVBKIF_SOURCE_URL | LVBKIF_STYLE_TILE;
    image.pszImage = const_cast<char*>(path.c_str());
    if (SendMessageA(listView, LVM_SETBKIMAGEA, 0, reinterpret_cast<LPARAM>(&image)))
        return true;

    // Some list views load no files themselves and do not tile (Wine's): hand
    // them the bitmap already tiled over a whole screen, so no part of the grid
    // is ever left unpainted.
    UniqueBitmap bitmap = TiledOverScreen(path);
    if (!bitmap)
        return false;
    image = {};
    image.ulFlags = LVBKIF_SOURCE_HBITMAP | LVBKIF_STYLE_TILE;
    image.hbm = bitmap.Get();
    if (!SendMessageA(listView, LVM_SETBKIMAGEA, 0, reinterpret_cast<LPARAM>(&image)))
        return false;
    bitmap.Release(); // the list view owns it now
    return true;
}

void PaintBackdrop(HDC dc, const RECT& client, const ResourcePicture& picture, SIZE tileSize) {
    if (!picture.IsLoaded())
        return;
    for (const Rect& tile : BackdropTiles(FromRECT(client), {tileSize.cx, tileSize.cy}))
        picture.Draw(dc, ToRECT(tile));
}
