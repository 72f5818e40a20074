// The animated picture control on the kill confirmation's placeholders: GIFs
// built here and the program's own animation play on the frame timer, Stop
// ends a long frame delay at once, other pictures stay still.

#include "controls/AnimatedPictureCtrl.h"
#include "platform/Dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr int kTemplate = 600;
constexpr int kLeftAnimation = 1040;
constexpr int kRightAnimation = 1042;
constexpr int kProgramGif = 191;

// Only what a test waits for has a bound, and a generous one: it is never a measure of speed.
constexpr ULONGLONG kGenerousMs = 10000;

constexpr COLORREF kPalette[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
enum PaletteIndex : uint8_t { kRed, kGreen, kBlue, kBlack };

struct FrameSpec {
    Rect area;
    uint8_t colour; // palette index, the frame is one solid block
    uint16_t delay; // hundredths of a second
    int disposal = 0;
};

void PutWord(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Image data for a solid block of pixels: 3-bit codes, a clear code before
// every two literals so that the code table never grows past 3 bits.
std::vector<uint8_t> SolidImageData(int pixels, uint8_t colour) {
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    std::vector<int> codes;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            codes.push_back(kClear);
        codes.push_back(colour);
    }
    codes.push_back(kEnd);
    std::vector<uint8_t> packed;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= static_cast<uint32_t>(code) << count;
        count += 3;
        while (count >= 8) {
            packed.push_back(static_cast<uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        packed.push_back(static_cast<uint8_t>(bits));

    std::vector<uint8_t> data{2}; // minimum code size
    for (size_t at = 0; at < packed.size(); at += 255) {
        const size_t size = std::min<size_t>(255, packed.size() - at);
        data.push_back(static_cast<uint8_t>(size));
        data.insert(data.end(), packed.begin() + at, packed.begin() + at + size);
    }
    data.push_back(0);
    return data;
}

std::vector<uint8_t> MakeGif(Size screen, const std::vector<FrameSpec>& frames,
                             std::string_view signature = "GIF89a") {
    std::vector<uint8_t> gif(signature.begin(), signature.end());
    PutWord(gif, screen.cx);
    PutWord(gif, screen.cy);
    gif.insert(gif.end(), {0x81, 0, 0}); // a global table of four colours
    for (COLORREF c : kPalette)
        gif.insert(gif.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
    for (const FrameSpec& frame : frames) {
        gif.insert(gif.end(), {0x21, 0xF9, 4, static_cast<uint8_t>(frame.disposal << 2)});
        PutWord(gif, frame.delay);
        gif.insert(gif.end(), {0, 0});
        gif.push_back(0x2C);
        PutWord(gif, frame.area.left);
        PutWord(gif, frame.area.top);
        PutWord(gif, frame.area.Width());
        PutWord(gif, frame.area.Height());
        gif.push_back(0);
        const auto data = SolidImageData(frame.area.Width() * frame.area.Height(), frame.colour);
        gif.insert(gif.end(), data.begin(), data.end());
    }
    gif.push_back(0x3B);
    return gif;
}

// A 32-bit bottom-up bitmap file of one colour.
std::vector<uint8_t> MakeBitmapFile(int width, int height, COLORREF colour) {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const size_t pixelBytes = static_cast<size_t>(width) * height * 4;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixelBytes);
    std::vector<uint8_t> bytes(file.bfSize);
    std::memcpy(bytes.data(), &file, sizeof file);
    std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
    for (size_t at = file.bfOffBits; at < bytes.size(); at += 4) {
        bytes[at] = GetBValue(colour);
        bytes[at + 1] = GetGValue(colour);
        bytes[at + 2] = GetRValue(colour);
    }
    return bytes;
}

// Pumps the test thread's messages until the condition holds or the bound passes.
bool WaitFor(const std::function<bool()>& condition) {
    const ULONGLONG until = GetTickCount64() + kGenerousMs;
    while (!condition()) {
        if (GetTickCount64() > until)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    return true;
}

std::vector<COLORREF> Pixels(const MemorySurface& surface) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x)
            pixels.push_back(surface.Pixel(x, y));
    }
    return pixels;
}

SIZE WindowSize(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

class AnimatedPictureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_ANIMATE_CLASS};
        InitCommonControlsEx(&controls);
    }
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(left.SubclassItem(dialog_.Handle(), kLeftAnimation));
        ASSERT_TRUE(right.SubclassItem(dialog_.Handle(), kRightAnimation));
    }

    bool Load(AnimatedPictureCtrl& control, const std::vector<uint8_t>& bytes) {
        return control.Load({bytes.data(), bytes.size()});
    }
    HWND DialogHandle() const { return dialog_.Handle(); }

    // Declared before the controls: the window outlives their objects, as a
    // dialog's members do.
    Dialog dialog_{kTemplate};
    AnimatedPictureCtrl left;
    AnimatedPictureCtrl right;
};

TEST_F(AnimatedPictureTest, TheProgramAnimationPlaysInBothPlaceholders) {
    for (AnimatedPictureCtrl* control : {&left, &right}) {
        ASSERT_TRUE(control->LoadFromResource(kProgramGif, "GIF"));
        EXPECT_TRUE(control->IsAnimated());
        const SIZE size = WindowSize(control->Handle());
        EXPECT_EQ(size.cx, 16);
        EXPECT_EQ(size.cy, 16);
        ASSERT_TRUE(control->Draw());
    }
    for (AnimatedPictureCtrl* control : {&left, &right}) {
        const MemorySurface& surface = *control->Surface();
        const std::vector<COLORREF> cleared(16 * 16, GetSysColor(COLOR_3DFACE));
        std::set<std::vector<COLORREF>> frames;
        EXPECT_TRUE(WaitFor([&] {
            if (auto pixels = Pixels(surface); pixels != cleared)
                frames.insert(std::move(pixels));
            return frames.size() >= 2;
        }));
        EXPECT_TRUE(control->IsPlaying());
    }
    for (AnimatedPictureCtrl* control : {&left, &right}) {
        control->Stop();
        EXPECT_FALSE(control->IsPlaying());
    }
}

TEST_F(AnimatedPictureTest, StopEndsALongFrameDelayAtOnce) {
    // Ten seconds on the first frame.
    ASSERT_TRUE(
        Load(left, MakeGif({8, 8}, {{{0, 0, 8, 8}, kRed, 1000}, {{0, 0, 8, 8}, kBlue, 10}})));
    ASSERT_TRUE(left.Draw());
    const MemorySurface& surface = *left.Surface();
    ASSERT_TRUE(WaitFor([&] { return surface.Pixel(4, 4) == kPalette[kRed]; }));

    left.Stop();
    EXPECT_FALSE(left.IsPlaying());
    EXPECT_EQ(surface.Pixel(4, 4), kPalette[kRed]);

    // Drawing again resumes on the same frame, and stops as promptly.
    ASSERT_TRUE(left.Draw());
    EXPECT_TRUE(left.IsPlaying());
    EXPECT_TRUE(WaitFor([&] { return surface.Pixel(4, 4) == kPalette[kRed]; }));
    left.Stop();
    EXPECT_FALSE(left.IsPlaying());
}

TEST_F(AnimatedPictureTest, DisposalRestoresOrClearsWhatAFrameCovered) {
    // A red screen; a blue centre put back to red by "restore previous"; a green
    // corner cleared to the background; then a black dot while that shows.
    const Rect centre{4, 4, 8, 8};
    const Rect corner{0, 0, 2, 2};
    const Rect dot{10, 10, 12, 12};
    ASSERT_TRUE(Load(left, MakeGif({12, 12}, {{{0, 0, 12, 12}, kRed, 20},
                                              {centre, kBlue, 20, GifFrame::kRestorePrevious},
                                              {corner, kGreen, 20, GifFrame::kRestoreBackground},
                                              {dot, kBlack, 20}})));
    ASSERT_TRUE(left.Draw());
    const MemorySurface& surface = *left.Surface();
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    bool sawCentre = false;
    bool sawCorner = false;
    bool sawDot = false;
    int wrongStates = 0;
    EXPECT_TRUE(WaitFor([&] {
        const COLORREF atDot = surface.Pixel(dot.left, dot.top);
        const COLORREF atCentre = surface.Pixel(centre.left, centre.top);
        const COLORREF atCorner = surface.Pixel(corner.left, corner.top);
        sawCentre |= atCentre == kPalette[kBlue];
        if (atCorner == kPalette[kGreen]) {
            sawCorner = true;
            wrongStates += atCentre != kPalette[kRed];
        }
        if (atDot == kPalette[kBlack]) {
            sawDot = true;
            wrongStates += atCentre != kPalette[kRed] || atCorner != face;
        }
        return sawCentre && sawCorner && sawDot;
    }));
    EXPECT_EQ(wrongStates, 0);
    left.Stop();
}

TEST_F(AnimatedPictureTest, StillPicturesAreShownWithoutATimer) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        Size size;
        COLORREF colour;
    };
    const Case cases[] = {
        {"one-frame GIF", MakeGif({6, 5}, {{{0, 0, 6, 5}, kBlue, 10}}), {6, 5}, kPalette[kBlue]},
        {"bitmap", MakeBitmapFile(9, 7, RGB(200, 40, 90)), {9, 7}, RGB(200, 40, 90)},
        // An unknown GIF version is not split into frames but decoded whole.
        {"GIF88a",
         MakeGif({6, 6}, {{{0, 0, 6, 6}, kGreen, 10}, {{0, 0, 6, 6}, kRed, 10}}, "GIF88a"),
         {6, 6},
         kPalette[kGreen]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load(left, c.bytes));
        EXPECT_FALSE(left.IsAnimated());
        const SIZE size = WindowSize(left.Handle());
        EXPECT_EQ(size.cx, c.size.cx);
        EXPECT_EQ(size.cy, c.size.cy);
        ASSERT_TRUE(left.Draw());
        EXPECT_FALSE(left.IsPlaying());
        EXPECT_EQ(left.Surface()->Pixel(c.size.cx / 2, c.size.cy / 2), c.colour);
        EXPECT_EQ(left.Surface()->Pixel(c.size.cx - 1, c.size.cy - 1), c.colour);
    }
}

TEST_F(AnimatedPictureTest, WhatIsNoPictureLeavesTheControlEmpty) {
    const std::vector<uint8_t> headerOnly{'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0, 0, 0, 0x3B};
    const std::vector<uint8_t> noPicture{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    for (const auto* bytes : {&headerOnly, &noPicture}) {
        EXPECT_FALSE(Load(left, *bytes));
        EXPECT_EQ(left.Surface(), nullptr);
        EXPECT_FALSE(left.Draw());
    }
    EXPECT_FALSE(left.LoadFromResource(9999, "GIF"));
}

TEST_F(AnimatedPictureTest, DestroyingTheControlEndsThePlayer) {
    const auto longFrames =
        MakeGif({8, 8}, {{{0, 0, 8, 8}, kRed, 1000}, {{0, 0, 8, 8}, kBlue, 1000}});

    // An object that goes while it plays takes its timer with it, though its window stays.
    HWND window = nullptr;
    {
        AnimatedPictureCtrl alone;
        ASSERT_TRUE(alone.Create(ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE, {40, 0, 56, 16},
                                 DialogHandle(), 1041));
        ASSERT_TRUE(Load(alone, longFrames));
        ASSERT_TRUE(alone.Draw());
        EXPECT_TRUE(alone.IsPlaying());
        window = alone.Handle();
    }
    ASSERT_TRUE(IsWindow(window));
    EXPECT_FALSE(KillTimer(window, AnimatedPictureCtrl::kFrameTimerId));

    // The window's end stops the player too.
    ASSERT_TRUE(Load(left, longFrames));
    ASSERT_TRUE(Load(right, longFrames));
    ASSERT_TRUE(left.Draw());
    ASSERT_TRUE(right.Draw());
    DestroyWindow(DialogHandle());
    EXPECT_FALSE(left.IsPlaying());
    EXPECT_FALSE(right.IsPlaying());
}

} // namespace
