#include "app/ProcessGrid.h"

#include "platform/AppMessageBox.h"
#include "platform/WaitCursor.h"
#include "process/ProcessSnapshot.h"

#include <shellapi.h>

#include <cstdio>

namespace {

constexpr int kColumns = 6;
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

struct SortContext {
    const std::vector<std::string>& texts; // by row tag
    const GridSortOrder& order;
};

int CALLBACK CompareTaggedRows(LPARAM a, LPARAM b, LPARAM context) noexcept {
    const auto& sort = *reinterpret_cast<const SortContext*>(context);
    return sort.order.Compare(sort.texts[static_cast<size_t>(a)],
                              sort.texts[static_cast<size_t>(b)]);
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
    SendMessageA(grid_, LVM_DELETEALLITEMS, 0, 0);
    WaitCursor wait;
    const SnapshotResult snapshot = TakeProcessSnapshot();
    if (!snapshot.error.empty()) {
        AppMessageBox(snapshot.error);
        return 0;
    }

    SendMessageA(grid_, WM_SETREDRAW, FALSE, 0);
    ImageList_RemoveAll(processImages_.Get());
    int rows = 0;
    for (const ProcessEntry& entry : snapshot.entries) {
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = rows;
        item.iImage = AppendIcon(entry);
        const int row = static_cast<int>(
            SendMessageA(grid_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (row < 0)
            continue;
        const std::string cells[kColumns] = {{},
                                             entry.name,
                                             Decimal(entry.processId),
                                             entry.path,
                                             Decimal(entry.handleCount),
                                             Decimal(entry.threadCount)};
        for (int column = 1; column < kColumns; ++column) {
            LVITEMA text{};
            text.mask = LVIF_TEXT;
            text.iItem = row;
            text.iSubItem = column;
            text.pszText = const_cast<char*>(cells[column].c_str());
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
    const int rows = static_cast<int>(SendMessageA(grid_, LVM_GETITEMCOUNT, 0, 0));
    // The grid moves its rows while it sorts, so the cells are read before, by tag.
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        LVITEMA tag{};
        tag.mask = LVIF_PARAM;
        tag.iItem = row;
        tag.lParam = row;
        SendMessageA(grid_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&tag));
        texts.push_back(CellText(row, column));
    }
    order_.SortBy(column);
    SortContext context{texts, order_};
    SendMessageA(grid_, LVM_SORTITEMS, reinterpret_cast<WPARAM>(&context),
                 reinterpret_cast<LPARAM>(CompareTaggedRows));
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
        if (!AddSelectedRow(batch, CellText(row, 1), CellText(row, 2), CellText(row, 3)))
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
    // Column by column: the last one fills what the others leave.
    for (int i = 0; i < kColumns; ++i) {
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

int ProcessGrid::AppendIcon(const ProcessEntry& entry) {
    HIMAGELIST images = processImages_.Get();
    switch (entry.icon) {
    case ProcessEntry::Icon::None:
        return -1;
    case ProcessEntry::Icon::FromFile: {
        SHFILEINFOA info{};
        // The handle means nothing when the call fails: it may hold garbage then.
        if (SHGetFileInfoA(entry.path.c_str(), 0, &info, sizeof info, SHGFI_ICON) && info.hIcon) {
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
