#pragma once
// The scan settings: names move between the offered names and the scan list, the
// interval and the start-up switch are chosen, the list file is saved, scanning is
// started or stopped. It edits a copy; the caller takes it over when the dialog ends
// with IDOK.

#include "appearance/BanneredDialog.h"
#include "controls/GroupFrame.h"
#include "scan/ScanList.h"
#include "scan/ScanListRules.h"

#include <array>
#include <string>

class ScanKillDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 224;
    static constexpr int kOffered = 1001;
    static constexpr int kScanNames = 1136;
    static constexpr int kAdd = 1144;
    static constexpr int kRemove = 1145;
    static constexpr int kSave = 1132;
    static constexpr int kFrequency = 1133;
    static constexpr int kAutoStart = 1090;
    static constexpr int kStart = 1130;
    static constexpr int kStop = 1131;
    static constexpr int kFilePath = 1140;

    ScanKillDialog(HWND parent, ScanOffer offer, const ScanList& list, std::string filePath,
                   const BannerValues& banner);

    // The edited list, as collected when the dialog ended.
    const ScanList& List() const { return list_; }

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code, HWND control) override;

  private:
    void OfferedSelectionChanged();
    void Add();
    void Remove();
    // Takes the interval, the switch and the names from the controls.
    void Collect();
    void EndWithScanning(int32_t active);
    // Enables on, then disables off, keeping the keyboard focus off the disabled one.
    void SwapEnabled(int on, int off, int focusTarget);

    ScanOffer offer_;
    ScanList list_;
    std::string filePath_;
    std::array<GroupFrame, 2> frames_;
    std::array<ShadeButton, 5> buttons_;
};
