#include "app/ProcessGrid.h"

#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/WaitCursor.h"
#include "process/ProcessSnapshot.h"

#include <shellapi.h>

#include <cstdio>

namespace {

constexpr int kColumns = ProcessGrid::kColumns;
constexpr const char* kColumnTitles[kColumns] = {"Icon", "Process Name", "Process Id",
                                                 "Path", "Handle Count", "Thread Count"};
constexpr int kCellChars = 1024;
constexpr int kIconSize = 32;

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

// The texts of the rows in the sorted column, by the rows' item data.
struct SortContext {
    std::unordered_map<LPARAM, std::string_view> texts;
    const GridSortOrder& order;
};

int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM context) noexcept {
    const auto& sort = *reinterpret_cast<const SortContext*>(context);
    return sort.order.Compare(sort.texts.at(a), sort.texts.at(b));
}

} // namespace

ProcessGrid::ProcessGrid(HWND listView, HICON defaultIcon)
    : grid_(listView), defaultIcon_(defaultIcon) {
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
}

int ProcessGrid::ListProcesses() {
    WaitCursor wait;
    const SnapshotResult snapshot = TakeProcessSnapshot();
    // A failed pass leaves the grid empty.
    const int rows = Show(snapshot.entries);
    if (!snapshot.error.empty())
        AppMessageBox(snapshot.error);
    return rows;
}

int ProcessGrid::Show(const ProcessSnapshot& snapshot) {
    SendMessageA(grid_, WM_SETREDRAW, FALSE, 0);
    SendMessageA(grid_, LVM_DELETEALLITEMS, 0, 0);
    rows_.clear();
    ImageList_RemoveAll(processImages_.Get());
    int rows = 0;
    for (const ProcessEntry& entry : snapshot) {
        const LPARAM key = nextKey_++;
        Row& shown = rows_[key];
        shown.entry = entry;
        shown.cells = {std::string(),      ToAnsi(entry.name),         Decimal(entry.processId),
                       ToAnsi(entry.path), Decimal(entry.handleCount), Decimal(entry.threadCount)};
        LVITEMA item{};
        item.mask = LVIF_IMAGE | LVIF_PARAM;
        item.iItem = rows;
        item.iImage = AppendIcon(entry);
        item.lParam = key;
        const int row = static_cast<int>(
            SendMessageA(grid_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0) {
            rows_.erase(key);
            continue;
        }
        for (int column = 1; column < kColumns; ++column) {
            LVITEMA text{};
            text.mask = LVIF_TEXT;
            text.iItem = row;
            text.iSubItem = column;
            text.pszText = const_cast<char*>(shown.cells[column].c_str());
            SendMessageA(grid_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&text));
        }
        ++rows;
    }
    SendMessageA(grid_, WM_SETREDRAW, TRUE, 0);
    return rows;
}

int ProcessGrid::RefreshList() {
    order_.Reset();
    const int rows = ListProcesses();
    SizeColumns();
    SortByColumn(1);
    return rows;
}

void ProcessGrid::SortByColumn(int column) {
    order_.SortBy(column);
    SortContext context{{}, order_};
    for (const auto& [key, row] : rows_)
        context.texts.emplace(key, row.cells[static_cast<size_t>(column)]);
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
}

void ProcessGrid::SizeColumns() {
    for (int i = 0; i < kColumns; ++i)
        SendMessageA(grid_, LVM_SETCOLUMNWIDTH, i, LVSCW_AUTOSIZE_USEHEADER);
}

int ProcessGrid::AppendIcon(const ProcessEntry& entry) {
    HIMAGELIST images = processImages_.Get();
    switch (entry.icon) {
    case ProcessEntry::Icon::None:
        return -1;
    case ProcessEntry::Icon::FromFile: {
        SHFILEINFOW info{};
        // The handle means nothing when the call fails: it may hold garbage then.
        if (SHGetFileInfoW(AsWide(entry.path), 0, &info, sizeof info, SHGFI_ICON) && info.hIcon) {
            UniqueIcon icon(info.hIcon);
            return ImageList_ReplaceIcon(images, -1, icon.Get());
        }
        break;
    }
    case ProcessEntry::Icon::Default:
        break;
    }
    return ImageList_ReplaceIcon(images, -1, defaultIcon_);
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
