#pragma once
// A picture control that plays an animated GIF. Each frame is decoded on its
// own by the system picture decoder; a worker thread draws the frames into the
// control's memory surface with their delays and disposal methods, and the
// window only copies that surface to the screen. Any other picture, and a GIF
// of one frame, is shown still.

#include "controls/GifFrames.h"
#include "platform/ComPtr.h"
#include "platform/Control.h"
#include "platform/Gdi.h"
#include "platform/Handle.h"

#include <olectl.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class AnimatedPictureCtrl : public Control {
  public:
    // How long Stop waits for the worker to end.
    static constexpr DWORD kStopWaitMs = 5000;

    AnimatedPictureCtrl();
    ~AnimatedPictureCtrl() override;

    // The control must be subclassed first: loading sizes its window to the picture.
    bool LoadFromResource(int id, const char* type);
    bool Load(std::span<const uint8_t> bytes);
    // Starts showing the loaded picture: the worker for an animation, one
    // rendering for a still picture. False when nothing is loaded.
    bool Draw();
    // Ends the worker; true when it ended (or never ran) within kStopWaitMs.
    // Draw afterwards resumes from the current frame.
    bool Stop();
    void Unload();

    bool IsAnimated() const { return !frames_.empty(); }
    bool IsPlaying() const;
    // What the window shows; null until a picture is loaded.
    const MemorySurface* Surface() const { return surface_.get(); }

  protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct Frame {
        ComPtr<IPicture> picture;
        Rect area;
        int32_t delay;
        int disposal;
    };

    bool LoadAnimation(const GifFrames& gif);
    bool PrepareSurface(Size size);
    void Fill(const Rect& area) const;
    void Dispose(const Frame& frame);
    static unsigned __stdcall PlayerMain(void* control);
    void Play();

    UniqueHandle exit_; // manual-reset; set while the worker is asked to end
    UniqueHandle worker_;
    HWND target_ = nullptr; // the window the worker invalidates
    ComPtr<IPicture> still_;
    std::vector<Frame> frames_;
    size_t current_ = 0;
    Size size_;
    COLORREF background_ = RGB(255, 255, 255);
    std::unique_ptr<MemorySurface> surface_;
    // What a frame with the restore-previous disposal covered, while it shows.
    std::unique_ptr<MemorySurface> saved_;
};
