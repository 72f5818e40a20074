#pragma once
// A multi-line edit whose web and mail addresses look and act like links:
// drawn underlined in a link colour over the edit's own painting, in a hover
// colour under the mouse, with the hand cursor, and opened by a click that
// selects nothing.

#include "controls/LinkFinder.h"
#include "controls/LinkTargets.h"
#include "platform/Control.h"
#include "platform/Gdi.h"

#include <string>
#include <vector>

class LinkEdit : public Control {
  public:
    static constexpr COLORREF kLinkColour = 0x009A5C5C;
    static constexpr COLORREF kHoverColour = 0x00E6A8A8;
    // Catches selection changes, which the edit does not announce.
    static constexpr UINT_PTR kTimerId = 26985;
    static constexpr UINT kTimerMs = 10;

    // The shell a clicked link is handed to, through the link rule.
    using Opener = LinkShell;

    LinkEdit();
    ~LinkEdit() override;

    bool Subclass(HWND edit);
    bool SubclassItem(HWND dialog, int id) { return Subclass(GetDlgItem(dialog, id)); }
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

    // The links of the visible text as last painted.
    const std::vector<TextSpan>& Links() const { return links_; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void FindVisibleLinks();
    void PaintLinks();
    // The link under a client point, or empty; nothing below the last line of text.
    std::string LinkAtPoint(POINT point) const;
    void OnMouseMove(POINT point);
    void OnButtonUp(POINT point);

    UniqueFont underlined_;
    int lineHeight_ = 0;
    std::string text_; // the window text the links were found in
    std::vector<TextSpan> links_;
    std::string pressed_; // the link the left button went down on
    std::string hovered_;
    DWORD selectionStart_ = 0;
    DWORD selectionEnd_ = 0;
    HCURSOR hand_;
    Opener opener_;
};
