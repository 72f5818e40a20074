#include "app/ProcessGrid.h"

#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/WaitCursor.h"
#include "process/ProcessSnapshot.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace {

constexpr int kColumns = ProcessGrid::kColumns;
constexpr const char* kColumnTitles[kColumns] = {"Icon", "Process Name", "Process Id",
                                                 "Path", "Handle Count", "Thread Count"};
constexpr int kCellChars = 1024;
constexpr int kIconSize = 32;
constexpr int kCellMargin = 12; // the list view's padding around a cell's content

std::string Decimal(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return text;
}

LOGFONTA CurrentFont(HWND window) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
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

void SetCell(HWND grid, int row, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(grid, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

} // namespace

ProcessGrid::ProcessGrid(HWND listView, HICON defaultIcon)
    : grid_(listView), defaultIcon_(defaultIcon) {
    Subclass(listView);
}

bool ProcessGrid::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY)
        return false;
    auto& header = *reinterpret_cast<NMHDR*>(lParam);
    if (header.code != LVN_GETDISPINFOA && header.code != LVN_GETDISPINFOW)
        return false;
    // The two forms differ only in the text, which the grid holds itself.
    LVITEMA& asked = reinterpret_cast<NMLVDISPINFOA&>(header).item;
    if (!(asked.mask & LVIF_IMAGE) || asked.iSubItem != 0)
        return false;
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = asked.iItem;
    SendMessageA(grid_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    const auto row = rows_.find(item.lParam);
    asked.iImage = row == rows_.end() ? -1 : ImageFor(row->second.entry);
    asked.mask |= LVIF_DI_SETITEM; // asked once per row
    result = 0;
    return true;
}

void ProcessGrid::Setup(int fontWeight, int fontScale, COLORREF textColour) {
    // Transparent, so the background image shows behind the rows.
    SendMessageA(grid_, LVM_SETBKCOLOR, 0, CLR_NONE);
    SendMessageA(grid_, LVM_SETTEXTBKCOLOR, 0, CLR_NONE);

    for (int i = 0; i < kColumns; ++i) {
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_TEXT;
        column.fmt = LVCFMT_LEFT;
        column.pszText = const_cast<char*>(kColumnTitles[i]);
        SendMessageA(grid_, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    SizeColumns();
    SendMessageA(grid_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);

    baseFontHeight_ = CurrentFont(grid_).lfHeight;
    SetFontMetrics(fontWeight, fontScale);
    SetTextColour(textColour);

    processImages_.Reset(ImageList_Create(kIconSize, kIconSize, ILC_COLOR32, 100, 10));
    // One list serves as both the normal and the small list, and it is ours:
    // the grid must not destroy it (twice) when it goes.
    SetWindowLongPtrA(grid_, GWL_STYLE, GetWindowLongPtrA(grid_, GWL_STYLE) | LVS_SHAREIMAGELISTS);
    SendMessageA(grid_, LVM_SETIMAGELIST, LVSIL_NORMAL,
                 reinterpret_cast<LPARAM>(processImages_.Get()));
    SendMessageA(grid_, LVM_SETIMAGELIST, LVSIL_SMALL,
                 reinterpret_cast<LPARAM>(processImages_.Get()));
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
    for (size_t place = 0; place < snapshot.size(); ++place) {
        const ProcessEntry& entry = snapshot[place];
        const Identity identity{entry.processId, entry.creationTime};
        const auto known = keys_.find(identity);
        if (known == keys_.end() || keys.count(identity)) {
            const LPARAM key = nextKey_++;
            rows_[key] = Row{entry, CellsOf(entry), place};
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
                if (cells[column] != row.cells[column])
                    columns.push_back(column);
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
        SendMessageA(grid_, WM_SETREDRAW, FALSE, 0);

    // From the bottom up, so that the rows still to visit keep their places.
    for (int index = static_cast<int>(SendMessageA(grid_, LVM_GETITEMCOUNT, 0, 0)) - 1; index >= 0;
         --index) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = index;
        SendMessageA(grid_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        if (!live.count(item.lParam)) {
            SendMessageA(grid_, LVM_DELETEITEM, index, 0);
            rows_.erase(item.lParam);
            continue;
        }
        if (const auto columns = changed.find(item.lParam); columns != changed.end()) {
            const Row& row = rows_.at(item.lParam);
            for (int column : columns->second) {
                if (column == 0) {
                    LVITEMA image{};
                    image.mask = LVIF_IMAGE;
                    image.iItem = index;
                    image.iImage = I_IMAGECALLBACK;
                    SendMessageA(grid_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&image));
                    continue;
                }
                SetCell(grid_, index, column, row.cells[column]);
                SizeColumnIfOutgrown(column, row.cells[column]);
            }
        }
    }
    keys_ = std::move(keys);

    for (const LPARAM key : added)
        InsertRow(key, rows_.at(key));
    if (rowsChanged_)
        SizeColumns();

    if (SendMessageA(grid_, LVM_GETSELECTEDCOUNT, 0, 0) > 0) {
        LVITEMA none{};
        none.stateMask = LVIS_SELECTED;
        SendMessageA(grid_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(&none));
    }
    if (rowsChanged_)
        SendMessageA(grid_, WM_SETREDRAW, TRUE, 0);
    return static_cast<int>(SendMessageA(grid_, LVM_GETITEMCOUNT, 0, 0));
}

void ProcessGrid::InsertRow(LPARAM key, const Row& row) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE | LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageA(grid_, LVM_GETITEMCOUNT, 0, 0));
    item.iImage = I_IMAGECALLBACK;
    item.lParam = key;
    const int index =
        static_cast<int>(SendMessageA(grid_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (index < 0) {
        keys_.erase({row.entry.processId, row.entry.creationTime});
        rows_.erase(key);
        return;
    }
    for (int column = 1; column < kColumns; ++column)
        SetCell(grid_, index, column, row.cells[column]);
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
    SendMessageA(grid_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&context),
                 reinterpret_cast<LPARAM>(CompareRows));
}

void ProcessGrid::HeaderClicked(int item) {
    if (GridSortOrder::IsSortable(item))
        SortByColumn(item);
}

bool ProcessGrid::KillButtonShouldBeEnabled() const {
    std::vector<std::string> names;
    for (int row = -1; (row = NextSelected(row)) >= 0;)
        names.push_back(CellText(row, 1));
    return KillAllowed(names);
}

int ProcessGrid::SelectedCount() const {
    return static_cast<int>(SendMessageA(grid_, LVM_GETSELECTEDCOUNT, 0, 0));
}

POINT ProcessGrid::SelectedRowMenuPoint() const {
    RECT row{LVIR_LABEL, 0, 0, 0};
    SendMessageA(grid_, LVM_GETITEMRECT, static_cast<WPARAM>(NextSelected(-1)),
                 reinterpret_cast<LPARAM>(&row));
    POINT point{row.left, row.bottom};
    ClientToScreen(grid_, &point);
    return point;
}

int ProcessGrid::CollectSelection(KillBatch& batch) const {
    WaitCursor wait;
    batch.Clear();
    for (int row = -1; (row = NextSelected(row)) >= 0;) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        SendMessageA(grid_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        const auto shown = rows_.find(item.lParam);
        if (shown == rows_.end())
            continue;
        const ProcessEntry& entry = shown->second.entry;
        if (!batch.AddTarget(entry.name, entry.path, static_cast<int32_t>(entry.processId),
                             entry.creationTime))
            break;
    }
    return batch.Count();
}

void ProcessGrid::SetTextColour(COLORREF colour) {
    SendMessageA(grid_, LVM_SETTEXTCOLOR, 0, colour);
}

void ProcessGrid::SetFontMetrics(int fontWeight, int fontScale) {
    LOGFONTA font = CurrentFont(grid_);
    font.lfWeight = fontWeight;
    font.lfHeight = baseFontHeight_ * fontScale / 10;
    UniqueGdiObject replacement(CreateFontIndirectA(&font));
    SendMessageA(grid_, WM_SETFONT, reinterpret_cast<WPARAM>(replacement.Get()), TRUE);
    // The previous font goes only now that the grid no longer uses it.
    gridFont_ = std::move(replacement);
    for (int i = 0; i < kColumns; ++i)
        WidenToTitle(i);
}

void ProcessGrid::SizeColumns() {
    // The icon column holds images only: sizing it from its rows would ask
    // every row for its icon, so it is sized from the icon and its title.
    SendMessageA(grid_, LVM_SETCOLUMNWIDTH, 0, kIconSize + kCellMargin);
    WidenToTitle(0);
    // Column by column: the last one fills what the others leave.
    for (int i = 1; i < kColumns; ++i) {
        SendMessageA(grid_, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE_USEHEADER);
        WidenToTitle(i);
    }
}

void ProcessGrid::WidenToTitle(int column) {
    // The header writes its titles between two margins, in its own font.
    HWND header = reinterpret_cast<HWND>(SendMessageA(grid_, LVM_GETHEADER, 0, 0));
    if (!header)
        return;
    const int margins = 2 * static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    WindowDc dc(header);
    SelectionScope font(dc.Dc(), reinterpret_cast<HGDIOBJ>(SendMessageA(header, WM_GETFONT, 0, 0)));
    const char* title = kColumnTitles[column];
    SIZE extent{};
    GetTextExtentPoint32A(dc.Dc(), title, lstrlenA(title), &extent);
    if (SendMessageA(grid_, LVM_GETCOLUMNWIDTH, column, 0) < extent.cx + margins)
        SendMessageA(grid_, LVM_SETCOLUMNWIDTH, column, extent.cx + margins);
}

void ProcessGrid::SizeColumnIfOutgrown(int column, const std::string& text) {
    const auto width = static_cast<int>(
        SendMessageA(grid_, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str())));
    if (width + kCellMargin >
        static_cast<int>(SendMessageA(grid_, LVM_GETCOLUMNWIDTH, column, 0))) {
        SendMessageA(grid_, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
        WidenToTitle(column);
    }
}

int ProcessGrid::ImageFor(const ProcessEntry& entry) {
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
    int image = defaultImage_;
    SHFILEINFOW info{};
    // The handle means nothing when the call fails: it may hold garbage then.
    if (SHGetFileInfoW(AsWide(entry.path), 0, &info, sizeof info, SHGFI_ICON) && info.hIcon) {
        UniqueIcon icon(info.hIcon);
        image = ImageList_ReplaceIcon(processImages_.Get(), -1, icon.Get());
    }
    imagesByPath_.emplace(entry.path, image);
    return image;
}

int ProcessGrid::NextSelected(int row) const {
    return static_cast<int>(SendMessageA(grid_, LVM_GETNEXTITEM, row, LVNI_SELECTED));
}

std::string ProcessGrid::CellText(int row, int column) const {
    char text[kCellChars] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kCellChars;
    SendMessageA(grid_, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}
