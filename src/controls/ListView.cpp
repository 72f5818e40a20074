#include "controls/ListView.h"

#include "platform/Gdi.h"

int ListView::InsertCallbackRow(int index, LPARAM data) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.pszText = LPSTR_TEXTCALLBACKA;
    item.iItem = index;
    item.iImage = I_IMAGECALLBACK;
    item.lParam = data;
    return static_cast<int>(
        SendMessageA(window_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

LPARAM ListView::Data(int row) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(window_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.lParam;
}

void ListView::ResetImage(int row) {
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = I_IMAGECALLBACK;
    SendMessageA(window_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

RECT ListView::LabelRect(int row) const {
    RECT rect{LVIR_LABEL, 0, 0, 0};
    SendMessageA(window_, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void ListView::InsertColumn(int column, const char* title) {
    LVCOLUMNA item{};
    item.mask = LVCF_FMT | LVCF_TEXT;
    item.fmt = LVCFMT_LEFT;
    item.pszText = const_cast<char*>(title);
    SendMessageA(window_, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&item));
}

int ListView::TitleWidth(const char* title) const {
    // The header writes its titles between two margins, in its own font.
    HWND header = ListView_GetHeader(window_);
    if (!header)
        return 0;
    const int margins = 2 * static_cast<int>(SendMessageA(header, HDM_GETBITMAPMARGIN, 0, 0));
    WindowDc dc(header);
    SelectionScope font(dc.Dc(), reinterpret_cast<HGDIOBJ>(SendMessageA(header, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc.Dc(), title, lstrlenA(title), &extent);
    return extent.cx + margins;
}

void ListView::ShareImageList(HIMAGELIST images) {
    // Shared: the list view must not destroy it (twice) when it goes.
    SetWindowLongPtrA(window_, GWL_STYLE,
                      GetWindowLongPtrA(window_, GWL_STYLE) | LVS_SHAREIMAGELISTS);
    ListView_SetImageList(window_, images, LVSIL_NORMAL);
    ListView_SetImageList(window_, images, LVSIL_SMALL);
}

void ListView::SetBackground(COLORREF colour) {
    ListView_SetBkColor(window_, colour);
    ListView_SetTextBkColor(window_, colour);
}
