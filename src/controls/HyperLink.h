#pragma once
// A static text turned into a link: underlined in the link colour, in the
// hover colour under the mouse, with the hand cursor and a tooltip naming its
// target. A click opens the target through the shell (web and mail addresses
// only) and from then on the link shows in the visited colour.

#include "controls/LinkCursor.h"
#include "controls/LinkTargets.h"
#include "platform/Control.h"
#include "platform/Gdi.h"

#include <string>

class HyperLink : public Control {
  public:
    static constexpr COLORREF kLinkColour = 0x00FF0000;
    static constexpr COLORREF kVisitedColour = 0x008B1A55;
    static constexpr COLORREF kHoverColour = 0x000000FF;

    // The shell the link's target is handed to, through the link rule. Replaceable for
    // tests, which must not start a browser.
    using Opener = LinkShell;

    HyperLink();

    // Takes over a static of a template. An empty target becomes its text, an empty text
    // the target.
    bool Subclass(HWND label);
    bool SubclassItem(HWND dialog, int id) { return Subclass(GetDlgItem(dialog, id)); }

    void SetTarget(const std::string& target);
    const std::string& Target() const { return target_; }
    void SetOpener(Opener opener) { opener_ = std::move(opener); }
    bool Visited() const { return visited_; }

    bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void Open();
    void FitToText();
    void SetMouseOver(bool over);
    void Redraw();

    std::string target_;
    bool mouseOver_ = false;
    bool visited_ = false;
    UniqueFont font_;
    LinkCursor cursor_;
    HWND tooltip_ = nullptr;
    Opener opener_;
};
