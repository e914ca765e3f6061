// The step earth-pressure dialogs answer the opener seam under their class names:
//   "CStepEarthPressDlg" 214         StepEarthPressBlock   (the step earth-pressure form's settings)
//   "CEarthPressForceHeightDlg" 808  EarthPressForceBlock  (the column; the form's "詳細..." read-only,
//   "CEarthPressForceDlg" 644        EarthPressForceBlock   214's "詳細(&D)..." editable)
// (pier/ui/forms/soil/earth_press_blocks.h). Each works on a copy; OK hands it back.

#include "common/model/globals.h"
#include "pier/ui/dialogs/earth/view/step_earth_dialogs.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace step_earth_runners {

ZW_REGISTER_DIALOG(kStepEarthPressDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    StepEarthPressBlock* settings = block.As<StepEarthPressBlock>();
    if (settings == nullptr) return forms::kIdCancel;
    StepEarthPressBlock copy = *settings;
    CStepEarthPressDlg dialog(parent, copy);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    settings->record.CopyFrom(copy.record);
    return forms::kIdOk;
});

forms::DialogRunner ForceRunner(EarthPressForcePresenter::Kind kind) {
    return [kind](wxWindow* parent, int, forms::DialogBlock block) {
        EarthPressForceBlock* forces = block.As<EarthPressForceBlock>();
        if (forces == nullptr) return forms::kIdCancel;
        EarthPressForceBlock copy;
        copy.record.CopyFrom(forces->record);
        copy.kind = forces->kind;
        copy.level = forces->level;
        copy.caseFlags = forces->caseFlags;
        copy.editable = forces->editable;
        CEarthPressForceDlg dialog(parent, kind, copy, g_UnitSystem);
        if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
        if (copy.editable != 0) forces->record.CopyFrom(copy.record);
        return forms::kIdOk;
    };
}

ZW_REGISTER_DIALOG(kEarthPressForceHeightDialog.className, ForceRunner(EarthPressForcePresenter::Kind::ColumnHeight808));
ZW_REGISTER_DIALOG(kEarthPressForceDialog.className, ForceRunner(EarthPressForcePresenter::Kind::StepForce644));

}  // namespace step_earth_runners

}  // namespace pier::ui
