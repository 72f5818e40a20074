#include "app/ProcessLookups.h"

#include "app/LookupAddresses.h"
#include "controls/OpenHyperlink.h"
#include "platform/AnsiText.h"
#include "properties/PropertiesDialog.h"

void ShowProperties(HWND owner, const ListedProcess& process, const BannerValues& banner) {
    PropertiesDialog(owner, ToAnsi(process.name), process.id, ToAnsi(process.path), banner)
        .DoModal();
}

void SearchTheWeb(const ListedProcess& process) {
    OpenHyperlink(WebSearchAddress(process.name), SW_SHOW);
}

void ViewFileInfo(const ListedProcess& process) {
    if (const auto address = FileInfoAddress(process.name))
        OpenHyperlink(*address, SW_SHOW);
}
