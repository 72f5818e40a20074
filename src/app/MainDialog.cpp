#include "app/MainDialog.h"

#include "about/AboutDialog.h"
#include "app/Appearance.h"
#include "app/MainAppearance.h"
#include "app/MinimisedWindow.h"
#include "app/ScanCommands.h"
#include "app/Settings.h"
#include "app/WindowDataStore.h"
#include "appearance/GridBackground.h"
#include "controls/OpenHyperlink.h"
#include "log/LogViewerDialog.h"
#include "platform/AppMessageBox.h"
#include "platform/BoldFont.h"
#include "platform/Registry.h"
#include "platform/WindowRect.h"
#include "process/DialogQuestions.h"
#include "res/ResourceIds.h"
#include "scan/ScanListFile.h"
#include "update/UpdateDialog.h"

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

MainDialog::MainDialog(EventLog& log, UpdateCheck& update, ProcessKiller& killer)
    : BanneredDialog(kTemplate, nullptr, BannerValues{}), log_(log), update_(update),
      killer_(killer),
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
    ListenToGrid();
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

void MainDialog::ListenToGrid() {
    grid_->Listen(
        {.selectionChanged = [this] { UpdateKillButton(); },
         .killAsked = [this] { KillFromKeyboard(); },
         .menuAsked = [this](POINT at) { menu_.Open(grid_->Selection(), at, Handle()); }});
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
    if (menu_.OnCommand(id, Handle(), appearance_.Banner()))
        return true;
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
    case kRefresh:
        RefreshList();
        return true;
    case kViewLog:
        LogViewerDialog(Handle(), log_, appearance_.Banner()).DoModal();
        return true;
    case kLogoArea:
        if (code == STN_CLICKED)
            OpenHyperlink(kProductPage, SW_SHOW);
        return true;
    case kAbout:
        AboutDialog(Handle(), appearance_.Banner(), update_).DoModal();
        return true;
    case kOptions:
        OpenOptions();
        return true;
    default:
        return BanneredDialog::OnCommand(id, code, control);
    }
}

void MainDialog::KillSelected() {
    oneKill_.Run([this] {
        KillBatch batch = KillBatch::Of(grid_->Selection());
        DialogQuestions questions(appearance_.Banner());
        const int ended =
            killer_.KillTargets(batch, {.confirm = true, .resolveByName = false}, questions, log_);
        EnableKillButton(false);
        engine_.KillsEnded(ended);
    });
}

void MainDialog::KillFromKeyboard() {
    // The Kill button's rule decides, as if the selection had been clicked.
    UpdateKillButton();
    if (IsWindowEnabled(Item(kKill)))
        KillSelected();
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

void MainDialog::OpenScanSettings(OfferFrom from) {
    if (const auto adopted = ::OpenScanSettings(Handle(), grid_->Selection(), from, scanList_,
                                                scanListPath_, appearance_.Banner())) {
        scanList_ = *adopted;
        Apply(engine_.SettingsAdopted(scanList_));
    }
    SendMessageA(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kGrid)), TRUE);
}

void MainDialog::OpenOptions() {
    if (const auto chosen = ChooseAppearance(Handle(), appearance_)) {
        appearance_ = *chosen;
        ApplyAppearance(appearance_, Handle(), banner_, *grid_, backdrop_);
    }
}

void MainDialog::OfferUpdate() {
    UpdateDialog offer(Handle(), appearance_.Banner(), update_, false);
    offer.DoModal();
    update_.Settings().Write(UpdateValue::NoUpdateCheck, offer.NoUpdateCheckBox());
}

void MainDialog::OnTick() {
    // A tick met inside a kill or a scan pass (in their dialogs' message loops) is skipped.
    if (!oneKill_.Busy())
        Apply(engine_.Tick(scanList_));
}

void MainDialog::Apply(const ScanActions& actions) {
    if (actions.refreshList)
        RefreshList();
    indicator_.Follow(actions, scanList_.frequency);
    if (actions.runPass)
        oneKill_.Run([this] { engine_.EndPass(RunScanPass(scanList_, killer_, log_)); });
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
    if (OnMinimisedMessage(Handle(), windowIcon_, message, wParam, result) ||
        menu_.OnOwnerMessage(message, wParam, lParam, result))
        return true;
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
    default:
        break;
    }
    return BanneredDialog::OnMessage(message, wParam, lParam, result);
}
