#pragma once
// The program's one main window: the process grid above a row of command
// buttons, the banner as its title bar, the grid texture around its edges,
// and the one-second timer that fills and refreshes the grid and runs the
// scan passes. It wires the controls to the commands; what a command does
// lives with the command.

#include "app/KillGuard.h"
#include "app/MainBackdrop.h"
#include "app/ProcessGrid.h"
#include "app/ProcessMenu.h"
#include "app/ScanIndicator.h"
#include "appearance/AppearanceSettings.h"
#include "appearance/BanneredDialog.h"
#include "controls/ShadeButton.h"
#include "log/EventLog.h"
#include "platform/Gdi.h"
#include "process/ProcessKiller.h"
#include "scan/ScanEngine.h"
#include "scan/ScanList.h"
#include "scan/ScanListRules.h"
#include "update/UpdateCheck.h"

#include <array>
#include <optional>
#include <string>

class MainDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 102;

    MainDialog(EventLog& log, UpdateCheck& update, ProcessKiller& killer);

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool FilterMessage(const MSG& message) override;

  private:
    void PlaceControls();
    void ListenToGrid();
    void StartTimer();

    void KillSelected();
    // Delete on the grid.
    void KillFromKeyboard();
    void EnableKillButton(bool enable);
    void RefreshList();
    void UpdateKillButton();
    void OpenScanSettings(OfferFrom from);
    void OpenOptions();
    void OfferUpdate();
    void OnTick();
    void Apply(const ScanActions& actions);

    EventLog& log_;
    UpdateCheck& update_;
    ProcessKiller& killer_;
    std::optional<ProcessGrid> grid_;
    std::array<ShadeButton, 7> buttons_;
    ScanIndicator indicator_;
    ProcessMenu menu_;
    UniqueFont boldFont_;
    AppearanceSettings appearance_{};
    MainBackdrop backdrop_;
    HICON windowIcon_;
    ScanList scanList_;
    std::string scanListPath_;
    ScanEngine engine_;
    KillGuard oneKill_; // of the kills and the scan passes
};
