#include "app/ProcessMenu.h"

#include "res/ProductInfo.h"

bool BuildProcessMenu(IconMenu& menu) {
    const std::string site(kFileInfoSiteName);
    const struct {
        int id;
        std::wstring text;
    } items[] = {{kMenuProperties, L"Process Properties"},
                 {kMenuWebSearch, L"Google Search"},
                 {kMenuFileInfo, L"View from " + std::wstring(site.begin(), site.end())},
                 {kMenuAddToScanList, L"Add to Scan List"},
                 {kMenuKill, L"Kill Process"}};
    if (!menu.CreatePopup())
        return false;
    for (const auto& item : items) {
        if (!menu.AppendItem(MF_STRING, static_cast<UINT>(item.id), item.text))
            return false;
    }
    return true;
}
