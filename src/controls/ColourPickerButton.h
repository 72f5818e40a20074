#pragma once
// A shaded push button with a colour swatch beside its caption. A click drops down the
// colour popup under it; the colour chosen there becomes the button's and is reported to
// the button's parent.

#include "controls/ColourPopup.h"
#include "controls/ShadeButton.h"

#include <string>

class ColourPickerButton : public ShadeButton {
  public:
    // Picker to parent, wParam = the colour, lParam = the picker's control id.
    static constexpr UINT kSelectionChanged = WM_USER + 1001; // while the popup is open
    static constexpr UINT kDroppedDown = WM_USER + 1002;
    static constexpr UINT kClosedUp = WM_USER + 1003;        // before either of the next two
    static constexpr UINT kChoiceMade = WM_USER + 1004;      // wParam: the new colour
    static constexpr UINT kChoiceCancelled = WM_USER + 1005; // wParam: the colour from before

    ColourPickerButton();

    void SetColour(COLORREF colour);
    COLORREF GetColour() const { return colour_; }
    bool IsPopupOpen() const { return popup_.IsOpen(); }
    const ColourPopup& Popup() const { return popup_; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    void DrawItem(HDC dc, const ItemState& state) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static constexpr UINT kOpenPopup = WM_APP + 1002;
    void OpenPopup();
    void Notify(UINT message, COLORREF colour) const;

    COLORREF colour_;
    std::string automaticText_ = "Automatic";
    std::string customText_ = "More Colours...";
    ColourPopup popup_;
};
