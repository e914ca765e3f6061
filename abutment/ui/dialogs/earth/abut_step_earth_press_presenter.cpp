/*
 * Chooses the detail dialog for one earth-pressure record and carries its result back. The stored
 * method selects the force table, the coefficient dialog or a coefficient sheet; for a sheet,
 * side, member and level pick which one. RunDetail fills the matching block from the record, opens
 * the dialog and writes back only on OK, so that any other result leaves the record as it was.
 */
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"

namespace abutment::ui {

int AbutStepEarthPressPresenter::MethodRadio() const {
    switch (Method()) {
        case 1: return kForcesId;
        case 2: return kCoefficientsId;
        default: return kComputedId;
    }
}

bool AbutStepEarthPressPresenter::IsOwnEnabled(int id) const {
    switch (id) {
        // At level 2 the group stays enabled even when handlingSelectable is 0.
        case kHandlingGroupId: return Level2() || HandlingSelectable();
        case kCoefficientsId: return AbutmentBack() && !Level2();
        default: return true;
    }
}

forms::DialogKey AbutStepEarthPressPresenter::DetailKey() const {
    if (Method() == 1) return kAbutEarthPressForceDialog;
    if (Method() == 2) return kAbutEpCoefDialog;
    // A wall takes the column sheets on either side; the step sheets are for the other members
    // behind the step.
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
        // Set after CopyFrom, so that the dialog's radio choice has the last word over the copied
        // record.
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
    // Both column sheets have the number 128, so the class name has to tell the levels apart.
    const bool columnSheet = key.className == kAbutColumnEpSheet.className;
    if (columnSheet || key.className == kAbutColumnLv2EpSheet.className) {
        sheet.stepDirection = block_.stepDirection;
        sheet.abutmentSide = block_.abutmentSide;
    }
    // kH is the input dialog's at level 1 only.
    sheet.khShown = Level2() ? 0 : 1;
    // The level-2 column sheet keeps the default -1, with which its common page shows the record's
    // own rule until a radio is clicked.
    if (columnSheet) sheet.loadWidth = record.m_nLoadWidthRule;
    if (forms::OpenDialog(opener, key, sheet) != forms::kIdOk) return false;
    record.CopyFrom(sheet.record);
    // A negative load width stands for no choice and must not overwrite the record's rule.
    if (columnSheet && sheet.loadWidth >= 0) record.m_nLoadWidthRule = sheet.loadWidth;
    return true;
}

}  // namespace abutment::ui
