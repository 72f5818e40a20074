#pragma once
// A banner caption button: a push button showing one of three pictures, its normal,
// hover and pressed faces, and telling its listener (the banner) when it is clicked.

#include "platform/Control.h"
#include "platform/ResourcePicture.h"

#include <functional>

class ImgButton : public Control {
  public:
    // Faces base (normal), base + 1 (hover) and base + 2 (pressed).
    void SetImages(int base);
    void SetSlot(int slot) { slot_ = slot; }
    int Slot() const { return slot_; }
    // Loads face id of "IDR_IMG"; failures are told as for any resource picture.
    bool LoadFace(int id);
    // The face shown now, 0 before any.
    int FaceId() const { return faceId_; }
    int NormalFace() const { return normal_; }
    // Called with the button's control id on each click.
    void OnClicked(std::function<void(int id)> listener) { clicked_ = std::move(listener); }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void ShowFace(int id);
    void Paint();

    int normal_ = 0;
    int slot_ = -1;
    int faceId_ = 0;
    bool pressed_ = false;
    std::function<void(int id)> clicked_;
    ResourcePicture face_;
};
