#pragma once
// A group box painted by us: a thin frame with the caption set into its top
// edge, in a font of our choice. The frame style fills nothing, so the
// dialog's background shows through.

#include "platform/Control.h"
#include "platform/Gdi.h"

#include <string>

enum class GroupFrameStyle {
    Frame,  // lines only
    Filled, // a rounded header and a body, each in its fill colour
};

enum class CaptionAlignment { Left, Centre, Right };

class GroupFrame : public Control {
  public:
    GroupFrame();

    // Takes over a group box, with the box's own font (the system font when it has none).
    bool Subclass(HWND window);
    bool SubclassItem(HWND dialog, int id) { return Subclass(GetDlgItem(dialog, id)); }

    // Each change repaints the frame and the dialog's background under it.
    void SetBorderColour(COLORREF colour);
    void SetCaptionColour(COLORREF colour);
    void SetFillColours(COLORREF header, COLORREF body);
    void SetFillColour(COLORREF colour) { SetFillColours(colour, colour); }
    void SetStyle(GroupFrameStyle style);
    // Shown padded with one space on each side.
    void SetCaption(const std::string& text);
    void SetAlignment(CaptionAlignment alignment);

    void SetBold(bool bold);
    void SetFontFace(const char* face, BYTE charSet);
    void SetUnderline(bool underline);
    void SetItalic(bool italic);
    void SetFontSize(int points);
    void SetFont(const LOGFONTA& font);

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void Paint(HDC dc);
    void FontChanged();
    void Redraw();

    std::string caption_;
    COLORREF borderColour_;
    COLORREF headerColour_;
    COLORREF bodyColour_;
    COLORREF captionColour_;
    GroupFrameStyle style_ = GroupFrameStyle::Frame;
    CaptionAlignment alignment_ = CaptionAlignment::Left;
    LOGFONTA logFont_{};
    UniqueFont font_;
};
