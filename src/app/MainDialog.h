#pragma once
// The program's one main window: the process grid above a row of command
// buttons, the banner as its title bar, the grid texture around its edges,
// and the one-second timer that fills and refreshes the grid and runs the
// scan passes.

#include "app/Appearance.h"
#include "app/MainBackdrop.h"
#include "app/ProcessGrid.h"
#include "app/ScanIndicator.h"
#include "appearance/BanneredDialog.h"
#include "controls/IconMenu.h"
#include "controls/ShadeButton.h"
#include "log/EventLog.h"
#include "platform/Gdi.h"
#include "platform/ResourcePicture.h"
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

    MainDialog(EventLog& log, UpdateCheck& update);

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool FilterMessage(const MSG& message) override;

  private:
    void PlaceControls();
    void StartTimer();

    void KillSelected();
    // Delete on the grid.
    void KillFromKeyboard();
    void DropInputOfTheWait();
    void EnableKillButton(bool enable);
    void RefreshList();
    void UpdateKillButton();
    void OpenScanSettings(OfferFrom from);
    // The first selected row's name as Windows gives it (for the web look-ups).
    std::optional<std::u16string> FirstSelectedWideName() const;
    // The process menu for the one selected row, at the cursor or at the row.
    void OpenGridMenu(bool fromKeyboard);
    void ShowProcessMenu(POINT at);
    void ShowProperties();
    void ViewLog();
    void OpenOptions();
    void ApplyAppearance();
    void OpenProductPage();
    void OfferUpdate();
    void ShowAbout();
    void OnTick();
    void Apply(const ScanActions& actions);
    void RunScanPass();

    bool PaintMinimised();
    bool OnMinimisedMessage(UINT message, WPARAM wParam, LRESULT& result);
    bool OnNotify(const NMHDR& header, LRESULT& result);

    EventLog& log_;
    UpdateCheck& update_;
    ProcessKiller killer_;
    std::optional<ProcessGrid> grid_;
    std::array<ShadeButton, 7> buttons_;
    ScanIndicator indicator_;
    UniqueFont boldFont_;
    AppearanceSettings appearance_{};
    MainBackdrop backdrop_;
    HICON windowIcon_;
    ScanList scanList_;
    std::string scanListPath_;
    ScanEngine engine_;
    // A kill or a scan pass is running.
    bool killing_ = false;
    const IconMenu* trackedMenu_ = nullptr; // draws the items while the menu is open
};
