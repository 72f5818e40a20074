#pragma once
// A shaded push button with a colour swatch beside its caption. A click drops down the
// colour popup under it; the colour chosen there becomes the button's and is reported to
// the button's parent.

#include "controls/ColourPopup.h"
#include "controls/ShadeButton.h"
#include "platform/PrivateMessages.h"

#include <string>

class ColourPickerButton : public ShadeButton {
  public:
    ColourPickerButton();

    void SetColour(COLORREF colour);
    COLORREF GetColour() const { return colour_; }
    bool IsPopupOpen() const { return popup_.IsOpen(); }
    const ColourPopup& Popup() const { return popup_; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    void DrawItem(HDC dc, const ItemState& state) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void OpenPopup();
    void Notify(UINT message, COLORREF colour) const;

    COLORREF colour_;
    std::string automaticText_ = "Automatic";
    std::string customText_ = "More Colours...";
    ColourPopup popup_;
};
