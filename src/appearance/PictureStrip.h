#pragma once
// The texture selector: a row of square picture cells over a static control of a
// dialog template, as many shown as fit in its visible width, scrolled cell by cell
// with a thin scroll bar along its bottom. A click on a cell selects it and tells the
// owner which index was picked. With the focus, the arrow keys pick too.

#include "appearance/ExtPictButton.h"
#include "platform/Control.h"
#include "platform/PrivateMessages.h"

#include <memory>

class PictureStrip : public Control {
  public:
    static constexpr int kScrollBarId = 32550;

    PictureStrip() = default;
    ~PictureStrip() override;

    // Pixels the strip may show, or -1 for all cells; set before the cells are made.
    void SetVisibleWidth(int width) { visibleWidth_ = width; }

    // Replaces the cells with count square cells of cellSize pixels, scrolled to the
    // start. False only when the cells could not be allocated (the user is told).
    bool CreateCells(int count, int cellSize);
    // False for an index without a cell or a picture that did not load.
    bool LoadCellPicture(int index, int id, const char* type, DWORD drawFlags);
    // Marks a cell (without repainting it); false for an index without a cell.
    bool SetSelected(int index, bool selected);
    // position: the index of the first visible cell.
    void ScrollTo(int position);
    // Destroys the cells.
    void Clear(bool invalidate);

    int Count() const { return count_; }
    int CellSize() const { return cellSize_; }
    int SelectedIndex() const { return selected_; }
    int ScrollPosition() const { return position_; }
    int MaximumPosition() const { return maximum_; }
    HWND ScrollBar() const { return scrollBar_; }
    // Null for an index without a cell.
    ExtPictButton* Cell(int index) const;

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    // The paint-time layout; true when the strip changed its size.
    bool LayOut();
    void SetMaximum(int maximum);
    void MoveCells();
    void CellPicked(int id);
    // Left and right pick the neighbouring cell, Home and End the first and the last.
    void PickWithKey(WPARAM key);

    std::unique_ptr<ExtPictButton[]> cells_;
    int count_ = 0;
    int cellSize_ = 0;
    int visibleWidth_ = -1;
    int selected_ = -1;
    int position_ = 0;
    int maximum_ = 0;
    HWND scrollBar_ = nullptr;
};
