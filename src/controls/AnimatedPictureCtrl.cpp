#include "controls/AnimatedPictureCtrl.h"

#include "platform/Gdi.h"
#include "platform/ResourceData.h"
#include "platform/ResourcePicture.h"

namespace {

constexpr int kHimetricPerInch = 2540;

// Pictures are stored bottom-up in HIMETRIC: start at the top and run upwards.
bool RenderUpright(IPicture& picture, HDC dc, const Rect& area) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    return SUCCEEDED(picture.Render(dc, area.left, area.top, area.Width(), area.Height(), 0, height,
                                    width, -height, nullptr));
}

Size PixelSize(IPicture& picture, HWND window) {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    picture.get_Width(&width);
    picture.get_Height(&height);
    const WindowDc display(window);
    return {MulDiv(width, GetDeviceCaps(display.Dc(), LOGPIXELSX), kHimetricPerInch),
            MulDiv(height, GetDeviceCaps(display.Dc(), LOGPIXELSY), kHimetricPerInch)};
}

} // namespace

AnimatedPictureCtrl::~AnimatedPictureCtrl() {
    // The window may outlive the object: its timer must not.
    Stop();
}

bool AnimatedPictureCtrl::LoadFromResource(int id, const char* type) {
    const ResourceBytes resource = FindResourceBytes(id, type);
    if (resource.error != ResourceError::None)
        return false;
    return Load({reinterpret_cast<const uint8_t*>(resource.bytes.data()), resource.bytes.size()});
}

bool AnimatedPictureCtrl::Load(std::span<const uint8_t> bytes) {
    Unload();
    if (IsGif(bytes)) {
        const GifFrames gif = SplitGif(bytes);
        if (gif.frames.empty())
            return false;
        if (gif.frames.size() > 1)
            return LoadAnimation(gif);
        still_ = DecodePicture(bytes.data(), bytes.size());
        return still_ && PrepareSurface(gif.screen);
    }
    still_ = DecodePicture(bytes.data(), bytes.size());
    return still_ && PrepareSurface(PixelSize(*still_.Get(), Handle()));
}

bool AnimatedPictureCtrl::LoadAnimation(const GifFrames& gif) {
    for (const GifFrame& frame : gif.frames) {
        // A frame the decoder refuses is left out; the others still play.
        ComPtr<IPicture> picture = DecodePicture(frame.gif.data(), frame.gif.size());
        if (picture)
            frames_.push_back({std::move(picture), frame.area, frame.delay, frame.disposal});
    }
    return !frames_.empty() && PrepareSurface(gif.screen);
}

bool AnimatedPictureCtrl::PrepareSurface(Size size) {
    if (Handle())
        SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto surface = std::make_unique<MemorySurface>(size.cx, size.cy);
    if (!surface->IsValid())
        return false;
    surface_ = std::move(surface);
    size_ = size;
    background_ = GetSysColor(COLOR_3DFACE);
    Fill({0, 0, size.cx, size.cy});
    return true;
}

bool AnimatedPictureCtrl::Draw() {
    if (!surface_)
        return false;
    if (!IsAnimated()) {
        if (!RenderUpright(*still_.Get(), surface_->Dc(), {0, 0, size_.cx, size_.cy}))
            return false;
        InvalidateRect(Handle(), nullptr, FALSE);
        return true;
    }
    if (playing_)
        return true;
    if (!Handle())
        return false;
    // A restarted animation first clears what the frame it stopped on left.
    Dispose(frames_[current_]);
    playing_ = ShowFrame();
    return playing_;
}

void AnimatedPictureCtrl::Stop() {
    if (playing_ && Handle())
        KillTimer(Handle(), kFrameTimerId);
    playing_ = false;
}

void AnimatedPictureCtrl::Unload() {
    Stop();
    still_.Reset();
    frames_.clear();
    current_ = 0;
    saved_.reset();
    surface_.reset();
    size_ = {};
    background_ = RGB(255, 255, 255);
}

void AnimatedPictureCtrl::Fill(const Rect& area) const {
    FillSolid(surface_->Dc(), ToRECT(area), background_);
}

void AnimatedPictureCtrl::Dispose(const Frame& frame) {
    if (frame.disposal == GifFrame::kRestoreBackground) {
        Fill(frame.area);
    } else if (frame.disposal == GifFrame::kRestorePrevious && saved_) {
        BitBlt(surface_->Dc(), frame.area.left, frame.area.top, frame.area.Width(),
               frame.area.Height(), saved_->Dc(), 0, 0, SRCCOPY);
        saved_.reset();
    }
}

bool AnimatedPictureCtrl::ShowFrame() {
    const Frame& frame = frames_[current_];
    if (frame.disposal == GifFrame::kRestorePrevious) {
        saved_ = std::make_unique<MemorySurface>(frame.area.Width(), frame.area.Height());
        BitBlt(saved_->Dc(), 0, 0, frame.area.Width(), frame.area.Height(), surface_->Dc(),
               frame.area.left, frame.area.top, SRCCOPY);
    }
    if (RenderUpright(*frame.picture.Get(), surface_->Dc(), frame.area))
        InvalidateRect(Handle(), nullptr, FALSE);
    return SetTimer(Handle(), kFrameTimerId, FrameWaitMs(frame.delay), nullptr) != 0;
}

void AnimatedPictureCtrl::NextFrame() {
    Dispose(frames_[current_]);
    if (++current_ == frames_.size()) {
        current_ = 0;
        Fill({0, 0, size_.cx, size_.cy});
    }
    playing_ = ShowFrame();
}

bool AnimatedPictureCtrl::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (message) {
    case WM_PAINT:
        if (surface_) {
            const PaintScope paint(Handle());
            BitBlt(paint.Dc(), 0, 0, size_.cx, size_.cy, surface_->Dc(), 0, 0, SRCCOPY);
            result = 0;
            return true;
        }
        break;
    case WM_TIMER:
        if (wParam == kFrameTimerId && playing_) {
            NextFrame();
            result = 0;
            return true;
        }
        break;
    case WM_DESTROY:
        Stop();
        break;
    default:
        break;
    }
    return false;
}
