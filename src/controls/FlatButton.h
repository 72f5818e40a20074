#pragma once
// The program's push button: owner-drawn and flat, with an icon beside or above its caption,
// a raised border while the mouse is over it and its content pushed one pixel while pressed.
// It draws itself from the owner-draw request its dialog hands back to it. Made from a check
// box it keeps a check state and looks pressed while checked.

#include "controls/ButtonLayout.h"
#include "platform/Control.h"
#include "platform/Handle.h"

#include <string>

class FlatButton : public Control {
  public:
    // Takes over a push button (of a template, say) and makes it owner-drawn.
    bool Subclass(HWND button);
    bool SubclassItem(HWND dialog, int id) { return Subclass(GetDlgItem(dialog, id)); }

    // Icons of the program's resources: the normal one and the one shown while the mouse is
    // over the button or it is pressed (0 for none). A zero size loads them as stored.
    bool SetIcon(int normalId, int hoverId = 0, Size size = {});
    // 0 icon left of the caption, 1 above it, 2 right of it, 3 in the top-left corner.
    // Other values are refused.
    bool SetAlignment(int alignment);
    // Room kept for a colour swatch: 0 none, 1 at the left, 2 at the right.
    bool SetSwatchMode(int mode);
    SwatchSide SwatchMode() const { return swatch_; }
    // Shows the parent's background instead of a face.
    void SetTransparent(bool transparent);

    // The background and caption colours for the button's three states; each defaults to
    // the system's button face and button text.
    enum class StateColour {
        BackgroundOver, // mouse over or pressed
        TextOver,
        BackgroundFocus,
        TextFocus,
        BackgroundOut,
        TextOut,
    };
    void SetColour(StateColour which, COLORREF colour);
    COLORREF GetColour(StateColour which) const;

    // Check-box mode: from the subclassed window's style, or switched on here.
    void SetCheckBoxMode(bool on) { checkBox_ = on; }
    bool IsCheckBox() const { return checkBox_; }
    void SetCheck(bool checked);
    bool IsChecked() const { return checked_; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    struct ItemState {
        RECT rect;
        bool pressed; // pushed down, or checked in check-box mode
        bool focused;
        bool disabled;
        bool mouseOver; // never while disabled
    };

    // The whole button, into an off-screen copy of it.
    virtual void DrawItem(HDC dc, const ItemState& state);
    virtual void DrawBackground(HDC dc, const ItemState& state);

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Repaint();

  private:
    struct ButtonIcon {
        UniqueIcon handle;
        Size size;
    };
    static ButtonIcon LoadButtonIcon(int id, Size size);

    void Draw(const DRAWITEMSTRUCT& item);
    void CopyParentBackground(HDC dc);
    void DrawBorder(HDC dc, const ItemState& state);
    void DrawIcon(HDC dc, const ItemState& state, const Rect& place);
    void DrawCaption(HDC dc, const ItemState& state, const std::string& caption, const Rect& area);
    void SetMouseOver(bool over);
    COLORREF StateColourOf(const ItemState& state, bool text) const;

    ButtonIcon icon_;
    ButtonIcon hoverIcon_;
    IconAlignment alignment_ = IconAlignment::Left;
    SwatchSide swatch_ = SwatchSide::None;
    static constexpr COLORREF kSystemColour = CLR_INVALID;
    COLORREF colours_[6] = {kSystemColour, kSystemColour, kSystemColour,
                            kSystemColour, kSystemColour, kSystemColour};
    bool transparent_ = false;
    bool checkBox_ = false;
    bool checked_ = false;
    bool mouseOver_ = false;
    bool default_ = false;
};
