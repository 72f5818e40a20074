#pragma once
// The program's push button: owner-drawn and flat, with an icon beside or above its caption,
// a raised border while the mouse is over it and its content pushed one pixel while pressed.
// It draws itself from the owner-draw request its dialog hands back to it.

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
    // Shows the parent's background instead of a face.
    void SetTransparent(bool transparent);

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    struct ItemState {
        RECT rect;
        bool pressed;
        bool disabled;
        bool mouseOver; // never while disabled
    };

    // The whole button, into an off-screen copy of it.
    virtual void DrawItem(HDC dc, const ItemState& state);
    virtual void DrawBackground(HDC dc, const ItemState& state);

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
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

    ButtonIcon icon_;
    ButtonIcon hoverIcon_;
    IconAlignment alignment_ = IconAlignment::Left;
    SwatchSide swatch_ = SwatchSide::None;
    bool transparent_ = false;
    bool mouseOver_ = false;
    bool default_ = false;
};
