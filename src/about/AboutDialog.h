#pragma once
// The about box: the product, the picture, the Windows session it runs in, the
// maker's mail and web links, and the credits and update check on request.

#include "appearance/BanneredDialog.h"
#include "controls/FlatButton.h"
#include "controls/GroupFrame.h"
#include "controls/HyperLink.h"
#include "controls/ShadeButton.h"
#include "platform/ResourcePicture.h"
#include "update/UpdateCheck.h"

#include <array>
#include <string>

class AboutDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 100;
    static constexpr int kLoginName = 1014;
    static constexpr int kComputerName = 1007;
    static constexpr int kAddress = 1016;
    static constexpr int kMail = 1010;
    static constexpr int kWebSite = 1008;
    static constexpr int kCredits = 1097;
    static constexpr int kCheckUpdate = 1098;

    AboutDialog(HWND parent, const BannerValues& banner, UpdateCheck& check)
        : BanneredDialog(kTemplate, parent, banner), check_(check) {}

  protected:
    BOOL OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void CheckUpdate();

    UpdateCheck& check_;
    std::array<GroupFrame, 2> frames_;
    std::array<HyperLink, 2> links_;
    std::array<ShadeButton, 3> buttons_;
    FlatButton emblem_;
    ResourcePicture picture_;
    RECT pictureRect_{};
};
