#include "pier/ui/dialogs/earth/step_earth_press_presenter.h"

namespace pier::ui {

forms::DialogKey StepEarthPressPresenter::DetailKey() const {
    if (ForcesEntered()) return Column() ? kEarthPressForceHeightDialog : kEarthPressForceDialog;
    if (Column()) return Level2() ? kColumnLv2EpSheet : kColumnEpSheet;
    return Level2() ? kSafetyLv2EpSheet : kTarvoEpSheet;
}

bool StepEarthPressPresenter::RunDetail(forms::FormOpener& opener) {
    const forms::DialogKey key = DetailKey();
    if (ForcesEntered()) {
        EarthPressForceBlock force;
        force.record.CopyFrom(block_.record);
        force.kind = block_.kind;
        force.level = block_.level;
        // The column's table shows the buoyancy columns, the footing's the ground motions.
        force.caseFlags = Column() ? block_.waterFlags : block_.typeFlags;
        force.editable = 1;
        if (forms::OpenDialog(opener, key, force) != forms::kIdOk) return false;
        block_.record.CopyFrom(force.record);
        return true;
    }
    EpCoefficientSheetBlock sheet;
    sheet.record.CopyFrom(block_.record);
    // The sheets take the surcharge slope as the initial α of "α,Hを初期設定".
    sheet.surchargeHeight = block_.surchargeSlope;
    sheet.kind = block_.kind;
    sheet.referenceHeight = block_.referenceHeight;
    // The kH flag of the column sheets: shown at level 1 only.
    sheet.modes = {0, Column() && !Level2() ? 1 : 0};
    sheet.editable = 1;
    if (forms::OpenDialog(opener, key, sheet) != forms::kIdOk) return false;
    block_.record.CopyFrom(sheet.record);
    return true;
}

}  // namespace pier::ui
