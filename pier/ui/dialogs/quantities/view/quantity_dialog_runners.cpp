// The quantity dialogs as the forms open them through their dialog opener (forms/form_opener.h):
// "CVolumeDataDlg" (432) on the quantity record's values, "CCostCalcDlg" (435) on a copy of the
// quantity record with the column's shape.

#include "common/ui/dialogs/quantities/view/cost_calc_dlg.h"
#include "common/ui/dialogs/quantities/view/volume_data_dlg.h"
#include "pier/ui/dialogs/quantities/pier_cost_grid.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace quantity_dialog_registrations {

ZW_REGISTER_DIALOG(kVolumeDataDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    VolumeDataValues* values = block.As<VolumeDataValues>();
    if (values == nullptr) return forms::kIdCancel;
    CVolumeDataDlg dialog(parent);
    dialog.Presenter().CopyIn(*values);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *values = dialog.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kCostCalcDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    CostCalcBlock* cost = block.As<CostCalcBlock>();
    if (cost == nullptr) return forms::kIdCancel;
    TarvoVolumeCostData data(cost->volume);
    CostCalcPresenter presenter(data, PierCostGrid(cost->rectangularColumn, cost->hollowColumn, cost->volume.m_bPile != 0));
    CCostCalcDlg dialog(parent, presenter);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace quantity_dialog_registrations

}  // namespace pier::ui
