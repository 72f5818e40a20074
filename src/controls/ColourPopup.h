#pragma once
// The colour picker's drop-down: the 40 named colours in a grid, "Automatic" above it and
// "More Colours..." below it, which opens the system colour dialog. It holds the mouse
// while it is open and takes its keys from the picker, which keeps the focus; the mouse or
// the arrow keys select, a click or Enter chooses, Escape, a click outside or the picker
// losing the focus cancels. The outcome goes to the picker as a message, then the popup
// closes itself.

#include "controls/ColourPopupLayout.h"
#include "platform/Control.h"
#include "platform/Gdi.h"
#include "platform/PrivateMessages.h"

#include <string>

class ColourPopup : public Control {
  public:
    // Opens under picker's bottom-left corner with colour selected. An empty text leaves
    // its choice out.
    bool Open(HWND picker, COLORREF colour, const std::string& automaticText,
              const std::string& customText);
    bool IsOpen() const { return Handle() != nullptr; }
    // Closes without a choice, as Escape does.
    void Cancel() { End(false); }
    int Selection() const { return selection_; }
    const ColourPopupLayout& Layout() const { return layout_; }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void MakeTooltips();
    void Select(int selection);
    COLORREF ColourOf(int selection) const;
    // Closes with the selection (choice) or without a choice.
    void End(bool choice);
    void Paint(HDC dc) const;
    void PaintTextBox(HDC dc, const Rect& box, const std::string& text, bool selected) const;

    HWND picker_ = nullptr;
    COLORREF initial_ = 0;
    int selection_ = kSelectNone;
    bool ending_ = false;
    std::string automaticText_;
    std::string customText_;
    ColourPopupLayout layout_;
    UniqueFont font_;
    UniquePalette palette_;
};
