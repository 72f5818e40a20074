#include "app/MainDialog.h"

#include "about/AboutDialog.h"
#include "app/LookupAddresses.h"
#include "app/ProcessMenu.h"
#include "app/Settings.h"
#include "app/WindowDataStore.h"
#include "appearance/GridBackground.h"
#include "appearance/OptionsDialog.h"
#include "appearance/TextureTable.h"
#include "controls/OpenHyperlink.h"
#include "log/LogViewerDialog.h"
#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
#include "platform/BoldFont.h"
#include "platform/Registry.h"
#include "platform/WaitCursor.h"
#include "platform/WindowRect.h"
#include "process/DialogQuestions.h"
#include "properties/PropertiesDialog.h"
#include "res/ResourceIds.h"
#include "scan/ScanKillDialog.h"
#include "scan/ScanListFile.h"
#include "scan/ScanListRules.h"
#include "update/UpdateDialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

// Controls of the template.
constexpr int kProcessCount = 1019;
constexpr int kScanActive = 1147;
constexpr int kScanProgress = 1148;
constexpr int kLogoArea = 1082;
constexpr int kGrid = 1018;
constexpr int kKill = 1000;
constexpr int kScanSettings = 1006;
constexpr int kRefresh = 1004;
constexpr int kViewLog = 1021;
constexpr int kOptions = 1098;
constexpr int kAbout = 1002;

constexpr char kProductPage[] = "http://www.velmor.example/quellwarden.php";

struct PlacedControl {
    int id;
    AnchorMode horizontal;
    AnchorMode vertical;
    bool button; // wears the shade of the program's buttons
    int icon;    // centred above the button's caption; 0: none
};
// The controls that follow the window's edges, the buttons in the order they are styled.
// The labels and the scan indicator stay where the template puts them.
constexpr std::array<PlacedControl, 9> kPlacedControls = {{
    {kGrid, AnchorMode::Stretch, AnchorMode::Stretch, false, 0},
    {kKill, AnchorMode::Stay, AnchorMode::Move, true, IDI_KILL},
    {kScanSettings, AnchorMode::Stay, AnchorMode::Move, true, 0},
    {kRefresh, AnchorMode::Stay, AnchorMode::Move, true, IDI_REFRESH},
    {kOptions, AnchorMode::Stay, AnchorMode::Move, true, IDI_OPTIONS},
    {kViewLog, AnchorMode::Stay, AnchorMode::Move, true, IDI_VIEW_LOG},
    {kAbout, AnchorMode::Stay, AnchorMode::Move, true, IDI_ABOUT},
    {IDOK, AnchorMode::Stay, AnchorMode::Move, true, IDI_EXIT},
    {kLogoArea, AnchorMode::Move, AnchorMode::Stay, false, 0},
}};
constexpr auto kButtonCount = std::count_if(kPlacedControls.begin(), kPlacedControls.end(),
                                            [](const PlacedControl& c) { return c.button; });

} // namespace

MainDialog::MainDialog(EventLog& log, UpdateCheck& update)
    : BanneredDialog(kTemplate, nullptr, BannerValues{}), log_(log), update_(update),
      windowIcon_(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_APPLICATION_ICON))) {
}

BOOL MainDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    appearance_ = ReadAppearance();
    backdrop_.UseTexture(static_cast<int>(appearance_.gridTextureNdx));

    // The banner wears the look just read, with the buttons of a main window.
    bannerValues_ = appearance_.Banner();
    AttachBanner(CaptionButtons::All);
    if (const LONG status = CreateBranch(HKEY_CURRENT_USER, ParametersKey))
        AppMessageBox(BranchFailureText(ParametersKey, status), MB_OK | MB_ICONEXCLAMATION);

    for (int label : {kProcessCount, kLogoArea, kScanActive})
        AddTransparentLabel(label);
    SetResizable(true, true);
    HideGripper();
    PlaceControls();

    SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(windowIcon_));
    SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(windowIcon_));

    if (const auto failure =
            RebuildGridBackground(Item(kGrid), static_cast<int>(appearance_.gridTextureNdx))
                .message)
        AppMessageBox(*failure);
    grid_.emplace(Item(kGrid), killer_.DefaultProcessIcon());
    grid_->Setup(FontWeightOfIndex(appearance_.fontWeightIndex),
                 FontScaleOfIndex(appearance_.fontSizeIndex), appearance_.gridTextColour);
    EnableKillButton(false);

    RestoreWindowData(Handle());
    scanListPath_ = ScanListPath();
    if (const std::optional<AppMessage> problem = LoadScanList(scanListPath_, scanList_))
        AppMessageBox(*problem);

    indicator_.Attach(Item(kScanActive), Item(kScanProgress));
    boldFont_ = SetBoldFont(Item(kScanActive));
    SendMessageA(Item(kProcessCount), WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.Get()), TRUE);
    StartTimer();
    if (update_.Result() == UpdateResult::Newer)
        OfferUpdate();
    return TRUE;
}

void MainDialog::PlaceControls() {
    static_assert(kButtonCount == std::tuple_size_v<decltype(buttons_)>);
    for (const PlacedControl& control : kPlacedControls)
        AddAnchor(control.id, control.horizontal, control.vertical, true);
    auto button = buttons_.begin();
    for (const PlacedControl& control : kPlacedControls) {
        if (!control.button)
            continue;
        StyleButton(*button, control.id, control.icon);
        if (control.icon)
            button->SetAlignment(1);
        ++button;
    }
}

void MainDialog::StartTimer() {
    if (SetTimer(Handle(), ScanEngine::kTimerId, ScanEngine::kTimerPeriodMs, nullptr) !=
        ScanEngine::kTimerId) {
        AppMessageBox(
            "Unable to Start Quellwarden Timer !!! Scan and Kill feature is NOT available ...");
        EnableWindow(Item(kScanSettings), FALSE);
    }
}

void MainDialog::OnOK() {
    SaveWindowData(Handle());
    End(IDOK);
}

bool MainDialog::OnCommand(int id, int code, HWND control) {
    switch (id) {
    case kKill:
    case kMenuKill:
        KillSelected();
        return true;
    case kScanSettings:
        OpenScanSettings(OfferFrom::SelectedRows);
        return true;
    case kMenuAddToScanList:
        OpenScanSettings(OfferFrom::FirstSelectedRow);
        return true;
    case kMenuWebSearch:
        if (const auto name = FirstSelectedWideName())
            OpenHyperlink(WebSearchAddress(*name), SW_SHOW);
        return true;
    case kMenuFileInfo:
        if (const auto name = FirstSelectedWideName()) {
            if (const auto address = FileInfoAddress(*name))
                OpenHyperlink(*address, SW_SHOW);
        }
        return true;
    case kRefresh:
        RefreshList();
        return true;
    case kViewLog:
        ViewLog();
        return true;
    case kLogoArea:
        if (code == STN_CLICKED)
            OpenProductPage();
        return true;
    case kAbout:
        ShowAbout();
        return true;
    case kMenuProperties:
        ShowProperties();
        return true;
    case kOptions:
        OpenOptions();
        return true;
    default:
        return BanneredDialog::OnCommand(id, code, control);
    }
}

void MainDialog::KillSelected() {
    // The kill's questions run message loops: a second kill or a scan pass must not
    // start inside it.
    if (killing_)
        return;
    killing_ = true;
    {
        WaitCursor wait;
        KillBatch& batch = killer_.Batch();
        grid_->CollectSelection(batch);
        DialogQuestions questions(appearance_.Banner());
        const int ended =
            killer_.KillTargets({.confirm = true, .resolveByName = false}, questions, log_);
        EnableKillButton(false);
        engine_.KillsEnded(ended);
    }
    DropInputOfTheWait();
    killing_ = false;
}

void MainDialog::KillFromKeyboard() {
    // The Kill button's rule decides, as if the selection had been clicked.
    UpdateKillButton();
    if (IsWindowEnabled(Item(kKill)))
        KillSelected();
}

void MainDialog::DropInputOfTheWait() {
    // The window could not answer while the kill waited; clicks and keys given it then
    // (on the rows just killed, or on Kill again) are not carried out afterwards.
    MSG message;
    while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

void MainDialog::EnableKillButton(bool enable) {
    HWND kill = Item(kKill);
    // A disabled control cannot keep the focus, and without one no key reaches the window.
    if (!enable && GetFocus() == kill)
        SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(grid_->Window()), TRUE);
    EnableWindow(kill, enable);
}

void MainDialog::RefreshList() {
    const int count = grid_->RefreshList();
    char text[64];
    std::snprintf(text, sizeof text, "Number of Processes: %d", count);
    SetDlgItemTextA(Handle(), kProcessCount, text);
    // The label is transparent: the backdrop under it must be painted again.
    const RECT label = RectInParent(Item(kProcessCount), Handle());
    InvalidateRect(Handle(), &label, TRUE);
    EnableKillButton(false);
}

void MainDialog::UpdateKillButton() {
    EnableKillButton(grid_->KillButtonShouldBeEnabled());
}

std::optional<std::u16string> MainDialog::FirstSelectedWideName() const {
    KillBatch batch;
    if (grid_->CollectSelection(batch) == 0)
        return std::nullopt;
    return batch.Targets()[0].name;
}

void MainDialog::OpenScanSettings(OfferFrom from) {
    KillBatch& batch = killer_.Batch();
    if (grid_->CollectSelection(batch) == 0 && from == OfferFrom::FirstSelectedRow)
        return;
    ScanKillDialog dialog(Handle(), OfferNames(batch, from, ToAnsi, FromAnsi), scanList_,
                          scanListPath_, appearance_.Banner());
    if (dialog.DoModal() == IDOK) {
        scanList_ = dialog.List();
        Apply(engine_.SettingsAdopted(scanList_));
    }
    SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kGrid)), TRUE);
}

void MainDialog::OpenGridMenu(bool fromKeyboard) {
    const int selected = grid_->SelectedCount();
    if (selected == 0)
        return;
    if (selected > 1) {
        AppMessageBox("DropDow Menu Not Available for Multiple Selection ...");
        return;
    }
    POINT at{};
    if (fromKeyboard)
        at = grid_->SelectedRowMenuPoint();
    else
        GetCursorPos(&at);
    ShowProcessMenu(at);
}

void MainDialog::ShowProcessMenu(POINT at) {
    KillBatch& batch = killer_.Batch();
    if (grid_->CollectSelection(batch) == 0)
        return;
    if (RefusesProcessMenu(ToAnsi(batch.Targets()[0].name))) {
        MessageBeep(MB_OK);
        return;
    }
    IconMenu menu;
    if (!BuildProcessMenu(menu))
        return;
    trackedMenu_ = &menu;
    menu.Track(at, Handle());
    trackedMenu_ = nullptr;
}

void MainDialog::ShowProperties() {
    // The row the menu was opened for, as collected then.
    const KillBatch& batch = killer_.Batch();
    if (batch.Count() == 0)
        return;
    const KillTarget& target = batch.Targets()[0];
    PropertiesDialog(Handle(), ToAnsi(target.name), static_cast<uint32_t>(target.ids[0]),
                     ToAnsi(target.path), appearance_.Banner())
        .DoModal();
}

void MainDialog::ViewLog() {
    LogViewerDialog viewer(Handle(), log_, appearance_.Banner());
    viewer.DoModal();
}

void MainDialog::OpenOptions() {
    OptionsDialog options(Handle(), appearance_);
    if (options.DoModal() != IDOK)
        return;
    appearance_ = options.Settings();
    WriteAppearance(appearance_);
    ApplyAppearance();
}

void MainDialog::ApplyAppearance() {
    banner_.SetTitleColour(appearance_.bannerTitleColour);
    banner_.SetCaptionColour(appearance_.bannerSubTitleColour);
    banner_.LoadTexture(TextureResourceId(static_cast<int>(appearance_.bannerTextureNdx)));
    banner_.SetBackgroundMode(BannerBackground::Texture);
    InvalidateRect(banner_.Handle(), nullptr, TRUE);
    grid_->SetTextColour(appearance_.gridTextColour);
    grid_->SetFontMetrics(FontWeightOfIndex(appearance_.fontWeightIndex),
                          FontScaleOfIndex(appearance_.fontSizeIndex));
    if (const auto failure =
            RebuildGridBackground(Item(kGrid), static_cast<int>(appearance_.gridTextureNdx))
                .message)
        AppMessageBox(*failure);
    // The backdrop around the grid wears the grid texture too.
    backdrop_.UseTexture(static_cast<int>(appearance_.gridTextureNdx));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void MainDialog::OpenProductPage() {
    OpenHyperlink(kProductPage, SW_SHOW);
}

void MainDialog::OfferUpdate() {
    UpdateDialog offer(Handle(), appearance_.Banner(), update_, false);
    offer.DoModal();
    update_.Settings().Write(UpdateValue::NoUpdateCheck, offer.NoUpdateCheckBox());
}

void MainDialog::ShowAbout() {
    AboutDialog about(Handle(), appearance_.Banner(), update_);
    about.DoModal();
}

void MainDialog::OnTick() {
    // A tick met inside a kill or a scan pass (in their dialogs' message loops) is skipped.
    if (!killing_)
        Apply(engine_.Tick(scanList_));
}

void MainDialog::Apply(const ScanActions& actions) {
    if (actions.refreshList)
        RefreshList();
    if (actions.indicator == ScanActions::Indicator::Show)
        indicator_.Show(scanList_.frequency);
    else if (actions.indicator == ScanActions::Indicator::Hide)
        indicator_.Hide();
    if (actions.progress >= 0)
        indicator_.SetElapsed(actions.progress);
    if (actions.runPass)
        RunScanPass();
}

void MainDialog::RunScanPass() {
    if (killing_)
        return;
    killing_ = true;
    {
        WaitCursor wait;
        ProcessKiller pass;
        pass.Batch() = PassBatch(scanList_, FromAnsi);
        // A pass's questions wear the banner's default look.
        DialogQuestions questions;
        engine_.EndPass(
            pass.KillTargets({.confirm = false, .resolveByName = true}, questions, log_));
    }
    DropInputOfTheWait();
    killing_ = false;
}

bool MainDialog::PaintMinimised() {
    if (!IsIconic(Handle()))
        return false;
    PaintScope paint(Handle());
    SendMessageA(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Dc()), 0);
    RECT client;
    GetClientRect(Handle(), &client);
    DrawIcon(paint.Dc(), (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
             (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, windowIcon_);
    return true;
}

bool MainDialog::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.idFrom != kGrid)
        return false;
    switch (header.code) {
    case NM_CLICK:
        UpdateKillButton();
        result = 0;
        return true;
    case NM_RCLICK:
        OpenGridMenu(false);
        result = 0;
        return true;
    case LVN_ITEMCHANGED: {
        // Selections made with the keyboard follow the same rule as clicks.
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if ((change.uChanged & LVIF_STATE) &&
            ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
            UpdateKillButton();
        result = 0;
        return true;
    }
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE)
            KillFromKeyboard();
        result = 0;
        return true;
    case LVN_COLUMNCLICK:
        grid_->HeaderClicked(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        result = 0;
        return true;
    default:
        return false;
    }
}

bool MainDialog::OnMinimisedMessage(UINT message, WPARAM wParam, LRESULT& result) {
    if (!IsIconic(Handle()))
        return false;
    switch (message) {
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        // Minimised, the window is all caption: the program's icon and title, as any
        // window shows them there. Our own banner is gone with the client area.
        const bool active =
            message == WM_NCACTIVATE ? wParam != FALSE : GetActiveWindow() == Handle();
        RECT window;
        GetWindowRect(Handle(), &window);
        const RECT caption{0, 0, window.right - window.left, window.bottom - window.top};
        WindowDc dc(Handle(), WindowDc::kWholeWindow);
        DrawCaption(Handle(), dc.Dc(), &caption,
                    DC_ICON | DC_TEXT | DC_GRADIENT | (active ? DC_ACTIVE : 0));
        result = TRUE;
        return true;
    }
    case WM_NCHITTEST:
        result = HTCAPTION;
        return true;
    case WM_NCLBUTTONDOWN:
        // A click gives the window back, as a click on its task-bar button would.
        ShowWindow(Handle(), SW_RESTORE);
        result = 0;
        return true;
    default:
        return false;
    }
}

bool MainDialog::FilterMessage(const MSG& message) {
    // F5 refreshes wherever the focus is in the window, as in every process list.
    if (message.message != WM_KEYDOWN || message.wParam != VK_F5 ||
        (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)))
        return false;
    RefreshList();
    return true;
}

bool MainDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_TIMER:
        if (wParam != ScanEngine::kTimerId)
            break;
        OnTick();
        result = 0;
        return true;
    case WM_ERASEBKGND:
        result =
            backdrop_.Paint(reinterpret_cast<HDC>(wParam), RectInParent(Item(kLogoArea), Handle()));
        return true;
    case WM_PAINT:
        if (PaintMinimised()) {
            result = 0;
            return true;
        }
        return false;
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
        if (OnMinimisedMessage(message, wParam, result))
            return true;
        break;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(windowIcon_);
        return true;
    case WM_SIZE: {
        // Kept before the banner re-fits itself, whose move may erase the window at once.
        RECT client{};
        GetClientRect(Handle(), &client);
        backdrop_.SetClient(client);
        break;
    }
    case WM_NOTIFY:
        if (OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result))
            return true;
        break;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) != Item(kGrid))
            break;
        // A right click has opened the menu at its notification already; only the menu
        // key and Shift+F10 (no position) open it here.
        if (lParam == -1)
            OpenGridMenu(true);
        result = 0;
        return true;
    case WM_MEASUREITEM:
        if (wParam == 0 && trackedMenu_ &&
            trackedMenu_->MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam), Handle())) {
            result = TRUE;
            return true;
        }
        break;
    case WM_DRAWITEM:
        if (wParam == 0 && trackedMenu_ &&
            trackedMenu_->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
            result = TRUE;
            return true;
        }
        break;
    default:
        break;
    }
    return BanneredDialog::OnMessage(message, wParam, lParam, result);
}
