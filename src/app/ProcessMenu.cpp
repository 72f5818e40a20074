#include "app/ProcessMenu.h"

#include "app/GridRules.h"
#include "app/ProcessLookups.h"
#include "platform/AnsiText.h"
#include "platform/AppMessageBox.h"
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

void ProcessMenu::Open(const ProcessSelection& selection, POINT at, HWND owner) {
    if (selection.empty())
        return;
    if (selection.size() > 1) {
        AppMessageBox("DropDow Menu Not Available for Multiple Selection ...");
        return;
    }
    target_ = selection[0];
    if (RefusesProcessMenu(ToAnsi(target_->name))) {
        MessageBeep(MB_OK);
        return;
    }
    IconMenu menu;
    if (!BuildProcessMenu(menu))
        return;
    tracked_ = &menu;
    owner_ = owner;
    menu.Track(at, owner);
    tracked_ = nullptr;
}

bool ProcessMenu::OnCommand(int id, HWND owner, const BannerValues& banner) const {
    if (id != kMenuProperties && id != kMenuWebSearch && id != kMenuFileInfo)
        return false;
    if (!target_)
        return true;
    if (id == kMenuProperties)
        ShowProperties(owner, *target_, banner);
    else if (id == kMenuWebSearch)
        SearchTheWeb(*target_);
    else
        ViewFileInfo(*target_);
    return true;
}

bool ProcessMenu::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                 LRESULT& result) const {
    // Menus come with no control id.
    if (wParam != 0 || !tracked_)
        return false;
    bool drawn = false;
    if (message == WM_MEASUREITEM)
        drawn = tracked_->MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam), owner_);
    else if (message == WM_DRAWITEM)
        drawn = tracked_->DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    if (drawn)
        result = TRUE;
    return drawn;
}
