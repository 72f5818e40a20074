#pragma once
// A picture control that plays an animated GIF. Each frame is decoded on its
// own by the system picture decoder and drawn, with its disposal method, into
// the control's memory surface when a window timer set to the previous frame's
// delay fires; the window copies that surface to the screen. Any other picture,
// and a GIF of one frame, is shown still.

#include "controls/GifFrames.h"
#include "platform/ComPtr.h"
#include "platform/Control.h"
#include "platform/Gdi.h"

#include <olectl.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class AnimatedPictureCtrl : public Control {
  public:
    // The window timer the frames advance on.
    static constexpr UINT_PTR kFrameTimerId = 0x5157;

    ~AnimatedPictureCtrl() override;

    // The control must be subclassed first: loading sizes its window to the picture.
    bool LoadFromResource(int id, const char* type);
    bool Load(std::span<const uint8_t> bytes);
    // Starts showing the loaded picture: the frame timer for an animation, one
    // rendering for a still picture. False when nothing is loaded.
    bool Draw();
    // Ends the frame timer; Draw afterwards resumes from the current frame.
    void Stop();
    void Unload();

    bool IsAnimated() const { return !frames_.empty(); }
    bool IsPlaying() const { return playing_; }
    // What the window shows; null until a picture is loaded.
    const MemorySurface* Surface() const { return surface_.get(); }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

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
    // Draws the current frame and sets the timer to its delay.
    bool ShowFrame();
    void NextFrame();

    bool playing_ = false;
    ComPtr<IPicture> still_;
    std::vector<Frame> frames_;
    size_t current_ = 0;
    Size size_;
    COLORREF background_ = RGB(255, 255, 255);
    std::unique_ptr<MemorySurface> surface_;
    // What a frame with the restore-previous disposal covered, while it shows.
    std::unique_ptr<MemorySurface> saved_;
};
