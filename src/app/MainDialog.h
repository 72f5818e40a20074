#pragma once
// The program's one main window: the process grid above a row of command
// buttons, the banner as its title bar, the grid texture around its edges,
// and the one-second timer that fills and refreshes the grid and runs the
// scan passes.

#include "app/Appearance.h"
#include "app/ProcessGrid.h"
#include "appearance/ExtSideBanner.h"
#include "appearance/ResourcePicture.h"
#include "controls/GradientProgress.h"
#include "controls/ResizingDialog.h"
#include "controls/ShadeButton.h"
#include "log/EventLog.h"
#include "platform/Gdi.h"
#include "process/KillProcedure.h"
#include "process/ProcessComponent.h"
#include "scan/ScanEngine.h"
#include "scan/ScanList.h"

#include <array>
#include <optional>

class MainDialog : public ResizingDialog {
  public:
    static constexpr int kTemplate = 102;

    MainDialog(EventLog& log, KillQuestions& questions);

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void StyleButtons();
    void MakeBoldFont();
    void StartTimer();

    void KillSelected();
    void RefreshList();
    void UpdateKillButton();
    void ViewLog();
    void OpenOptions();
    void ApplyAppearance();
    void OpenProductPage();
    void OnTick();
    void Apply(const ScanActions& actions);
    void ShowIndicator(bool show);
    void RunScanPass();

    bool EraseBackground(HDC dc);
    bool PaintMinimised();
    bool OnNotify(const NMHDR& header, LRESULT& result);

    EventLog& log_;
    KillQuestions& questions_;
    ExtSideBanner banner_;
    ProcessComponent processes_;
    std::optional<ProcessGrid> grid_;
    std::array<ShadeButton, 7> buttons_;
    GradientProgress progress_;
    UniqueGdiObject boldFont_;
    AppearanceSettings appearance_{};
    ResourcePicture backdrop_;
    SIZE tile_{};
    bool reloadTexture_ = true;
    ResourcePicture productLogo_;
    RECT client_{};
    HICON windowIcon_;
    ScanList scanList_;
    std::string scanListPath_;
    ScanEngine engine_;
};
