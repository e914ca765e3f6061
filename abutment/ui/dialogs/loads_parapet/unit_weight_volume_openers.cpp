/*
 * Describes the abutment's unit-weight sheet and quantity dialog as tables for shared presenters,
 * and carries their values between dialog and model. Both edit functions follow one path: copy out
 * of the model, open the dialog on the copy, and on OK write back, mark the document modified and
 * clear the results that depend on the data. Any other answer returns false with the model
 * untouched.
 */
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/structure/volume.h"

namespace abutment::ui {

const UnitWeightSheetLayout& AbutmentUnitWeightLayout() {
    using M = CTarvoACalc;
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid. Each soil appears twice, on a slot and on the one after it: controls 1156 to
    // 1159 take the first, 1160 to 1163 the second. The two slots of a soil must therefore stay
    // adjacent in the model's index.
    static const UnitWeightSheetLayout layout{{{
                                                  {"コンクリート",
                                                   198,
                                                   {{"竪壁部", 1145, nullptr, 1147, M::kWeightWallConcrete},
                                                    {"底版部", 1146, nullptr, 1148, M::kWeightFootingConcrete}}},
                                                  {"水", 199, {{"水", 1141, nullptr, 1142, M::kWeightWater}}},
                                                  {"土",
                                                   200,
                                                   {{"支持地盤", 1156, nullptr, -1, M::kWeightBearingGround},
                                                    {"支持地盤", 1160, nullptr, -1, M::kWeightBearingGround + 1},
                                                    {"上載土", 1157, nullptr, -1, M::kWeightSurchargeSoil},
                                                    {"上載土", 1161, nullptr, -1, M::kWeightSurchargeSoil + 1},
                                                    {"裏込め土", 1158, nullptr, -1, M::kWeightBackfill},
                                                    {"裏込め土", 1162, nullptr, -1, M::kWeightBackfill + 1},
                                                    {"段差背面土圧用", 1159, nullptr, -1, M::kWeightStepBackSoil},
                                                    {"段差背面土圧用", 1163, nullptr, -1, M::kWeightStepBackSoil + 1}}},
                                              }},
                                              1149,
                                              -1,
                                              -1};
    return layout;
}

const VolumeDataLayout& AbutmentVolumeDataLayout() {
    // The last number of each row runs from 0 to 5 in the order of the values filled by
    // VolumeDataFromRecord, with the wall's reinforcement at 4 and the footing's at 5. Those two
    // rows have a control id, 1720 or 1721, where the others have a fixed unit text.
    static const VolumeDataLayout layout{
        415,
        fields::RangeFamily::B,
        {{"斜面の勾配 α(&A)", 1714, 85.0, "%10.2f", "度", -1, 0},
         {"竪壁中心・底版下面からの掘削深さ Ｈ(&H)", 1715, 10000.0, "%10.3f", "m", -1, 1},
         {"掘削余裕幅 ｄ(&D)", 1716, 10000.0, "%10.3f", "m", -1, 2},
         {"掘削勾配(1:n) ｎ(&N)", 1717, 1000.0, "%10.2f", "", -1, 3},
         {"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(竪壁部)(&W)", 1718, 1000.0, "%10.3f", nullptr, 1720, 4},
         {"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(底版部)(&F)", 1719, 1000.0, "%10.3f", nullptr, 1721, 5}},
        false};
    return layout;
}

// Goes through the record's named indices, so the dialog's order does not depend on the array's. A
// value added here needs its counterpart in VolumeDataToRecord, or an edit of it would be lost on
// OK.
VolumeDataValues VolumeDataFromRecord(const CTarvoVolume& volume) {
    VolumeDataValues values;
    values.slopeAngle = volume.m_dValues[CTarvoVolume::kSlopeAngleValue];
    values.excavationDepth = volume.m_dValues[CTarvoVolume::kExcavationDepthValue];
    values.excavationMargin = volume.m_dValues[CTarvoVolume::kExcavationMarginValue];
    values.excavationSlope = volume.m_dValues[CTarvoVolume::kExcavationSlopeValue];
    values.rebarPerConcrete[0] = volume.m_dValues[CTarvoVolume::kWallRebarRateValue];
    values.rebarPerConcrete[1] = volume.m_dValues[CTarvoVolume::kFootingRebarRateValue];
    return values;
}

// Writes six named slots and leaves the rest of the volume record as it is.
void VolumeDataToRecord(const VolumeDataValues& values, CTarvoVolume& volume) {
    volume.m_dValues[CTarvoVolume::kSlopeAngleValue] = values.slopeAngle;
    volume.m_dValues[CTarvoVolume::kExcavationDepthValue] = values.excavationDepth;
    volume.m_dValues[CTarvoVolume::kExcavationMarginValue] = values.excavationMargin;
    volume.m_dValues[CTarvoVolume::kExcavationSlopeValue] = values.excavationSlope;
    volume.m_dValues[CTarvoVolume::kWallRebarRateValue] = values.rebarPerConcrete[0];
    volume.m_dValues[CTarvoVolume::kFootingRebarRateValue] = values.rebarPerConcrete[1];
}

bool EditUnitWeights(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    UnitWeightBlock block;
    model.GetUnitWeights(block.weights);
    // The unit system goes along only to inform the dialog; it is not written back.
    block.unitSystem = model.GetOptionRecord().m_nUnitSystem;
    if (forms::OpenDialog(opener, kAbutmentUnitWeightSheet, block) != forms::kIdOk) return false;
    model.SetUnitWeights(block.weights);
    document.SetModifiedFlag(true);
    // Runs on every OK, even when no weight was changed. The mask 0x7EF shares no bit with the
    // 0x1800 of the volume data, so the quantities and cost keep their state here.
    model.ClearCalcDone(kUnitWeightClearMask);
    return true;
}

bool EditVolumeData(forms::FormOpener& opener, CTamsoloDoc& document) {
    CTarvoACalc& model = document.GetModel();
    VolumeDataValues values = VolumeDataFromRecord(model.GetVolume());
    if (forms::OpenDialog(opener, kAbutmentVolumeDataDialog, values) != forms::kIdOk) return false;
    // The record is changed only after OK, since the dialog worked on the local values.
    VolumeDataToRecord(values, model.GetVolume());
    document.SetModifiedFlag(true);
    model.ClearCalcDone(kVolumeDataClearMask);
    return true;
}

}  // namespace abutment::ui
