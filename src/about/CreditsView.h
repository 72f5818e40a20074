#pragma once
// The endless credits: the markup laid out once into a tall picture (and a
// second one with the links in their hover look), scrolled up a pixel at a
// time, drawn off-screen and copied to the window in one go. The list can be
// dragged with the mouse; a click on a link opens it. With the focus, the
// arrow keys step through the links and Enter opens the one shown.

#include "about/CreditsLayout.h"
#include "controls/LinkCursor.h"
#include "controls/LinkTargets.h"
#include "platform/Control.h"
#include "platform/Gdi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CreditsView : public Control {
  public:
    static constexpr UINT_PTR kTimerId = 100;
    static constexpr UINT kSpeed = 40; // milliseconds per scrolled pixel
    static constexpr int kImageHeight = 5000;
    // Pixels of this colour in the content show the background.
    static constexpr COLORREF kKeyColour = 0x00FF00FF;

    // Paints the view's background: the client rectangle, whether the list
    // is being dragged, and the background colour.
    using BackgroundPainter = std::function<void(HDC, const RECT&, bool dragging, COLORREF)>;
    // The shell a clicked link is handed to, through the link rule.
    using Opener = LinkShell;

    CreditsView();
    ~CreditsView() override;

    // Cursor ids are the program's cursor resources; 0 for the arrow and for
    // the link hand.
    bool Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, int id,
                int normalCursor = 0, int linkCursor = 0);
    // Over the rectangle of a placeholder control of the parent dialog.
    bool CreateOver(DWORD exStyle, DWORD style, int placeholderId, HWND parent, int id,
                    int normalCursor = 0, int linkCursor = 0);

    // Replaces the markup; laid out at once when the window exists.
    void SetContent(std::string markup);
    void SetBackgroundPainter(BackgroundPainter painter) { painter_ = std::move(painter); }
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

    int ScrollPosition() const { return position_; }
    int ContentHeight() const { return layout_.height; }
    const std::vector<CreditsLink>& Links() const { return layout_.links; }
    // In content coordinates; empty when the mouse is over no link.
    const Rect& HoveredLink() const { return hovered_; }
    bool Dragging() const { return dragging_; }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    bool Scrolls() const;
    void LayOut();
    void Paint(HDC target);
    void DrawContent(HDC dc, const MemorySurface& image, const RECT& client) const;
    void PaintHover(HDC dc, const RECT& client) const;
    void Step();
    void Hover(Point point);
    void Open(CreditsLink link);
    void SelectLink(int step);
    void OnButtonDown(Point point);
    void StopDragging();

    std::string markup_;
    int position_ = 0;
    const COLORREF background_;
    BackgroundPainter painter_;
    bool dragging_ = false;
    int anchor_ = 0;
    bool tracking_ = false; // asked to hear when the mouse leaves
    HCURSOR normalCursor_ = nullptr;
    LinkCursor defaultLinkCursor_;
    HCURSOR linkCursor_ = nullptr;
    RECT client_{};
    std::unique_ptr<MemorySurface> frame_; // where a paint is put together
    std::unique_ptr<MemorySurface> normal_;
    std::unique_ptr<MemorySurface> hover_;
    CreditsLayout layout_;
    Rect hovered_;
    int keyLink_ = -1; // the link the arrow keys went to
    Opener opener_;
};
