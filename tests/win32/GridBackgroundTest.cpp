// The grid background file is a real bitmap of the texture, the list view takes it, and
// the backdrop tiles only the ring around the grid.

#include "TestSupport.h"
#include "appearance/GridBackground.h"
#include "appearance/TextureTable.h"
#include "appearance/TileLayout.h"
#include "platform/ComApartment.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "platform/PictureFit.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstring>
#include <utility>

namespace {

struct BitmapHeaders {
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
};

// The two headers lie packed at the start of the file.
constexpr size_t kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

BitmapHeaders HeadersOf(const std::string& bytes) {
    BitmapHeaders headers{};
    if (bytes.size() >= kHeadersSize) {
        std::memcpy(&headers.file, bytes.data(), sizeof headers.file);
        std::memcpy(&headers.info, bytes.data() + sizeof headers.file, sizeof headers.info);
    }
    return headers;
}

// Every pixel of the file, loaded by the system, against the picture drawn directly.
int PixelsDifferingFrom(const std::string& path, const ResourcePicture& picture, SIZE size) {
    MemorySurface expected(size.cx, size.cy);
    picture.Draw(expected.Dc(), {0, 0, size.cx, size.cy});
    UniqueBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (!bitmap)
        return -1;
    MemorySurface loaded(size.cx, size.cy);
    {
        UniqueMemoryDc source(CreateCompatibleDC(loaded.Dc()));
        SelectionScope select(source.Get(), bitmap.Get());
        BitBlt(loaded.Dc(), 0, 0, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
    }
    int differing = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            differing += loaded.Pixel(x, y) != expected.Pixel(x, y);
    }
    return differing;
}

TEST(GridBackground, TheFileIsABitmapOfTheTexture) {
    ComApartment com;
    TestDirectory dir;
    // 85 pixels a row: each row of the file is padded to a multiple of four bytes.
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(401, "IDR_IMG", kPictureFit));
    const std::string path = dir.File(kGridBackgroundFile);
    ASSERT_TRUE(SavePictureAsBitmap(picture, path).done);

    const std::string bytes = ReadFileBytes(path);
    const BitmapHeaders headers = HeadersOf(bytes);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    constexpr size_t kStride = 256; // 85 x 3 = 255 bytes
    EXPECT_EQ(bytes.size(), kHeadersSize + kStride * 86);
    EXPECT_EQ(headers.file.bfSize, bytes.size());
    EXPECT_EQ(headers.file.bfOffBits, kHeadersSize);
    EXPECT_EQ(headers.info.biWidth, 85);
    EXPECT_EQ(headers.info.biHeight, 86);
    EXPECT_EQ(headers.info.biBitCount, 24);
    EXPECT_EQ(PixelsDifferingFrom(path, picture, {85, 86}), 0);
}

TEST(GridBackground, AFailedWriteIsToldWithTheSystemsReason) {
    ComApartment com;
    TestDirectory dir;
    MessageBoxAnswerer ok(ModuleBaseName(), IDOK);
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(400, "IDR_IMG", kPictureFit));
    const std::string path = dir.File("no such directory\\GridBkg.bmp");
    const PictureFileResult result = SavePictureAsBitmap(picture, path);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(ok.Texts(), std::vector<std::string>{}) << "the window that asked shows it";

    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->style, UINT{MB_OK | MB_ICONERROR});
    const std::vector<std::string> texts{result.message->text};
    const std::string prefix = "Error writing Bitmap File: ";
    EXPECT_EQ(texts[0].substr(0, prefix.size()), prefix);
    EXPECT_GT(texts[0].size(), prefix.size() + 3); // a reason in between
    EXPECT_EQ(texts[0].substr(texts[0].size() - 3), " ..");
    EXPECT_EQ(texts[0].find('\n'), std::string::npos);
}

TEST(GridBackground, TheListViewTakesTheFileBesideTheProgram) {
    ComApartment com;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND frame = CreateWindowExA(0, "STATIC", "grid background test", WS_POPUP | WS_VISIBLE, 0, 0,
                                 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 400,
                                300, frame, nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);

    // Texture 1, then an index outside the table, which gives texture 0.
    for (const auto& [index, side] : {std::pair{1, SIZE{85, 86}}, std::pair{99, SIZE{80, 80}}}) {
        const PictureFileResult rebuilt = RebuildGridBackground(list, index);
        ASSERT_TRUE(rebuilt.done) << index;
        EXPECT_FALSE(rebuilt.message) << index;
        const std::string path = ProgramFile(kGridBackgroundFile);
        const BitmapHeaders headers = HeadersOf(ReadFileBytes(path));
        EXPECT_EQ(headers.file.bfType, 0x4D42) << index;
        EXPECT_EQ(headers.info.biWidth, side.cx) << index;
        EXPECT_EQ(headers.info.biHeight, side.cy) << index;

        LVBKIMAGEA image{};
        image.ulFlags = LVBKIF_SOURCE_URL;
        char url[MAX_PATH] = {};
        image.pszImage = url;
        image.cchImageMax = MAX_PATH;
        SendMessageA(list, LVM_GETBKIMAGEA, 0, reinterpret_cast<LPARAM>(&image));
        EXPECT_NE(image.ulFlags & LVBKIF_SOURCE_MASK, static_cast<ULONG>(LVBKIF_SOURCE_NONE))
            << index;
    }
    DestroyWindow(frame);
}

TEST(GridBackground, TheBackdropTilesTheRingAroundTheGrid) {
    ComApartment com;
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(400, "IDR_IMG", kPictureFit));
    constexpr COLORREF kUntouched = RGB(255, 0, 255);
    // 10 tiles wide and 8 high, starting off the surface's corner.
    const RECT client{5, 3, 5 + 10 * 20, 3 + 8 * 20};
    MemorySurface surface(220, 180);
    FillSurface(surface, kUntouched);

    PaintBackdrop(surface.Dc(), client, picture, {20, 20});

    MemorySurface tile(20, 20);
    picture.Draw(tile.Dc(), {0, 0, 20, 20});
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 10; ++c) {
            const bool ring = c == 0 || c == 9 || r == 0 || r >= 6;
            const int x = client.left + c * 20;
            const int y = client.top + r * 20;
            for (const POINT p : {POINT{0, 0}, POINT{19, 19}, POINT{7, 12}}) {
                const COLORREF seen = surface.Pixel(x + p.x, y + p.y);
                EXPECT_EQ(seen, ring ? tile.Pixel(p.x, p.y) : kUntouched)
                    << "tile " << c << "," << r;
            }
        }
    }
    // Nothing without a tile size.
    MemorySurface untouched(20, 20);
    PaintBackdrop(untouched.Dc(), {0, 0, 20, 20}, picture, {0, 0});
    EXPECT_EQ(untouched.Pixel(5, 5), 0u);
}

} // namespace
