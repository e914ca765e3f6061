/*
 * Registers four result dialogs by name and runs each on the block its opener hands over. One
 * template copies the model's quantity record into the quantity or cost dialog, the other passes a
 * footing position's results to the moment or shear dialog. Both first unpack the block by type
 * and answer Cancel, with no dialog shown, when that gives null. Once a dialog has been shown the
 * answer is OK, however it was closed.
 */
#include "abutment/ui/results/view/result_grid_dlgs.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/sheets/footing/footing_position_host.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

namespace {
// The dialog shows a copy of the model's quantity record; it edits nothing and answers OK.
template <class Dialog>
int RunAbutmentVolumeDialog(wxWindow* parent, forms::DialogBlock block) {
    const CTarvoACalc* model = block.As<CTarvoACalc>();
    if (model == nullptr) return forms::kIdCancel;
    Dialog dialog(parent);
    // FillGrid reads m_volume, so the record has to be copied before the dialog is shown.
    dialog.m_volume.Copy(model->GetVolume());
    dialog.ShowModal();
    return forms::kIdOk;
}

// The openers use the Template constants and the dialog classes the DlgId ones, so the build stops
// if the two pairs drift apart.
static_assert(kMomentCheckResultDlgId == kMomentCheckResultTemplate && kShearCheckResultDlgId == kShearCheckResultTemplate,
              "the footing pages open the result dialogs by their template ids");

// The results of a computed level-1 footing position; a block of another kind answers Cancel.
template <class Dialog>
int RunFootingCheckResultDialog(wxWindow* parent, forms::DialogBlock block) {
    const FootingPositionResultBlock* page = block.As<FootingPositionResultBlock>();
    // A block of the right type may still carry no position, and is then refused like a wrong one.
    if (page == nullptr || page->position == nullptr) return forms::kIdCancel;
    const results::CheckResultBlock shown = FootingCheckResultBlock(*page);
    Dialog dialog(parent);
    dialog.Presenter().CopyIn(shown);
    dialog.ShowModal();
    return forms::kIdOk;
}

// The lambdas ignore their int argument; the registered name alone selects the dialog.
ZW_REGISTER_DIALOG("CQuantityResultDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutmentVolumeDialog<CQuantityResultDlg>(parent, block);
});
ZW_REGISTER_DIALOG("CCostResultDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutmentVolumeDialog<CCostResultDlg>(parent, block);
});
ZW_REGISTER_DIALOG(kMomentCheckResultDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunFootingCheckResultDialog<CMomentCheckResultDlg>(parent, block);
});
ZW_REGISTER_DIALOG(kShearCheckResultDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunFootingCheckResultDialog<CShearCheckResultDlg>(parent, block);
});
}  // namespace

}  // namespace abutment::ui
