#include "pier/ui/dialogs/earth/step_earth_press_presenter.h"

namespace pier::ui {

int StepEarthPressPresenter::TreatmentRadio() const {
    switch (block_.record.m_nActivePassiveRule) {
        case 0: return kJudgeId;
        case 1: return kActiveId;
        case 2: return kActiveOnlyId;
        default: return kLargerMomentId;
    }
}

bool StepEarthPressPresenter::IsEnabled(int id) const {
    switch (id) {
        case kJudgeId:
        case kActiveOnlyId:
        case kLargerMomentId: return !Level2();
        case kWaterOrdinaryId: return !ForcesEntered() && !Level2();
        case kWaterSeismicId: return !ForcesEntered();
        default: return true;
    }
}

bool StepEarthPressPresenter::IsWaterChecked(int id) const {
    if (id == kWaterOrdinaryId) return block_.record.m_bWaterOrdinary != 0;
    if (id == kWaterSeismicId) return block_.record.m_bWaterSeismic != 0;
    return false;
}

void StepEarthPressPresenter::Click(int id, bool checked) {
    CEarthPressInfo& r = block_.record;
    switch (id) {
        case kJudgeId:
        case kActiveId:
        case kActiveOnlyId:
        case kLargerMomentId:
            if (checked && IsEnabled(id)) r.m_nActivePassiveRule = id - kJudgeId;
            break;
        case kComputedId:
        case kEnteredId:
            if (checked) r.m_nInputMethod = id == kEnteredId ? 1 : 0;
            break;
        case kWaterOrdinaryId:
            if (IsEnabled(id)) r.m_bWaterOrdinary = checked ? 1 : 0;
            break;
        case kWaterSeismicId:
            if (IsEnabled(id)) r.m_bWaterSeismic = checked ? 1 : 0;
            break;
        default: break;
    }
}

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
