#include "scan/ScanListRules.h"

#include "process/ProcessNames.h"
#include "res/ProductInfo.h"
#include "scan/ScanList.h"

#include <algorithm>

AddRefusal CheckAdd(std::string_view name, int namesOnList) {
    if (namesOnList >= ScanList::kMaxNames)
        return AddRefusal::ListFull;
    if (EqualsIgnoringAsciiCase(name, "SVCHOST.EXE"))
        return AddRefusal::ServiceHost;
    if (EqualsIgnoringAsciiCase(name, "CSRSS.EXE"))
        return AddRefusal::Csrss;
    if (EqualsIgnoringAsciiCase(name, "LSASS.EXE"))
        return AddRefusal::Lsass;
    return AddRefusal::None;
}

std::string RefusalMessage(AddRefusal refusal) {
    const std::string moreInformation = std::string("More information here: ") + kFileInfoSite;
    switch (refusal) {
    case AddRefusal::None:
        return {};
    case AddRefusal::ListFull:
        return "Quellwarden Scan List allos a maximum of " + std::to_string(ScanList::kMaxNames) +
               " processes ...";
    case AddRefusal::ServiceHost:
        return std::string("SvcHost.exe is a generic host process name for services that run "
                           "from dynamic-link libraries (DLLs).") +
               "Lot of Windows Services come as DLLs. However, DLLs are unable to launch "
               "themselves and require Svchost.exe to start. " +
               "Svchost.exe can start and manage one or several services. And, as Windows "
               "requires a lot of services, there are many instances of Svchost.exe running all "
               "the time ..." +
               "The Svchost.exe file is located in the folder System32 of the Windows Root Path. "
               "\r\n\r\n" +
               "Killing these Processes will force a Computer Reboot !!! Hence, the addition of "
               "SvcHost.exe is NOT allowed in Scan and Kill List ...\r\n" +
               moreInformation + "/fileinfo/svchost-exe/";
    case AddRefusal::Csrss:
        return std::string("Csrss.exe is the user-mode portion of the Win32 subsystem (with "
                           "Win32.sys is the kernel-mode portion) ") +
               "Csrss stands for Client/Server Run-Time Subsystem, and is an essential subsystem "
               "that must be running at all times." +
               "This file (from Microsoft) creates and/or deletes threads and handles part of the "
               "16-bit MS-DOS environment." +
               "The csrss.exe file is located in the folder System32 of the Windows Root Path. "
               "\r\n\r\n" +
               "Killing this Process will force a Computer Reboot !!! Hence, the addition of "
               "Csrss.exe is NOT allowed in Scan and Kill List ...\r\n" +
               moreInformation + "/fileinfo/csrss-exe/";
    case AddRefusal::Lsass:
        return std::string("Lsass.exe stands for Local Security Authority Service. This file "
                           "(from Microsoft) enforces the security policy ") +
               "within the operating system. It checks the users logging in a Windows computer, "
               "handles password modifications and creates " +
               "access tokens." +
               "The lsass.exe file is located in the folder System32 of the Windows Root Path. "
               "\r\n\r\n" +
               "Killing this Process will force a Computer Reboot !!! Hence, the addition of "
               "Lsass.exe is NOT allowed in Scan and Kill List ...\r\n" +
               moreInformation + "/fileinfo/lsass-exe/";
    }
    return {};
}

bool MayOffer(std::string_view selected, const std::vector<std::string>& namesOnList) {
    return std::find(namesOnList.begin(), namesOnList.end(), selected) == namesOnList.end();
}

int FrequencyItem(int32_t frequency) {
    const auto found = std::find(kScanFrequencies.begin(), kScanFrequencies.end(), frequency);
    return found == kScanFrequencies.end() ? -1
                                           : static_cast<int>(found - kScanFrequencies.begin());
}

std::vector<std::string> OfferedNames(const KillBatch& selection,
                                      std::string (*toAnsi)(std::u16string_view)) {
    std::vector<std::string> names;
    for (const KillTarget& target : selection.Targets()) {
        if (names.size() == ScanList::kMaxNames)
            break;
        names.push_back(toAnsi(target.name));
    }
    return names;
}
