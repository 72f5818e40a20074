#pragma once
// The facts of one running process and of its executable file, read once
// while the dialog opens: version strings, times, priority, memory counters,
// file times and size. Only closing is left to do.
//
//     PropertiesDialog(parent, row.name, row.processId, row.path, banner).DoModal();
//
// When the process cannot be opened, the user is told so and the dialog ends
// (IDOK) without showing.

#include "appearance/BanneredDialog.h"
#include "appearance/BannerValues.h"
#include "controls/GroupFrame.h"
#include "controls/ShadeButton.h"

#include <array>
#include <cstdint>
#include <string>

class PropertiesDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 197;
    // The value fields.
    static constexpr int kName = 1050;
    static constexpr int kCompany = 1084;
    static constexpr int kCopyright = 1024;
    static constexpr int kVersion = 1052;
    static constexpr int kCreation = 1055;
    static constexpr int kRunning = 1057;
    static constexpr int kKernel = 1059;
    static constexpr int kUser = 1061;
    static constexpr int kPriority = 1063;
    static constexpr int kPageFaults = 1065;
    // Peak working set, working set, peak paged pool, paged pool, peak non-paged
    // pool, non-paged pool, page file, peak page file.
    static constexpr std::array<int, 8> kMemory = {1067, 1069, 1071, 1073, 1075, 1077, 1079, 1081};
    // Creation, last write, last access.
    static constexpr std::array<int, 3> kFileTimes = {1087, 1089, 1093};
    static constexpr int kFileSize = 1096;

    PropertiesDialog(HWND parent, std::string processName, uint32_t processId,
                     std::string imagePath, const BannerValues& banner)
        : BanneredDialog(kTemplate, parent, banner), processName_(std::move(processName)),
          processId_(processId), imagePath_(std::move(imagePath)) {}

  protected:
    BOOL OnInitDialog() override;

  private:
    // False when the process could not be opened; the dialog has ended then.
    bool FillProcessFacts();
    void FillVersion();
    void FillTimes(HANDLE process);
    void FillMemoryCounters(HANDLE process);
    void FillFileFacts();
    void SetText(int id, const std::string& text) { SetDlgItemTextA(Handle(), id, text.c_str()); }

    std::string processName_;
    uint32_t processId_;
    std::string imagePath_;
    std::array<GroupFrame, 2> frames_;
    ShadeButton ok_;
};
