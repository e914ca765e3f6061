#include "abutment/ui/results/view/result_grid_dlgs.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

namespace {
// The dialog shows a copy of the model's quantity record; it edits nothing and answers OK.
template <class Dialog>
int RunAbutmentVolumeDialog(wxWindow* parent, forms::DialogBlock block) {
    const CTarvoACalc* model = block.As<CTarvoACalc>();
    if (model == nullptr) return forms::kIdCancel;
    Dialog dialog(parent);
    dialog.m_volume.Copy(model->GetVolume());
    dialog.ShowModal();
    return forms::kIdOk;
}

ZW_REGISTER_DIALOG("CQuantityResultDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutmentVolumeDialog<CQuantityResultDlg>(parent, block);
});
ZW_REGISTER_DIALOG("CCostResultDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunAbutmentVolumeDialog<CCostResultDlg>(parent, block);
});
}  // namespace

}  // namespace abutment::ui
