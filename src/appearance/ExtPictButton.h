#pragma once
// One cell of the texture selector: an owner-drawn push button showing a picture
// inside a 3-D frame, framed in blue while it is the selected one. A click tells the
// strip it belongs to which cell it was.

#include "platform/Control.h"
#include "platform/PrivateMessages.h"
#include "platform/ResourcePicture.h"

class ExtPictButton : public Control {
  public:
    static constexpr int kFirstId = 32500; // cell i has control id kFirstId + i

    // Makes cell index as a child of strip at rect.
    bool Create(HWND strip, int index, const RECT& rect);

    bool LoadPicture(int id, const char* type, DWORD drawFlags) {
        return picture_.Load(id, type, drawFlags);
    }
    // Only the flag: the owner repaints when it wants the change seen.
    void SetSelected(bool selected) { selected_ = selected; }
    bool IsSelected() const { return selected_; }
    // Enables or disables the window too; a disabled cell is drawn greyed.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Between the first mouse move over the cell and the mouse leaving it.
    bool IsTracking() const { return tracking_; }

    // state: the owner-draw item state (ODS_SELECTED: pressed).
    void Draw(HDC dc, const RECT& rect, UINT state) const;

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    ResourcePicture picture_;
    bool enabled_ = true;
    bool selected_ = false;
    bool tracking_ = false;
};
