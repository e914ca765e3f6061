/*
 * Shows one earth-pressure record of the model, chosen by three selectors in the document, and
 * opens dialogs to edit it or look into it. Display, OnSettings and OnDetail each read the
 * selectors afresh through Selected, so no selection is held between calls. SelectedRecord then
 * turns the selection into a reference to the record. Only Display writes to the model directly,
 * to keep a locked rule in step, while OnDetail hands the dialogs copies.
 */
#include "abutment/ui/forms/earth/f_data_tarvo_ep.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"

namespace abutment::ui {

namespace {
std::int32_t MemberKindOf(int member) { return member == 1 ? kEpMemberWall : kEpMemberFooting; }
}  // namespace

CFDataTarvoEp::Selection CFDataTarvoEp::Selected() {
    const auto& selectors = Document().m_nEarthPressForm;
    Selection s;
    // Unexpected selector values fall back to a valid selection. For example (3, 0, 0) gives
    // member 3, level 1, step back, and a first selector of 2 would also give member 3.
    s.member = selectors[0] == 1 ? 1 : 3;
    s.level2 = selectors[1] == 1;
    s.abutmentBack = selectors[2] != 0;
    return s;
}

bool CFDataTarvoEp::IsLocked(const Selection& s) { return s.member == 3 && !s.abutmentBack && Model().IsStepOnBackSide(); }

CEarthPressInfo& CFDataTarvoEp::SelectedRecord(const Selection& s) {
    // The last argument counts the other way round from s.level2: 1 asks for level 1 and 0 for
    // level 2.
    return calc::GetEarthPressInfo(Model(), s.member, s.abutmentBack ? 1 : 0, s.level2 ? 0 : 1);
}

void CFDataTarvoEp::Display() {
    const Selection s = Selected();
    CEarthPressInfo& record = SelectedRecord(s);
    const bool locked = IsLocked(s);
    // Only the rule is taken over, from the abutment-back record of the same level. It must happen
    // before the rows are written, because the rule row below reads it from this record.
    if (locked)
        record.m_nActivePassiveRule =
            calc::GetEarthPressInfo(Model(), 3, 1, s.level2 ? 0 : 1).m_nActivePassiveRule;
    const bool entered = record.m_nInputMethod == 1;
    // The ordinary-pressure row needs level 1 as well as calculated pressures, while the seismic
    // row applies at both levels.
    Out().SetApplicable(kWaterOrdinary, {kWaterOrdinaryLabel}, !entered && !s.level2,
                        record.m_bWaterOrdinary != 0 ? "考慮する" : "考慮しない", kStars);
    Out().SetApplicable(kWaterSeismic, {kWaterSeismicLabel}, !entered,
                        record.m_bWaterSeismic != 0 ? "考慮する" : "考慮しない", kStars);
    Out().SetApplicable(kRule, {kRuleLabel}, !locked, GetEpActivePassiveRuleName(record.m_nActivePassiveRule), kStars);
    Out().SetText(kLockedNote, kLockedNoteText);
    Out().Show(kLockedNote, locked);
    Out().SetText(kInputMethod, GetEpInputMethodName(record.m_nInputMethod));
}

void CFDataTarvoEp::OnSettings() {
    const Selection s = Selected();
    // The form is redrawn only when the dialog reports a change.
    if (EditStepEarthPress(Opener(), Document(), MemberKindOf(s.member), s.abutmentBack, s.level2)) Display();
}

// The input method picks the dialog: 1 the entered forces, 2 the entered coefficients, anything
// else a coefficient sheet.
void CFDataTarvoEp::OnDetail() {
    const Selection s = Selected();
    const std::int32_t memberKind = MemberKindOf(s.member);
    const CEarthPressInfo& record = SelectedRecord(s);
    const double height = calc::GetEarthPressHeight(Model(), s.member);
    // Every dialog works on a copy that is dropped afterwards, whatever the answer.
    if (record.m_nInputMethod == 1) {
        AbutEarthPressForceBlock force;
        force.record.CopyFrom(record);
        force.memberKind = memberKind;
        force.abutmentBack = s.abutmentBack ? 1 : 0;
        force.level2 = s.level2 ? 1 : 0;
        force.stateFlags = EarthPressMotionFlags(Model(), s.level2);
        force.loadWidth = record.m_nLoadWidthRule;
        force.editable = 0;
        forms::OpenDialog(Opener(), kAbutEarthPressForceDialog, force);
        return;
    }
    if (record.m_nInputMethod == 2) {
        AbutEpCoefBlock coef;
        coef.loadWidth = record.m_nLoadWidthRule;
        coef.kh = record.m_dKH;
        coef.kv = record.m_dKV;
        coef.editable = 0;
        forms::OpenDialog(Opener(), kAbutEpCoefDialog, coef);
        return;
    }
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    AbutEpSheetBlock sheet;
    sheet.record.CopyFrom(record);
    sheet.memberKind = memberKind;
    sheet.referenceHeight = height;
    sheet.editable = 0;
    // A wall selection never counts as step back here, even with the side selector at 0, so it
    // goes on to the column sheets below.
    const bool stepBack = !s.abutmentBack && s.member == 3;
    if (stepBack) {
        sheet.defaultAlpha = EarthPressSlope(Model(), kEpMemberFooting);
        forms::OpenDialog(Opener(), s.level2 ? kAbutSafetyLv2EpSheet : kAbutTarvoEpSheet, sheet);
        return;
    }
    SoilOnFootingBlock soil;
    Model().GetSoilOnFooting(soil);
    // The column sheets start from the slope of the soil on the footing, the step-back sheets from
    // EarthPressSlope.
    sheet.defaultAlpha = soil.m_dAlpha;
    sheet.stepDirection = body.m_nStepPosition;
    sheet.abutmentSide = body.m_nAbutmentSide;
    sheet.khShown = s.level2 ? 0 : 1;
    forms::OpenDialog(Opener(), s.level2 ? kAbutColumnLv2EpSheet : kAbutColumnEpSheet, sheet);
}

}  // namespace abutment::ui
