/*
 * Gathers what each dialog needs from several places in the model into one block, and after OK
 * puts the edited record back. The Edit functions share one order: find the stored record, fill
 * the block, run the dialog, copy back, set the modified flag, clear results.
 * EarthPressMotionFlags and EarthPressSlope supply derived inputs for that block, and
 * EarthPressClearMask says which results a changed record makes stale.
 */
#include "abutment/ui/dialogs/earth/earth_openers.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"

namespace abutment::ui {

namespace {
// The calculation's numbering of the members (earth_press_selection.h) for a dialog member kind.
int SelectionMemberOf(std::int32_t memberKind) {
    // A kind that is neither parapet nor wall counts as the footing, so a further member kind
    // would need its own line here.
    if (memberKind == kEpMemberParapet) return calc::EarthPressMember::Parapet;
    if (memberKind == kEpMemberWall) return calc::EarthPressMember::Wall;
    return calc::EarthPressMember::Footing;
}

}  // namespace

std::array<std::int32_t, 2> EarthPressMotionFlags(const CTarvoACalc& model, bool level2) {
    if (!level2) return {1, 1};
    const std::int32_t rule = model.GetEqCaseRoot().m_nMotionRule;
    // Rule 1 gives {1, 0} and rule 2 gives {0, 1}; any other value leaves both types on.
    if (rule == 1) return {1, 0};
    if (rule == 2) return {0, 1};
    return {1, 1};
}

double EarthPressSlope(const CTarvoACalc& model, std::int32_t memberKind) {
    SoilOnFootingBlock soil;
    model.GetSoilOnFooting(soil);
    if (memberKind == kEpMemberWall) return soil.m_dAlpha;
    // Shape 0 forces a level surface, whatever angle m_dThetaD still holds.
    if (memberKind == kEpMemberFooting) return soil.m_nShape == 0 ? 0.0 : soil.m_dThetaD;
    return 0.0;
}

std::int32_t EarthPressClearMask(std::int32_t memberKind, bool level2) {
    if (memberKind == kEpMemberParapet) return 0x3;
    if (memberKind == kEpMemberWall) return 0xC;
    // 0x7E0 is bits 5 to 10 and 0x180 is bits 7 and 8, so a level-1 footing change clears the
    // level-2 results too.
    return level2 ? 0x180 : 0x7E0;
}

bool EditStepEarthPress(forms::FormOpener& opener, CTamsoloDoc& document, std::int32_t memberKind, bool abutmentBack,
                        bool level2) {
    CTarvoACalc& model = document.GetModel();
    const int member = SelectionMemberOf(memberKind);
    const int level1 = level2 ? 0 : 1;
    // A reference into the model, not a copy: the CopyFrom after OK writes the model through it.
    CEarthPressInfo& stored = calc::GetEarthPressInfo(model, member, abutmentBack ? 1 : 0, level1);

    AbutStepEarthPressBlock block;
    block.record.CopyFrom(stored);
    block.memberKind = memberKind;
    block.abutmentBack = abutmentBack ? 1 : 0;
    block.level2 = level2 ? 1 : 0;
    if (memberKind == kEpMemberFooting && !abutmentBack && model.IsStepOnBackSide()) {
        block.handlingSelectable = 0;
        // The rule is borrowed from the abutment-back record of the same level. The record goes
        // back whole on OK, so the step-back record then holds this rule as well.
        block.record.m_nActivePassiveRule = calc::GetEarthPressInfo(model, member, 1, level1).m_nActivePassiveRule;
    }
    block.stateFlags = EarthPressMotionFlags(model, level2);
    block.defaultAlpha = EarthPressSlope(model, memberKind);
    block.referenceHeight = calc::GetEarthPressHeight(model, member);
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    block.stepDirection = body.m_nStepPosition;
    block.abutmentSide = body.m_nAbutmentSide;

    if (forms::OpenDialog(opener, kAbutStepEarthPressDialog, block) != forms::kIdOk) return false;
    stored.CopyFrom(block.record);
    document.SetModifiedFlag(true);
    model.ClearCalcDone(EarthPressClearMask(memberKind, level2));
    return true;
}

bool EditParapetEarthPress(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    CEarthPressInfo& stored = calc::GetEarthPressInfo(model, calc::EarthPressMember::Parapet, 1, 1);
    AbutEpSheetBlock block;
    block.record.CopyFrom(stored);
    block.memberKind = kEpMemberParapet;
    block.editable = 1;
    // The common page pictures the parapet with its approach slab when one is installed.
    block.pictureVariant = model.GetParapetInfo().m_nApproachSlab != 0 ? 1 : 0;
    if (forms::OpenDialog(opener, kAbutParapetEpSheet, block) != forms::kIdOk) return false;
    stored.CopyFrom(block.record);
    document.SetModifiedFlag(true);
    // The parapet's mask is 0x3 at either level, so the level argument makes no difference here.
    model.ClearCalcDone(EarthPressClearMask(kEpMemberParapet, false));
    return true;
}

bool EditFootingLevel2Data(forms::FormOpener& opener, CTamsoloDoc& document,
                           const std::function<void()>& rerunLevel1Shear) {
    CTarvoACalc& model = document.GetModel();
    CHorizontEnduranceData& stored = model.GetHorizontEnduranceInfo().m_data[0];
    FootingLevel2DataBlock block;
    block.data.CopyFrom(stored);
    block.khcGOpen = FootingLevel2AsksKhcG(model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure)) ? 1 : 0;
    const CalcCaseLists& cases = model.GetCalcCases();
    for (int i = 0; i < cases.GetCalcCaseCount(0); ++i) {
        const CTarvoCalcCaseInfo* calcCase = cases.GetCalcCase(0, i);
        // A null case still takes a place with an empty name. Skipping it would shift the later
        // names: with the second of three cases null, index 2 must still find the third name.
        block.caseNames.push_back(calcCase != nullptr ? calcCase->m_strName : std::string());
    }
    if (forms::OpenDialog(opener, kFootingLevel2DataDialog, block) != forms::kIdOk) return false;
    stored.CopyFrom(block.data);
    document.SetModifiedFlag(true);
    // Whether the level-1 shear is re-run is read before the level-2 results go.
    const bool rerun = model.GetFootingOptionRecord().Get(kFootLevel1RefersLevel2Bars) != 0 &&
                       model.IsCalcDone(CTarvoACalc::kFootingShear, 0) != 0;
    model.ClearCalcDone(0x180);
    // The re-run comes after the copy-back and the clearing, so it works on the new data. An empty
    // std::function would throw when called, hence the test.
    if (rerun && rerunLevel1Shear) rerunLevel1Shear();
    return true;
}

}  // namespace abutment::ui
