#pragma once
// The credits: the works Quellwarden stands on, scrolling endlessly in a
// framed view, with an exit button. The about box opens it with
//
//     CreditsDialog credits(Handle(), bannerValues);
//     credits.DoModal();

#include "about/CreditsView.h"
#include "appearance/BanneredDialog.h"
#include "controls/GroupFrame.h"

class CreditsDialog : public BanneredDialog {
  public:
    static constexpr int kTemplate = 236;
    static constexpr int kFrame = 1149;
    // The placeholder the view is made over; the view takes its id.
    static constexpr int kView = 1097;
    static constexpr int kNormalCursor = 80;

    CreditsDialog(HWND parent, const BannerValues& banner)
        : BanneredDialog(kTemplate, parent, banner) {}

    CreditsView& View() { return view_; }

  protected:
    BOOL OnInitDialog() override;

  private:
    GroupFrame frame_;
    ShadeButton exit_;
    CreditsView view_;
};
