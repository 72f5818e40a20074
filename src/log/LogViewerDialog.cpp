#include "log/LogViewerDialog.h"

#include "log/LogLines.h"
#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "platform/WholeFile.h"
#include "res/ResourceIds.h"

namespace {
constexpr int kFrame = 1048;
} // namespace

std::string LogViewerContent(const EventLog& log) {
    if (!log.Exists())
        return "Log file Not Found !!!!";
    UniqueFile file(CreateFileA(log.LogPath().c_str(), GENERIC_READ, kShareAll, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.Get(), &size))
        return "Error Opening Log file !!!!";
    // A long log is shown by its end, which is read alone.
    const auto length = static_cast<uint64_t>(size.QuadPart);
    LARGE_INTEGER start{};
    start.QuadPart = static_cast<LONGLONG>(LogViewStart(length));
    std::string tail(static_cast<size_t>(length - LogViewStart(length)), '\0');
    DWORD read = 0;
    if (!SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) ||
        !ReadFile(file.Get(), tail.data(), static_cast<DWORD>(tail.size()), &read, nullptr))
        return "Error Opening Log file !!!!";
    tail.resize(read);
    return LogViewText(tail, length);
}

BOOL LogViewerDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    HideGripper();
    StyleButton(buttons_[0], IDOK, IDI_OK);
    StyleButton(buttons_[1], IDCANCEL);
    AttachBanner();
    ApplyDialogBackground();
    frame_.SubclassItem(Handle(), kFrame);
    frame_.SetBold(true);
    ShowWindow(Handle(), SW_SHOW);
    AddAnchor(kFrame, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(kLogText, AnchorMode::Stretch, AnchorMode::Stretch);
    AddAnchor(IDOK, AnchorMode::Stay, AnchorMode::Move, true);
    AddAnchor(IDCANCEL, AnchorMode::Stay, AnchorMode::Move, true);
    SetWindowTextA(Item(kLogText), LogViewerContent(log_).c_str());
    // The newest lines matter: the caret goes after them, with nothing selected
    // (the dialog manager would select the whole text of a control it focuses).
    HWND text = Item(kLogText);
    const int end = GetWindowTextLengthA(text);
    SetFocus(text);
    SendMessageA(text, EM_SETSEL, end, end);
    SendMessageA(text, EM_SCROLLCARET, 0, 0);
    return FALSE;
}

void LogViewerDialog::OnCancel() {
    if (AppMessageBox("Please Comfirm that You want to Delete the Log File ",
                      MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    log_.Reset();
    SetWindowTextA(Item(kLogText), "");
}
