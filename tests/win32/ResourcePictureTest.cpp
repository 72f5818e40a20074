// The program's pictures decode from its resources at their own sizes, failures are told
// and leave the picture empty, and drawing lands where the fit rules say.

#include "TestSupport.h"
#include "platform/ComApartment.h"
#include "platform/Gdi.h"
#include "platform/ModuleDirectory.h"
#include "platform/PictureFit.h"
#include "platform/ResourceData.h"
#include "platform/ResourcePicture.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    int id;
    Size pixels;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << "IDR_IMG " << c.id;
}

class ProgramPicture : public testing::TestWithParam<PictureCase> {
    ComApartment com_;
};

TEST_P(ProgramPicture, DecodesToItsOwnPixelSize) {
    const PictureCase& c = GetParam();
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(c.id, "IDR_IMG", kPictureFit));
    EXPECT_TRUE(picture.IsLoaded());
    WindowDc screen(nullptr);
    const SIZE size = picture.PixelSize(screen.Dc());
    EXPECT_EQ(size.cx, c.pixels.cx);
    EXPECT_EQ(size.cy, c.pixels.cy);
}

// The sizes the art files have (textures 400..420 grow from 80 x 80 to 189 x 194).
INSTANTIATE_TEST_SUITE_P(
    Art, ProgramPicture,
    testing::Values(
        PictureCase{400, {80, 80}}, PictureCase{401, {85, 86}}, PictureCase{402, {91, 91}},
        PictureCase{403, {96, 97}}, PictureCase{404, {102, 103}}, PictureCase{405, {107, 109}},
        PictureCase{406, {113, 114}}, PictureCase{407, {118, 120}}, PictureCase{408, {124, 126}},
        PictureCase{409, {129, 131}}, PictureCase{410, {135, 137}}, PictureCase{411, {140, 143}},
        PictureCase{412, {146, 148}}, PictureCase{413, {151, 154}}, PictureCase{414, {157, 160}},
        PictureCase{415, {162, 165}}, PictureCase{416, {168, 171}}, PictureCase{417, {173, 177}},
        PictureCase{418, {179, 182}}, PictureCase{419, {184, 188}}, PictureCase{420, {189, 194}},
        PictureCase{300, {21, 21}}, PictureCase{301, {21, 21}}, PictureCase{302, {21, 21}},
        PictureCase{303, {21, 21}}, PictureCase{304, {21, 21}}, PictureCase{305, {21, 21}},
        PictureCase{306, {21, 21}}, PictureCase{307, {21, 21}}, PictureCase{308, {21, 21}},
        PictureCase{309, {21, 21}}, PictureCase{310, {21, 21}}, PictureCase{311, {21, 21}},
        PictureCase{140, {511, 337}}, PictureCase{156, {74, 21}}));

TEST(ResourcePicture, TheAnimationDecodesFromItsBytes) {
    ComApartment com;
    const ResourceBytes gif = FindResourceBytes(191, "GIF");
    ASSERT_EQ(gif.error, ResourceError::None);
    const ComPtr<IPicture> picture = DecodePicture(gif.bytes.data(), gif.bytes.size());
    ASSERT_TRUE(picture);
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    WindowDc screen(nullptr);
    EXPECT_EQ(MulDiv(width, GetDeviceCaps(screen.Dc(), LOGPIXELSX), 2540), 16);
    EXPECT_EQ(MulDiv(height, GetDeviceCaps(screen.Dc(), LOGPIXELSY), 2540), 16);

    const char notAPicture[] = "GIF89a but nothing after it";
    EXPECT_FALSE(DecodePicture(notAPicture, sizeof notAPicture));
}

TEST(ResourcePicture, FailuresAreToldAndLeaveThePictureEmpty) {
    ComApartment com;
    MessageBoxAnswerer ok(ModuleBaseName(), IDOK);
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(400, "IDR_IMG", kPictureFit));

    // A failed load also drops the picture loaded before.
    EXPECT_FALSE(picture.Load(999, "IDR_IMG", kPictureFit));
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.HimetricSize().cx, 0);

    // Bytes that are no picture: the service-listing program the tests carry.
    EXPECT_FALSE(picture.Load(227, "TASKLIST", kPictureFit));
    EXPECT_FALSE(picture.IsLoaded());

    MemorySurface surface(10, 10);
    EXPECT_FALSE(picture.Draw(surface.Dc(), {0, 0, 10, 10}));

    const std::vector<std::string> expected{
        "Unable to Get Picture from Resource !!! End of Job ...",
        "Unable to Load Picture from IStream !!! End of Job ...",
        "Picture Not Loaded !!! End of Job ..",
    };
    EXPECT_EQ(ok.Texts(), expected);
}

struct DrawCase {
    int id;
    DWORD flags;
    RECT target;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << "IDR_IMG " << c.id << " flags 0x" << std::hex << c.flags;
}

class PictureDrawing : public testing::TestWithParam<DrawCase> {
    ComApartment com_;
};

// Every pixel of the destination is painted and none around it.
TEST_P(PictureDrawing, PaintsExactlyTheDestination) {
    const DrawCase& c = GetParam();
    constexpr COLORREF kUntouched = RGB(255, 0, 255);
    MemorySurface surface(260, 260);
    ASSERT_TRUE(surface.IsValid());
    FillSurface(surface, kUntouched);
    ResourcePicture picture;
    ASSERT_TRUE(picture.Load(c.id, "IDR_IMG", c.flags));
    ASSERT_TRUE(picture.Draw(surface.Dc(), c.target));

    const SIZE pixels = picture.PixelSize(surface.Dc());
    const Rect where =
        PictureDestination(c.flags, {c.target.left, c.target.top, c.target.right, c.target.bottom},
                           {pixels.cx, pixels.cy});
    ASSERT_FALSE(where.IsEmpty());
    int outside = 0;
    int missing = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const bool inside =
                x >= where.left && x < where.right && y >= where.top && y < where.bottom;
            const bool painted = surface.Pixel(x, y) != kUntouched;
            outside += painted && !inside;
            missing += inside && !painted;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(missing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PictureDrawing,
    testing::Values(DrawCase{140, 0x40, {10, 20, 210, 220}},   // fitted to the width
                    DrawCase{400, 0x40, {10, 20, 250, 120}},   // fitted to the height
                    DrawCase{140, 0x800, {10, 20, 210, 220}},  // at 50 %
                    DrawCase{400, 0x10000, {5, 7, 105, 57}},   // stretched
                    DrawCase{401, 3, {0, 0, 250, 250}},        // natural size, centred
                    DrawCase{401, 0x21, {30, 40, 250, 250}},   // centred at the top
                    DrawCase{401, 0x18, {30, 40, 250, 250}})); // right, bottom

} // namespace
