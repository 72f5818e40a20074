#include "properties/PropertiesDialog.h"

#include "platform/AppMessageBox.h"
#include "platform/Handle.h"
#include "platform/SystemError.h"
#include "platform/VersionResource.h"
#include "process/DebugPrivilege.h"
#include "properties/PropertyTexts.h"
#include "properties/SystemTimeZone.h"
#include "res/ResourceIds.h"

#include <psapi.h>

#include <ctime>

namespace {

constexpr int kFrames[] = {1053, 1150};
// Every label and value field draws over the gradient.
constexpr std::pair<int, int> kTransparentRanges[] = {
    {1049, 1052}, {1083, 1085}, {1024, 1024}, {1054, 1081},
    {1086, 1089}, {1091, 1091}, {1093, 1094}, {1096, 1096},
};

} // namespace

BOOL PropertiesDialog::OnInitDialog() {
    BanneredDialog::OnInitDialog();
    StyleButton(ok_, IDOK, IDI_OK);
    AttachBanner();
    ApplyDialogBackground();
    HideGripper();
    for (size_t i = 0; i < frames_.size(); ++i) {
        frames_[i].SubclassItem(Handle(), kFrames[i]);
        frames_[i].SetBold(true);
    }
    for (const auto& [first, last] : kTransparentRanges)
        for (int id = first; id <= last; ++id)
            AddTransparentLabel(id);

    if (!FillProcessFacts())
        return TRUE;
    // The file's message, if any, is shown over the dialog with what it has.
    ShowWindow(Handle(), SW_SHOW);
    FillFileFacts();
    // The focus starts on the one thing to do, not on a selected field.
    SetFocus(Item(IDOK));
    return FALSE;
}

bool PropertiesDialog::FillProcessFacts() {
    UniqueHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId_));
    if (!process) {
        bool privileged = false;
        process.Reset(OpenProcessWithDebugPrivilege(
            SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, processId_, privileged));
    }
    if (!process) {
        AppMessageBox("Error Opening Process: " + SystemErrorText(GetLastError()));
        End(IDOK);
        return false;
    }
    SetText(kName, processName_);
    FillVersion();
    FillTimes(process.Get());
    SetText(kPriority, PriorityText(GetPriorityClass(process.Get())));
    FillMemoryCounters(process.Get());
    return true;
}

void PropertiesDialog::FillVersion() {
    const VersionResource version(imagePath_);
    uint32_t mostSignificant = 0;
    uint32_t leastSignificant = 0;
    SetText(kVersion, version.ProductVersion(mostSignificant, leastSignificant)
                          ? ProductVersionText(mostSignificant, leastSignificant)
                          : kUnknownVersion);
    SetText(kCompany, version.String("CompanyName"));
    SetText(kCopyright, version.String("LegalCopyright"));
}

void PropertiesDialog::FillTimes(HANDLE process) {
    FILETIME creation{}, exit{}, kernel{}, user{};
    if (!GetProcessTimes(process, &creation, &exit, &kernel, &user))
        return;
    // Process times take the bias in force now.
    FILETIME localCreation{};
    FileTimeToLocalFileTime(&creation, &localCreation);
    SetText(kCreation, TimeOfDayText(TicksOf(localCreation)));
    // Both on one clock: the bias of now cancels out of the difference.
    SetText(kRunning, RunningTimeText(FromUnixSeconds(std::time(nullptr)), TicksOf(creation)));
    SetText(kKernel, DurationText(TicksOf(kernel)));
    SetText(kUser, DurationText(TicksOf(user)));
}

void PropertiesDialog::FillMemoryCounters(HANDLE process) {
    // A handle from the privileged open cannot read the process's memory: the fields stay empty.
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters))
        return;
    SetText(kPageFaults, PageFaultsText(counters.PageFaultCount));
    const SIZE_T bytes[] = {
        counters.PeakWorkingSetSize,
        counters.WorkingSetSize,
        counters.QuotaPeakPagedPoolUsage,
        counters.QuotaPagedPoolUsage,
        counters.QuotaPeakNonPagedPoolUsage,
        counters.QuotaNonPagedPoolUsage,
        counters.PagefileUsage,
        counters.PeakPagefileUsage,
    };
    for (size_t i = 0; i < kMemory.size(); ++i)
        SetText(kMemory[i], KilobytesText(static_cast<uint32_t>(bytes[i])));
}

void PropertiesDialog::FillFileFacts() {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(imagePath_.c_str(), GetFileExInfoStandard, &data)) {
        AppMessageBox("Error Getting File Attributes: " + SystemErrorText(GetLastError()));
        return;
    }
    // File times take the daylight-saving rule of their own date.
    const TimeZoneRule zone = CurrentZoneRule();
    const FILETIME* times[] = {&data.ftCreationTime, &data.ftLastWriteTime, &data.ftLastAccessTime};
    for (size_t i = 0; i < kFileTimes.size(); ++i)
        SetText(kFileTimes[i], FileTimeText(LocalTimeOnItsDate(TicksOf(*times[i]), zone)));
    SetText(kFileSize,
            FileSizeText((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow));
}
