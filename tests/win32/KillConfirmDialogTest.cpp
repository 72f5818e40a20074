// The kill's confirmation on a real window, run modally on the test thread
// while a thread of its own drives it as a user would.

#include "DrivenDialog.h"

#include "process/KillConfirmDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ConfirmDialog = Observed<KillConfirmDialog>;

const BannerValues kBanner{0x00006400, 0x00202020, 5};

TEST(KillConfirmDialog, CancelEndingsAnswerCancelAndItsButtonAnswersOk) {
    for (const Ending& ending : kCancelEndings) {
        ConfirmDialog dialog(nullptr, "target.exe", kBanner);
        EXPECT_EQ(RunDriven(dialog, ending.end), ending.result) << ending.what;
    }
    ConfirmDialog dialog(nullptr, "target.exe", kBanner);
    EXPECT_EQ(RunDriven(dialog, [](HWND d) { SendMessageA(GetDlgItem(d, IDOK), BM_CLICK, 0, 0); }),
              IDOK);
}

TEST(KillConfirmDialog, NamesTheTargetAsGivenAndPlaysBothAnimationsWhileOpen) {
    // A name as a command line may give it, with a percent sign that must stay as it is.
    const std::string name = "my Tool %s 100%.exe";
    ConfirmDialog dialog(nullptr, name, kBanner);
    std::string line;
    bool boldHeading = false;
    bool banner = false;
    bool buttonsOwnerDrawn = false;
    std::vector<bool> played;
    RunDriven(dialog, [&](HWND d) {
        line = ItemText(d, KillConfirmDialog::kTargetLine);
        boldHeading = BoldDialogFont(d, KillConfirmDialog::kHeading);
        banner = GetDlgItem(d, kBannerControlId) != nullptr;
        buttonsOwnerDrawn = true;
        for (int id : {IDOK, IDCANCEL})
            buttonsOwnerDrawn &=
                (GetWindowLongA(GetDlgItem(d, id), GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
        for (int id : {KillConfirmDialog::kLeftAnimation, KillConfirmDialog::kRightAnimation}) {
            HWND animation = GetDlgItem(d, id);
            const auto first = ShownPixels(animation);
            played.push_back(
                WaitUntil([&] { return ShownPixels(animation) != first; }, kGenerousMs));
        }
        PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(line, "Terminating the Process " + name);
    EXPECT_TRUE(boldHeading);
    EXPECT_TRUE(banner);
    EXPECT_TRUE(buttonsOwnerDrawn) << "shaded buttons";
    EXPECT_EQ(played, (std::vector<bool>{true, true}));
}

} // namespace
