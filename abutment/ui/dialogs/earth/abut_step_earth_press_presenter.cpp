#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"

namespace abutment::ui {

int AbutStepEarthPressPresenter::HandlingRadio() const {
    switch (block_.record.m_nActivePassiveRule) {
        case 0: return kJudgeId;
        case 1: return kActiveId;
        case 2: return kActiveOnlyId;
        default: return kLargerMomentId;
    }
}

int AbutStepEarthPressPresenter::MethodRadio() const {
    switch (Method()) {
        case 1: return kForcesId;
        case 2: return kCoefficientsId;
        default: return kComputedId;
    }
}

bool AbutStepEarthPressPresenter::IsEnabled(int id) const {
    const bool selectable = block_.handlingSelectable != 0;
    switch (id) {
        case kJudgeId:
        case kActiveOnlyId:
        case kLargerMomentId: return !Level2() && selectable;
        // At level 2 the always-active radio stays, whatever the step's side.
        case kActiveId:
        case kHandlingGroupId: return Level2() || selectable;
        case kCoefficientsId: return AbutmentBack() && !Level2();
        case kWaterOrdinaryId: return Method() != 1 && !Level2();
        case kWaterSeismicId: return Method() != 1;
        default: return true;
    }
}

bool AbutStepEarthPressPresenter::IsWaterChecked(int id) const {
    if (id == kWaterOrdinaryId) return block_.record.m_bWaterOrdinary != 0;
    if (id == kWaterSeismicId) return block_.record.m_bWaterSeismic != 0;
    return false;
}

void AbutStepEarthPressPresenter::Click(int id, bool checked) {
    if (!IsEnabled(id)) return;
    CEarthPressInfo& r = block_.record;
    switch (id) {
        case kJudgeId:
        case kActiveId:
        case kActiveOnlyId:
        case kLargerMomentId:
            if (checked) r.m_nActivePassiveRule = id - kJudgeId;
            break;
        case kComputedId:
        case kForcesId:
        case kCoefficientsId:
            if (checked) r.m_nInputMethod = id - kComputedId;
            break;
        case kWaterOrdinaryId: r.m_bWaterOrdinary = checked ? 1 : 0; break;
        case kWaterSeismicId: r.m_bWaterSeismic = checked ? 1 : 0; break;
        default: break;
    }
}

forms::DialogKey AbutStepEarthPressPresenter::DetailKey() const {
    if (Method() == 1) return kAbutEarthPressForceDialog;
    if (Method() == 2) return kAbutEpCoefDialog;
    if (!AbutmentBack() && block_.memberKind != kEpMemberWall) return Level2() ? kAbutSafetyLv2EpSheet : kAbutTarvoEpSheet;
    return Level2() ? kAbutColumnLv2EpSheet : kAbutColumnEpSheet;
}

bool AbutStepEarthPressPresenter::RunDetail(forms::FormOpener& opener) {
    const forms::DialogKey key = DetailKey();
    CEarthPressInfo& record = block_.record;
    if (Method() == 1) {
        AbutEarthPressForceBlock force;
        force.record.CopyFrom(record);
        force.memberKind = block_.memberKind;
        force.abutmentBack = block_.abutmentBack;
        force.level2 = block_.level2;
        force.stateFlags = block_.stateFlags;
        force.loadWidth = record.m_nLoadWidthRule;
        force.editable = 1;
        if (forms::OpenDialog(opener, key, force) != forms::kIdOk) return false;
        record.CopyFrom(force.record);
        record.m_nLoadWidthRule = force.loadWidth;
        return true;
    }
    if (Method() == 2) {
        AbutEpCoefBlock coef;
        coef.loadWidth = record.m_nLoadWidthRule;
        coef.kh = record.m_dKH;
        coef.kv = record.m_dKV;
        coef.editable = 1;
        if (forms::OpenDialog(opener, key, coef) != forms::kIdOk) return false;
        record.m_nLoadWidthRule = coef.loadWidth;
        record.m_dKH = coef.kh;
        record.m_dKV = coef.kv;
        return true;
    }
    AbutEpSheetBlock sheet;
    sheet.record.CopyFrom(record);
    sheet.memberKind = block_.memberKind;
    sheet.defaultAlpha = block_.defaultAlpha;
    sheet.referenceHeight = block_.referenceHeight;
    sheet.editable = 1;
    const bool columnSheet = key.className == kAbutColumnEpSheet.className;
    if (columnSheet || key.className == kAbutColumnLv2EpSheet.className) {
        sheet.stepDirection = block_.stepDirection;
        sheet.abutmentSide = block_.abutmentSide;
    }
    // kH is the input dialog's at level 1 only.
    sheet.khShown = Level2() ? 0 : 1;
    if (columnSheet) sheet.loadWidth = record.m_nLoadWidthRule;
    if (forms::OpenDialog(opener, key, sheet) != forms::kIdOk) return false;
    record.CopyFrom(sheet.record);
    if (columnSheet && sheet.loadWidth >= 0) record.m_nLoadWidthRule = sheet.loadWidth;
    return true;
}

}  // namespace abutment::ui
