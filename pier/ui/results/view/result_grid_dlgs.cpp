/*
 * Opens the four result dialogs through one shared template, with a thin runner for each that
 * fixes the dialog and block types. The quantity and cost dialogs read the same kind of block, and
 * so do the moment and shear check dialogs.
 */
#include "pier/ui/results/view/result_grid_dlgs.h"

#include "common/ui/forms/view/dialog_opener.h"

namespace pier {

namespace {
// Runs the dialog on the block the opener hands over; the dialogs edit nothing and answer OK.
template <class Dialog, class Block>
int RunResultDialog(wxWindow* parent, forms::DialogBlock block) {
    Block* data = block.As<Block>();
    // Cancel here means that no usable block arrived and no dialog was shown.
    if (data == nullptr) return forms::kIdCancel;
    Dialog dialog(parent);
    // The presenter is filled before the modal loop starts, so the dialog opens with its data.
    dialog.Presenter().CopyIn(*data);
    dialog.ShowModal();
    return forms::kIdOk;
}

int RunQuantityResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CQuantityResultDlg, VolumeResultBlock>(parent, block);
}
int RunCostResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CCostResultDlg, VolumeResultBlock>(parent, block);
}
int RunMomentCheckResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CMomentCheckResultDlg, CheckResultBlock>(parent, block);
}
int RunShearCheckResults(wxWindow* parent, int, forms::DialogBlock block) {
    return RunResultDialog<CShearCheckResultDlg, CheckResultBlock>(parent, block);
}

// The opener finds a runner by this string, so it must match the name callers use.
ZW_REGISTER_DIALOG("CQuantityResultDlg", RunQuantityResults);
ZW_REGISTER_DIALOG("CCostResultDlg", RunCostResults);
ZW_REGISTER_DIALOG("CMomentCheckResultDlg", RunMomentCheckResults);
ZW_REGISTER_DIALOG("CShearCheckResultDlg", RunShearCheckResults);
}  // namespace

}  // namespace pier
