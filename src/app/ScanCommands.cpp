#include "app/ScanCommands.h"

#include "platform/AnsiText.h"
#include "process/DialogQuestions.h"
#include "scan/ScanEngine.h"
#include "scan/ScanKillDialog.h"

std::optional<ScanList> OpenScanSettings(HWND owner, const ProcessSelection& selection,
                                         OfferFrom from, const ScanList& list,
                                         const std::string& path, const BannerValues& banner) {
    if (selection.empty() && from == OfferFrom::FirstSelectedRow)
        return std::nullopt;
    ScanKillDialog dialog(owner, OfferNames(KillBatch::Of(selection), from, ToAnsi, FromAnsi), list,
                          path, banner);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.List();
}

int RunScanPass(const ScanList& list, ProcessKiller& killer, KillLog& log) {
    KillBatch batch = PassBatch(list, FromAnsi);
    // A pass's questions wear the banner's default look.
    DialogQuestions questions;
    return killer.KillTargets(batch, {.confirm = false, .resolveByName = true}, questions, log);
}
