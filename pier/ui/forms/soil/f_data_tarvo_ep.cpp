/*
 * Shows and edits the earth-pressure record that the document's current member and level select.
 * Both are read from the document at every call, so the form keeps no selection of its own.
 * ParametersOf turns the pair into what the dialogs need and the status bits to clear. OnSettings
 * edits a copy and, after OK, stores it, clears those bits, marks the document modified and
 * displays again; OnDetail picks a read-only dialog by input method, member and level and takes
 * nothing back.
 */
#include "pier/ui/forms/soil/f_data_tarvo_ep.h"

#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/soil/step_pressure_reference.h"

namespace pier::ui {

int CFDataTarvoEp::Member() { return Document().m_nStepPressureMember; }

int CFDataTarvoEp::Level() { return Document().m_nStepPressureLevel; }

void CFDataTarvoEp::Display() {
    // The lookup counts the level the other way round: level 0 (level 1) is passed as 1, and level
    // 1 (level 2) as 0.
    const CEarthPressInfo* record = calc::GetStepEarthPressInfo(Model(), Member(), 1 - Level());
    if (record == nullptr) return;
    Out().SetText(kInputMethod, GetEpInputMethodName(record->m_nInputMethod));
    Out().SetText(kRule, GetEpActivePassiveRuleName(record->m_nActivePassiveRule));
    // Input method 0 means computed coefficients. With any other method the water level has no
    // say, so both values show the stars and are disabled with their labels.
    const bool computed = record->m_nInputMethod == 0;
    Out().SetText(kWaterNormal, computed ? GetConsiderName(record->m_bWaterOrdinary, 1) : kNotApplicable);
    Out().SetText(kWaterSeismic, computed ? GetConsiderName(record->m_bWaterSeismic, 1) : kNotApplicable);
    for (int id : {kWaterNormalLabel, kWaterNormal, kWaterSeismicLabel, kWaterSeismic}) Out().Enable(id, computed);
}

// The clear masks of the four uses, 0xC, 0x10, 0xC60 and 0x380, have no bit in common, so a change
// to one use names only its own calculation status. A new use needs bits that keep this so.
std::optional<CFDataTarvoEp::ModeParameters> CFDataTarvoEp::ParametersOf(const CTarvoPCalc& model, int member,
                                                                         int level) {
    if (member == calc::StepPressureMember::Column) {
        const double height = GetStepEarthPressReferenceHeight(model, 1);
        if (level == 0) return ModeParameters{0, height, {1, 1}, {1, 1}, 0xC};
        // The column at level 2 has a single buoyancy case: a set water flag gives {0, 1},
        // buoyancy considered, and a cleared one {1, 0}, buoyancy ignored. At level 1 both cases
        // are in use.
        const bool water = model.GetColumnInfo().m_eqBasic.m_bWaterLevel != 0;
        return ModeParameters{0, height, {1, 1}, water ? std::array<std::int32_t, 2>{0, 1} : std::array<std::int32_t, 2>{1, 0},
                              0x10};
    }
    if (member == calc::StepPressureMember::Footing) {
        const double height = GetStepEarthPressReferenceHeight(model, 0);
        if (level == 0) return ModeParameters{3, height, {1, 1}, {1, 1}, 0xC60};
        std::array<std::int32_t, 2> types{1, 1};
        switch (model.GetEqCaseRoot().m_nMotionRule) {
            case 1: types = {1, 0}; break;
            case 2: types = {0, 1}; break;
            default: break;
        }
        return ModeParameters{3, height, types, {1, 1}, 0x380};
    }
    return std::nullopt;
}

void CFDataTarvoEp::ZeroUnusedSurchargeHeight() {
    if (Model().GetSoilData().m_nShape != 0) return;
    CTarvoSoilData soil = Model().GetSoilData();
    soil.m_dHd = 0.0;
    Model().SetSoilData(soil);
}

void CFDataTarvoEp::OnSettings() {
    const int member = Member(), level = Level();
    // A member other than the two does nothing, not even the surcharge height.
    if (!ParametersOf(Model(), member, level)) return;
    ZeroUnusedSurchargeHeight();
    // Read again because the soil record may just have been set. The result can be dereferenced
    // without a test, since whether there is one depends on the member alone, checked above.
    const ModeParameters mode = *ParametersOf(Model(), member, level);
    CEarthPressInfo* record = calc::GetStepEarthPressInfo(Model(), member, 1 - level);
    if (record == nullptr) return;
    StepEarthPressBlock block;
    block.record.CopyFrom(*record);
    block.kind = mode.kind;
    block.surchargeHeight = Model().GetSoilData().m_dHd;
    block.surchargeSlope = Model().GetSoilData().m_dThetaD;
    block.referenceHeight = mode.referenceHeight;
    block.level = level;
    block.typeFlags = mode.typeFlags;
    block.waterFlags = mode.waterFlags;
    // The dialog worked on the block's copy, so leaving here on a cancel keeps the record and the
    // calculation status as they were.
    if (forms::OpenDialog(Opener(), kStepEarthPressDialog, block) != forms::kIdOk) return;
    record->CopyFrom(block.record);
    Model().ClearCalcDone(mode.clearMask);
    MarkModified();
    Display();
}

void CFDataTarvoEp::OnDetail() {
    const int member = Member(), level = Level();
    const std::optional<ModeParameters> mode = ParametersOf(Model(), member, level);
    if (!mode) return;
    const CEarthPressInfo* record = calc::GetStepEarthPressInfo(Model(), member, 1 - level);
    if (record == nullptr) return;
    const bool column = member == calc::StepPressureMember::Column;
    // Entered pressures go to a force dialog, computed ones to a coefficient sheet further down.
    // Only the sheet's block carries the surcharge height, so only that path zeroes it first.
    if (record->m_nInputMethod != 0) {
        EarthPressForceBlock block;
        block.record.CopyFrom(*record);
        block.kind = mode->kind;
        block.level = level;
        // The column's force table shows the buoyancy columns, the footing's the ground motions.
        block.caseFlags = column ? mode->waterFlags : mode->typeFlags;
        forms::OpenDialog(Opener(), column ? kEarthPressForceHeightDialog : kEarthPressForceDialog, block);
        return;
    }
    ZeroUnusedSurchargeHeight();
    EpCoefficientSheetBlock block;
    block.record.CopyFrom(*record);
    block.surchargeHeight = Model().GetSoilData().m_dHd;
    block.kind = mode->kind;
    block.referenceHeight = mode->referenceHeight;
    // The second mode is 1 for the column at level 1 only; the other three sheets get {0, 0}.
    block.modes = {0, column && level == 0 ? 1 : 0};
    const forms::DialogKey sheet = column ? (level != 0 ? kColumnLv2EpSheet : kColumnEpSheet)
                                   : (level != 0 ? kSafetyLv2EpSheet : kTarvoEpSheet);
    forms::OpenDialog(Opener(), sheet, block);
}

}  // namespace pier::ui
