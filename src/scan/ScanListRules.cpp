#include "scan/ScanListRules.h"

#include "process/ProcessNames.h"
#include "res/ProductInfo.h"
#include "scan/ScanList.h"

#include <algorithm>

AddRefusal CheckAdd(const OfferedName& name, int namesOnList) {
    if (namesOnList >= ScanList::kMaxNames)
        return AddRefusal::ListFull;
    if (EqualsIgnoringAsciiCase(name.text, "SVCHOST.EXE"))
        return AddRefusal::ServiceHost;
    if (EqualsIgnoringAsciiCase(name.text, "CSRSS.EXE"))
        return AddRefusal::Csrss;
    if (EqualsIgnoringAsciiCase(name.text, "LSASS.EXE"))
        return AddRefusal::Lsass;
    if (!name.fitsCodePage)
        return AddRefusal::BeyondCodePage;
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
    case AddRefusal::BeyondCodePage:
        return "The name of this process holds characters that the ANSI code page of this "
               "system cannot hold (they show as \"?\"). The Scan and Kill List keeps its names "
               "in that code page, where this name would match no process !!! Hence, it is NOT "
               "added to Scan and Kill List ...";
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

ScanOffer OfferNames(const KillBatch& selection, OfferFrom from,
                     std::string (*toAnsi)(std::u16string_view),
                     std::u16string (*fromAnsi)(std::string_view)) {
    const size_t wanted = from == OfferFrom::FirstSelectedRow ? 1 : ScanList::kMaxNames;
    ScanOffer offer;
    for (const KillTarget& target : selection.Targets()) {
        if (offer.names.size() == wanted) {
            offer.namesLeftOut = from == OfferFrom::SelectedRows;
            break;
        }
        std::string text = toAnsi(target.name);
        const bool fits = fromAnsi(text) == target.name;
        offer.names.push_back({std::move(text), fits});
    }
    offer.preselected = from == OfferFrom::FirstSelectedRow && !offer.names.empty();
    return offer;
}
