#include "scan/ScanKillDialog.h"

#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "platform/AppMessageBox.h"
#include "res/ResourceIds.h"
#include "scan/ScanListFile.h"

#include <optional>

namespace {

constexpr int kOuterFrame = 1137;
constexpr int kInnerFrame = 1138;
// The item data of an offered name the ANSI code page cannot hold; the others keep 0,
// the names put back from the list among them.
constexpr LPARAM kBeyondCodePage = 1;

// Moves the selected item of one list box into the other, where the sorting box puts it;
// the item's new index, or nothing after the error was shown.
std::optional<int> MoveSelected(ListBox from, ListBox to, int item) {
    const auto added = to.Add(from.Text(item).c_str());
    if (!added) {
        AppMessageBox(kMoveErrorMessage);
        return std::nullopt;
    }
    from.Delete(item);
    from.Select(-1);
    to.Select(*added);
    return added;
}

} // namespace

ScanKillDialog::ScanKillDialog(HWND parent, ScanOffer offer, const ScanList& list,
                               std::string filePath, const BannerValues& banner)
    : BanneredDialog(kTemplate, parent, banner), offer_(std::move(offer)), list_(list),
      filePath_(std::move(filePath)) {
}

BOOL ScanKillDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    AttachBanner();
    ApplyDialogBackground();
    HideGripper();
    SetDlgItemTextA(Handle(), kFilePath, filePath_.c_str());
    CheckDlgButton(Handle(), kAutoStart, list_.autoStart == 1 ? BST_CHECKED : BST_UNCHECKED);

    const std::array<std::pair<int, int>, 5> faces = {{{kSave, IDI_SAVE},
                                                       {kStart, IDI_START},
                                                       {kStop, IDI_STOP},
                                                       {IDOK, IDI_OK},
                                                       {IDCANCEL, IDI_CANCEL}}};
    for (size_t i = 0; i < faces.size(); ++i)
        StyleButton(buttons_[i], faces[i].first, faces[i].second);
    EnableWindow(Item(kAdd), FALSE);
    EnableWindow(Item(kRemove), FALSE);

    for (int label : {1139, 1143, 1146, 1092, 1095, kAutoStart})
        AddTransparentLabel(label);
    frames_[0].SubclassItem(Handle(), kOuterFrame);
    frames_[1].SubclassItem(Handle(), kInnerFrame);
    for (GroupFrame& frame : frames_)
        frame.SetBold(true);

    // More room goes to the lists, the right one taking the width.
    const struct {
        int id;
        AnchorMode horizontal, vertical;
        bool paintsItself;
    } anchors[] = {{kOuterFrame, AnchorMode::Stretch, AnchorMode::Stretch, false},
                   {kFilePath, AnchorMode::Stretch, AnchorMode::Stay, false},
                   {kInnerFrame, AnchorMode::Stretch, AnchorMode::Stretch, false},
                   {kOffered, AnchorMode::Stay, AnchorMode::Stretch, false},
                   {kScanNames, AnchorMode::Stretch, AnchorMode::Stretch, false},
                   {1092, AnchorMode::Stay, AnchorMode::Move, false},
                   {kFrequency, AnchorMode::Stay, AnchorMode::Move, false},
                   {1095, AnchorMode::Stay, AnchorMode::Move, false},
                   {kSave, AnchorMode::Stay, AnchorMode::Move, true},
                   {kAutoStart, AnchorMode::Stay, AnchorMode::Move, false},
                   {kStart, AnchorMode::Stay, AnchorMode::Move, true},
                   {kStop, AnchorMode::Stay, AnchorMode::Move, true},
                   {IDOK, AnchorMode::Move, AnchorMode::Move, true},
                   {IDCANCEL, AnchorMode::Move, AnchorMode::Move, true}};
    for (const auto& anchor : anchors)
        AddAnchor(anchor.id, anchor.horizontal, anchor.vertical, anchor.paintsItself);

    ListBox offered(Item(kOffered));
    for (const OfferedName& name : offer_.names) {
        const auto item = offered.Add(name.text.c_str());
        if (item && !name.fitsCodePage)
            offered.SetData(*item, kBeyondCodePage);
    }
    for (int i = 0; i < list_.count; ++i)
        ListBox(Item(kScanNames)).Add(list_.names[i].c_str());

    EnableWindow(Item(kStart), list_.active == 0);
    EnableWindow(Item(kStop), list_.active == 1);

    for (int32_t seconds : kScanFrequencies)
        ComboBox(Item(kFrequency)).Add(std::to_string(seconds).c_str());
    ComboBox(Item(kFrequency)).Select(FrequencyItem(list_.frequency));
    if (offer_.preselected) {
        offered.Select(0);
        OfferedSelectionChanged();
    }
    // The keys start on the offered names, not in the read-only path.
    SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kOffered)), TRUE);
    if (offer_.namesLeftOut) {
        // Told over the dialog, whose offered names it speaks of.
        ShowWindow(Handle(), SW_SHOWNORMAL);
        UpdateWindow(Handle());
        AppMessageBox(kNamesLeftOutMessage);
    }
    return FALSE;
}

bool ScanKillDialog::OnCommand(int id, int code, HWND control) {
    switch (id) {
    case kOffered:
        if (code == LBN_SELCHANGE)
            OfferedSelectionChanged();
        return true;
    case kScanNames:
        if (code == LBN_SELCHANGE && ListBox(Item(kScanNames)).Selected())
            EnableWindow(Item(kRemove), TRUE);
        return true;
    case kAdd:
        Add();
        return true;
    case kRemove:
        Remove();
        return true;
    case kSave:
        Collect();
        if (const std::optional<AppMessage> failure = SaveScanList(filePath_, list_))
            AppMessageBox(*failure);
        return true;
    case kStart:
        EndWithScanning(1);
        return true;
    case kStop:
        EndWithScanning(0);
        return true;
    default:
        return BanneredDialog::OnCommand(id, code, control);
    }
}

void ScanKillDialog::OnOK() {
    Collect();
    End(IDOK);
}

void ScanKillDialog::EndWithScanning(int32_t active) {
    Collect();
    list_.active = active;
    End(IDOK);
}

void ScanKillDialog::OfferedSelectionChanged() {
    const ListBox offered(Item(kOffered));
    const auto item = offered.Selected();
    if (!item)
        return;
    EnableWindow(Item(kAdd), MayOffer(offered.Text(*item), ListBox(Item(kScanNames)).Texts()));
}

void ScanKillDialog::Add() {
    const ListBox offered(Item(kOffered));
    const auto item = offered.Selected();
    if (!item)
        return;
    const int onList = ListBox(Item(kScanNames)).Count();
    const bool fits = offered.Data(*item) != kBeyondCodePage;
    const AddRefusal refusal = CheckAdd({offered.Text(*item), fits}, onList);
    if (refusal != AddRefusal::None) {
        AppMessageBox(RefusalMessage(refusal));
        return;
    }
    if (MoveSelected(offered, ListBox(Item(kScanNames)), *item))
        SwapEnabled(kRemove, kAdd, kScanNames);
}

void ScanKillDialog::Remove() {
    const auto item = ListBox(Item(kScanNames)).Selected();
    if (!item)
        return;
    if (MoveSelected(ListBox(Item(kScanNames)), ListBox(Item(kOffered)), *item))
        SwapEnabled(kAdd, kRemove, kOffered);
}

void ScanKillDialog::SwapEnabled(int on, int off, int focusTarget) {
    EnableWindow(Item(on), TRUE);
    if (GetFocus() == Item(off))
        SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(focusTarget)), TRUE);
    EnableWindow(Item(off), FALSE);
}

void ScanKillDialog::Collect() {
    const auto frequencyItem = ComboBox(Item(kFrequency)).Selected();
    if (frequencyItem && *frequencyItem < static_cast<int>(kScanFrequencies.size()))
        list_.frequency = kScanFrequencies[static_cast<size_t>(*frequencyItem)];
    list_.autoStart = IsDlgButtonChecked(Handle(), kAutoStart) == BST_CHECKED ? 1 : 0;
    list_.SetNames(ListBox(Item(kScanNames)).Texts());
}
