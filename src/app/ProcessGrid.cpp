#include "app/ProcessGrid.h"

#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/PrivateMessages.h"
#include "platform/WaitCursor.h"
#include "process/ProcessSnapshot.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_set>

namespace {

constexpr int kColumns = ProcessGrid::kColumns;
constexpr const char* kColumnTitles[kColumns] = {"Icon", "Process Name", "Process Id",
                                                 "Path", "Handle Count", "Thread Count"};
constexpr int kIconSize = 32;
constexpr int kCellMargin = 12; // the list view's padding around a cell's content

std::string Decimal(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return text;
}

LOGFONTA FontOf(const ListView& list) {
    LOGFONTA font{};
    GetObjectA(list.Font(), sizeof font, &font);
    return font;
}

// The texts of the rows in the sorted column and their places in the last
// pass, by the rows' item data.
struct SortContext {
    std::unordered_map<LPARAM, std::pair<std::string_view, size_t>> rows;
    const GridSortOrder& order;
};

int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM context) noexcept {
    const auto& sort = *reinterpret_cast<const SortContext*>(context);
    const auto& [textA, placeA] = sort.rows.at(a);
    const auto& [textB, placeB] = sort.rows.at(b);
    const int order = sort.order.Compare(textA, textB);
    // Equal cells keep the system's order, as a refill would have them.
    return order != 0 ? order : (placeA < placeB ? -1 : (placeA > placeB ? 1 : 0));
}

std::array<std::string, kColumns> CellsOf(const ProcessEntry& entry) {
    return {std::string(),      ToAnsi(entry.name),         Decimal(entry.processId),
            ToAnsi(entry.path), Decimal(entry.handleCount), Decimal(entry.threadCount)};
}

// Text widths in the list view's font, on one device context: the list view
// itself would take one for every cell.
class TextMeter {
  public:
    explicit TextMeter(const ListView& list) : dc_(list.Window()), font_(dc_.Dc(), list.Font()) {}
    int Width(const std::string& text) const {
        SIZE extent{};
        GetTextExtentPoint32A(dc_.Dc(), text.c_str(), static_cast<int>(text.size()), &extent);
        return extent.cx;
    }
    std::array<int, kColumns> Widths(const std::array<std::string, kColumns>& cells) const {
        std::array<int, kColumns> widths{}; // the icon column has no text
        for (size_t column = 1; column < cells.size(); ++column)
            widths[column] = Width(cells[column]);
        return widths;
    }

  private:
    WindowDc dc_;
    SelectionScope font_;
};

} // namespace

ProcessGrid::ProcessGrid(HWND listView, HICON defaultIcon)
    : list_(listView), defaultIcon_(defaultIcon), icons_(listView, kGridIconsArrived) {
    Subclass(listView);
}

bool ProcessGrid::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == kGridIconsArrived) {
        TakeIcons();
        result = 0;
        return true;
    }
    // A right click has asked for the menu at its notification already; only the
    // menu key and Shift+F10 (no position) ask for it here.
    if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == Window()) {
        if (lParam == -1 && events_.menuAsked && SelectedCount() > 0)
            events_.menuAsked(SelectedRowMenuPoint());
        return 0;
    }
    // No icon can reach the grid any more: the worker goes with the window.
    if (message == WM_DESTROY)
        icons_.Stop();
    return Control::OnMessage(message, wParam, lParam, result);
}

bool ProcessGrid::OnNotification(const NMHDR& header) {
    switch (header.code) {
    case NM_CLICK:
        if (events_.selectionChanged)
            events_.selectionChanged();
        return true;
    case NM_RCLICK:
        if (events_.menuAsked && SelectedCount() > 0) {
            POINT at{};
            GetCursorPos(&at);
            events_.menuAsked(at);
        }
        return true;
    case LVN_ITEMCHANGED: {
        // Selections made with the keyboard count as clicks.
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) &&
            ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) && events_.selectionChanged)
            events_.selectionChanged();
        return true;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE && events_.killAsked)
            events_.killAsked();
        return true;
    case LVN_COLUMNCLICK:
        HeaderClicked(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        return true;
    default:
        return false;
    }
}

bool ProcessGrid::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY)
        return false;
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    if (OnNotification(header)) {
        result = 0;
        return true;
    }
    const bool wide = header.code == LVN_GETDISPINFOW;
    if (!wide && header.code != LVN_GETDISPINFOA)
        return false;
    // The two forms differ only in the text's characters.
    LVITEMA& asked = reinterpret_cast<NMLVDISPINFOA&>(header).item;
    if (asked.iSubItem < 0 || asked.iSubItem >= kColumns)
        return false;
    const auto row = rows_.find(list_.Data(asked.iItem));
    if ((asked.mask & LVIF_TEXT) && asked.pszText && asked.cchTextMax > 0) {
        const std::string& text = row == rows_.end()
                                      ? std::string()
                                      : row->second.cells[static_cast<size_t>(asked.iSubItem)];
        if (wide)
            lstrcpynW(reinterpret_cast<wchar_t*>(asked.pszText), AsWide(FromAnsi(text)),
                      asked.cchTextMax);
        else
            lstrcpynA(asked.pszText, text.c_str(), asked.cchTextMax);
    }
    if ((asked.mask & LVIF_IMAGE) && asked.iSubItem == 0) {
        const std::optional<int> image = row == rows_.end() ? -1 : ImageFor(row->second.entry);
        asked.iImage = image.value_or(-1);
        // Kept once known; a row whose icon is on its way asks again when it is redrawn.
        if (image)
            asked.mask |= LVIF_DI_SETITEM;
    }
    result = 0;
    return true;
}

void ProcessGrid::Setup(int fontWeight, int fontScale, COLORREF textColour) {
    // Transparent, so the background image shows behind the rows.
    list_.SetBackground(CLR_NONE);
    for (int i = 0; i < kColumns; ++i)
        list_.InsertColumn(i, kColumnTitles[i]);
    SizeColumns();
    list_.SetExtendedStyle(LVS_EX_FULLROWSELECT);

    baseFontHeight_ = FontOf(list_).lfHeight;
    SetFontMetrics(fontWeight, fontScale);
    SetTextColour(textColour);

    processImages_.Reset(ImageList_Create(kIconSize, kIconSize, ILC_COLOR32, 100, 10));
    list_.ShareImageList(processImages_.Get());
    defaultImage_ = ImageList_ReplaceIcon(processImages_.Get(), -1, defaultIcon_);
}

int ProcessGrid::ListProcesses() {
    WaitCursor wait;
    const SnapshotResult snapshot = lister_.Take();
    // A failed pass leaves the grid empty.
    const int rows = Show(snapshot.entries);
    if (!snapshot.error.empty())
        AppMessageBox(snapshot.error);
    return rows;
}

int ProcessGrid::Show(const ProcessSnapshot& snapshot) {
    // The rows of this pass: known ones with the columns that changed (0: the
    // icon), new ones apart.
    std::unordered_map<LPARAM, std::vector<int>> changed;
    std::vector<LPARAM> added;
    std::map<Identity, LPARAM> keys;
    bool namesChanged = false;
    const TextMeter meter(list_);
    for (size_t place = 0; place < snapshot.size(); ++place) {
        const ProcessEntry& entry = snapshot[place];
        const Identity identity{entry.processId, entry.creationTime};
        const auto known = keys_.find(identity);
        if (known == keys_.end() || keys.count(identity)) {
            const LPARAM key = nextKey_++;
            auto cells = CellsOf(entry);
            const auto widths = meter.Widths(cells);
            rows_[key] = Row{entry, std::move(cells), widths, place};
            keys.emplace(identity, key);
            added.push_back(key);
            continue;
        }
        Row& row = rows_.at(known->second);
        row.systemOrder = place;
        if (!(row.entry == entry)) {
            const auto cells = CellsOf(entry);
            std::vector<int>& columns = changed[known->second];
            // A path read only now (the process was starting) brings its icon,
            // and a name given only now its place.
            if (entry.path != row.entry.path || entry.icon != row.entry.icon)
                columns.push_back(0);
            namesChanged = namesChanged || entry.name != row.entry.name;
            for (int column = 1; column < kColumns; ++column) {
                if (cells[column] != row.cells[column]) {
                    columns.push_back(column);
                    row.widths[column] = meter.Width(cells[column]);
                }
            }
            row.entry = entry;
            row.cells = cells;
        }
        keys.emplace(identity, known->second);
    }

    std::unordered_set<LPARAM> live;
    for (const auto& [identity, key] : keys)
        live.insert(key);
    // Redrawing is held back only for rows coming or going: a changed cell
    // repaints just itself.
    rowsChanged_ = !added.empty() || live.size() != rows_.size() || namesChanged;
    if (rowsChanged_)
        list_.SetRedraw(false);

    // From the bottom up, so that the rows still to visit keep their places.
    for (int index = list_.Count() - 1; index >= 0; --index) {
        const LPARAM key = list_.Data(index);
        if (!live.count(key)) {
            list_.Delete(index);
            rows_.erase(key);
            continue;
        }
        if (const auto columns = changed.find(key); columns != changed.end()) {
            const Row& row = rows_.at(key);
            for (int column : columns->second) {
                if (column == 0)
                    list_.ResetImage(index);
                else if (row.widths[column] + kCellMargin > list_.ColumnWidth(column))
                    SizeColumn(column);
            }
            // The texts are asked of the grid whenever the row is drawn.
            if (!rowsChanged_)
                list_.RedrawRows(index, index);
        }
    }
    keys_ = std::move(keys);

    if (!added.empty())
        list_.Reserve(list_.Count() + static_cast<int>(added.size()));
    for (const LPARAM key : added)
        InsertRow(key, rows_.at(key));
    if (rowsChanged_)
        SizeColumns();

    if (list_.SelectedCount() > 0)
        list_.ClearSelection();
    if (rowsChanged_)
        list_.SetRedraw(true);
    return list_.Count();
}

void ProcessGrid::InsertRow(LPARAM key, const Row& row) {
    if (list_.InsertCallbackRow(list_.Count(), key) < 0) {
        keys_.erase({row.entry.processId, row.entry.creationTime});
        rows_.erase(key);
    }
}

int ProcessGrid::RefreshList() {
    const bool sortedByName = order_.column == 1 && order_.ascending;
    order_.Reset();
    const int rows = ListProcesses();
    // Rows sorted by name stay so until rows come or go or a name changes.
    if (sortedByName && !rowsChanged_)
        order_.SortBy(1);
    else
        SortByColumn(1);
    return rows;
}

void ProcessGrid::SortByColumn(int column) {
    order_.SortBy(column);
    SortContext context{{}, order_};
    for (const auto& [key, row] : rows_)
        context.rows.emplace(
            key,
            std::pair{std::string_view(row.cells[static_cast<size_t>(column)]), row.systemOrder});
    list_.Sort(CompareRows, reinterpret_cast<LPARAM>(&context));
}

void ProcessGrid::HeaderClicked(int item) {
    if (GridSortOrder::IsSortable(item))
        SortByColumn(item);
}

bool ProcessGrid::KillButtonShouldBeEnabled() const {
    std::vector<std::string> names;
    for (int row = -1; (row = list_.NextSelected(row)) >= 0;) {
        if (const auto shown = rows_.find(list_.Data(row)); shown != rows_.end())
            names.push_back(shown->second.cells[1]);
    }
    return KillAllowed(names);
}

int ProcessGrid::SelectedCount() const {
    return list_.SelectedCount();
}

POINT ProcessGrid::SelectedRowMenuPoint() const {
    const RECT row = list_.LabelRect(list_.NextSelected(-1));
    POINT point{row.left, row.bottom};
    ClientToScreen(list_.Window(), &point);
    return point;
}

ProcessSelection ProcessGrid::Selection() const {
    WaitCursor wait;
    ProcessSelection selection;
    for (int row = -1; (row = list_.NextSelected(row)) >= 0;) {
        const auto shown = rows_.find(list_.Data(row));
        if (shown == rows_.end())
            continue;
        const ProcessEntry& entry = shown->second.entry;
        selection.push_back({entry.name, entry.path, entry.processId, entry.creationTime});
    }
    return selection;
}

void ProcessGrid::SetTextColour(COLORREF colour) {
    list_.SetTextColour(colour);
}

void ProcessGrid::SetFontMetrics(int fontWeight, int fontScale) {
    // Drawn once, when the columns are sized for the new font.
    list_.SetRedraw(false);
    LOGFONTA font = FontOf(list_);
    font.lfWeight = fontWeight;
    font.lfHeight = baseFontHeight_ * fontScale / 10;
    UniqueFont replacement(CreateFontIndirectA(&font));
    list_.SetFont(static_cast<HFONT>(replacement.Get()));
    // The previous font goes only now that the grid no longer uses it.
    gridFont_ = std::move(replacement);
    // Every cell is as wide as the new font makes it, and so is every column.
    const TextMeter meter(list_);
    for (auto& [key, row] : rows_)
        row.widths = meter.Widths(row.cells);
    SizeColumns();
    list_.SetRedraw(true);
}

void ProcessGrid::SizeColumns() {
    // The icon column holds images only: sizing it from its rows would ask
    // every row for its icon, so it is sized from the icon and its title.
    list_.SetColumnWidth(0, kIconSize + kCellMargin);
    WidenToTitle(0);
    // In order: the last one fills what the others leave.
    for (int i = 1; i < kColumns; ++i)
        SizeColumn(i);
}

void ProcessGrid::SizeColumn(int column) {
    // As wide as its widest cell and its title; the last one also fills what
    // the others leave.
    int width = 0;
    for (const auto& [key, row] : rows_)
        width = std::max(width, row.widths[static_cast<size_t>(column)]);
    width += kCellMargin;
    if (column == kColumns - 1) {
        RECT client{};
        GetClientRect(list_.Window(), &client);
        int fill = client.right;
        // While redrawing is off the grid has not yet shown or hidden its vertical
        // scroll bar for the rows it now holds: a column filling the width of
        // before would then run past the edge (and bring a horizontal scroll
        // bar) or stop short of it.
        const bool barShown = (GetWindowLongA(list_.Window(), GWL_STYLE) & WS_VSCROLL) != 0;
        const bool barNeeded = list_.Count() > list_.RowsPerPage();
        if (barNeeded != barShown)
            fill += (barShown ? 1 : -1) * GetSystemMetrics(SM_CXVSCROLL);
        for (int left = 0; left < column; ++left)
            fill -= list_.ColumnWidth(left);
        width = std::max(width, fill);
    }
    list_.SetColumnWidth(column, width);
    WidenToTitle(column);
}

void ProcessGrid::WidenToTitle(int column) {
    const int title = list_.TitleWidth(kColumnTitles[column]);
    if (list_.ColumnWidth(column) < title)
        list_.SetColumnWidth(column, title);
}

std::optional<int> ProcessGrid::ImageFor(const ProcessEntry& entry) {
    switch (entry.icon) {
    case ProcessEntry::Icon::None:
        return -1;
    case ProcessEntry::Icon::Default:
        return defaultImage_;
    case ProcessEntry::Icon::FromFile:
        break;
    }
    if (const auto known = imagesByPath_.find(entry.path); known != imagesByPath_.end())
        return known->second;
    if (iconsAsked_.insert(entry.path).second)
        icons_.Request(entry.path);
    return std::nullopt;
}

void ProcessGrid::TakeIcons() {
    std::set<std::u16string> arrived;
    for (ShellIconFetcher::Answer& answer : icons_.TakeAnswers()) {
        // The image list keeps its own copy of the icon, which goes with the answer.
        const int image = answer.icon
                              ? ImageList_ReplaceIcon(processImages_.Get(), -1, answer.icon.Get())
                              : defaultImage_;
        imagesByPath_.emplace(answer.path, image < 0 ? defaultImage_ : image);
        iconsAsked_.erase(answer.path);
        arrived.insert(std::move(answer.path));
    }
    // Only rows on view have been asked and not answered.
    const int last = std::min(list_.Count(), list_.TopRow() + list_.RowsPerPage() + 1);
    for (int index = list_.TopRow(); index < last; ++index) {
        const auto row = rows_.find(list_.Data(index));
        if (row != rows_.end() && arrived.count(row->second.entry.path))
            list_.RedrawRows(index, index);
    }
}
