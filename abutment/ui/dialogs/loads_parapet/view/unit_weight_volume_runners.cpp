// The abutment's unit-weight sheet (124) and quantity data (415) as its openers open them: the
// shared windows on the abutment's tables, on a copy that goes back on OK.

#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "common/ui/dialogs/quantities/view/volume_data_dlg.h"
#include "common/ui/dialogs/view/unit_weight_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace abutment::ui {

namespace unit_weight_volume_registrations {

ZW_REGISTER_DIALOG(kAbutmentUnitWeightSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* weights = block.As<UnitWeightBlock>();
    if (weights == nullptr) return forms::kIdCancel;
    CDataUWPropSheet sheet(parent, AbutmentUnitWeightLayout());
    sheet.Presenter().CopyInValues(weights->weights.data(), weights->weights.size(), weights->unitSystem);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    for (std::size_t i = 0; i < weights->weights.size(); ++i) weights->weights[i] = sheet.Presenter().Value(i);
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kAbutmentVolumeDataDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* values = block.As<VolumeDataValues>();
    if (values == nullptr) return forms::kIdCancel;
    CVolumeDataDlg dialog(parent, AbutmentVolumeDataLayout());
    dialog.Presenter().CopyIn(*values);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    *values = dialog.Presenter().Result();
    return forms::kIdOk;
});

}  // namespace unit_weight_volume_registrations

}  // namespace abutment::ui
