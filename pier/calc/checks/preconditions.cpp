/*
 * Decides whether a calculation of the given type may start, showing a message for the first thing
 * that stops it. CheckCalcPreconditions puts the type's own checks between two passes over the
 * input ranges, and each check returns 1 to go on or 0 to stop. The own checks run in a fixed
 * order and also write to the model: the total height, the check widths, the column's hollow flag
 * and the refreshed footing shape are stored on the way. A run that fails late therefore leaves
 * the earlier values stored.
 */
#include "pier/calc/checks/preconditions.h"

#include "common/model/text/unit_weight_message.h"
#include "common/pile/arrangement/pile_layout_input.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/calc/quantities/model_quantity_sources.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"

#include <utility>

namespace pier::calc {

namespace preconditions_detail {

// Footing dimensions along (first) and across (second) the bridge axis.
std::pair<double, double> PlanDimensions(const CTarvoPCalc& model) {
    // Length and width follow the footing's step direction, so they swap when that is 1: a length
    // of 10 and a width of 6 then give 6 along the axis and 10 across.
    const double l = model.GetFootingShapeRecord().m_dLength, w = model.GetFootingShapeRecord().m_dWidth;
    return model.GetStepDirection() == 1 ? std::pair{w, l} : std::pair{l, w};
}

// Returns 0 in every case, so a check can show its message and fail in one return statement.
int Fail(const char* text) {
    ShowCalcMessage(text);
    return 0;
}

int StabilityDone(const CTarvoPCalc& model) {
    return model.IsCalcDone(CalcBit::Stability, 0) != 0 ? 1 : Fail("安定計算を行っていません");
}

}  // namespace preconditions_detail

using namespace preconditions_detail;

void ReportBadUnitWeight(const std::string& part) { ShowUnitWeightError(part, GetAppTitle()); }

void UpdateColumnCheckWidths(CTarvoPCalc& model) {
    CTarvoStructPier& pier = model.GetStructPierRecord();
    if (pier.m_nColumnShape == 1) {
        // For a round column m_dB3 alone counts and m_dL3 is ignored: 2.5 gives 2.0 for both
        // widths.
        pier.m_dCheckWidthB = pier.m_dCheckWidthL = RoundLength(0.8 * pier.m_dB3);
    } else {
        pier.m_dCheckWidthB = pier.m_dB3;
        pier.m_dCheckWidthL = pier.m_dL3;
    }
}

int CheckUnitWeights(CTarvoPCalc& model, int /*type*/) {
    const CUnitWeight& w = model.GetUnitWeight();
    const struct {
        const char* part;
        double wet;
        double submerged;
    } weights[] = {
        {"水", w.m_dWater, 0.0},
        {"支持地盤", w.m_dGround, w.m_dGroundSubmerged},
        {"上載土", w.m_dSurcharge, w.m_dSurchargeSubmerged},
        {"段差背面土圧用", w.m_dStepSoil, w.m_dStepSoilSubmerged},
    };
    for (const auto& weight : weights) {
        // Zero passes, a negative weight fails. Water has no submerged weight, and its 0.0 keeps
        // the second test quiet.
        if (weight.wet < 0.0 || weight.submerged < 0.0) {
            ReportBadUnitWeight(weight.part);
            return 0;
        }
    }
    // The ground line of a sloping surcharge must stay clear of the footing underside.
    if (model.GetSoilData().m_nShape == kSurchargeConstantSlope && CheckSoilExcavationLine(model) < 0.0)
        return Fail(kGroundLineCutsFooting);
    return 1;
}

int CheckBeamShape(CTarvoPCalc& model, int /*type*/) {
    if (model.GetUnitWeight().m_dBeamConcrete < 0.0) {
        ReportBadUnitWeight("梁部");
        return 0;
    }
    const CTarvoStructPier& pier = model.GetStructPier();
    // Equal widths fail too, but only where the top shape is not 0.
    if (pier.m_nTopShape != 0 && pier.m_dB1 <= pier.m_dBT) return Fail("梁天端幅(B1)が架違い幅(BT)以下になっています");
    // Each side must reach at least half of L1 on its own: with L1 = 10, sides of 6.0 and 4.5 fail
    // because 5.0 exceeds 4.5.
    if (pier.m_dL1 / 2.0 > pier.m_dL1L || pier.m_dL1 / 2.0 > pier.m_dL1R)
        return Fail("梁天端幅(L1)が梁下端幅(L2)より小さくなっています");
    if (pier.m_dB1 < pier.m_dB2) return Fail("梁天端幅(B1)が梁下端幅(B2)より小さくなっています");
    return 1;
}

int CheckColumnShape(CTarvoPCalc& model, int type) {
    if (model.GetUnitWeight().m_dColumnConcrete < 0.0) {
        ReportBadUnitWeight("柱部");
        return 0;
    }
    CTarvoStructPier& pier = model.GetStructPierRecord();
    // Stored before the shape tests, so the total height is current even when one of them fails.
    pier.m_dTotalHeight = pier.m_dH + model.GetFootingThickness();
    const auto [along, across] = PlanDimensions(model);
    if (pier.m_dB3 < 0.0) return Fail("橋軸方向の柱幅が不正です");
    if (pier.m_dB3 > along) return Fail("橋軸方向の柱幅が大き過ぎます");
    if (pier.m_dL3 < 0.0) return Fail("直角方向の柱幅が不正です");
    if (pier.m_dL3 > across) return Fail("直角方向の柱幅が大き過ぎます");
    if (pier.m_dH1 + pier.m_dH2 > pier.m_dH) return Fail("梁部の高さが橋脚高(底版天端以上)より大きい");
    for (int side = 1; side <= 4; ++side)
        if (model.GetEdgeDistance(side, 0) < 0.0) return Fail("柱の位置が不正です\n柱中心位置または寸法を訂正して下さい");
    if (pier.m_bHollow != 0) {
        // The hollow's lower end is measured from the column base, so adding the base level
        // compares it with the footing underside: a level of 2.0 with −2.0 gives 0 and fails.
        if (pier.m_dColumnBaseLevel + pier.m_dHollowBottom <= 0.0) return Fail("中空部下端位置が底版下面以下になっています");
        if (pier.m_dBV >= pier.m_dB3) return Fail("橋軸方向中空部幅が柱幅以上になっています");
        if (pier.m_dBVA > pier.m_dBV) return Fail("橋軸方向中空部上端幅が中空部最大幅より大きい");
        if (pier.m_dBVB > pier.m_dBV) return Fail("橋軸方向中空部下端幅が中空部最大幅より大きい");
        if (pier.m_nColumnShape != 1) {
            if (pier.m_dLV >= pier.m_dL3) return Fail("直角方向中空部幅が柱幅以上になっています");
            if (pier.m_dLVA > pier.m_dLV) return Fail("直角方向中空部上端幅が中空部最大幅より大きい");
            if (pier.m_dLVB > pier.m_dLV) return Fail("直角方向中空部下端幅が中空部最大幅より大きい");
        }
    }
    UpdateColumnCheckWidths(model);
    if (type == CalcType::ColumnLevel1 || type == CalcType::ColumnLevel2) {
        // The negated comparison also refuses a NaN height, which a test for zero or less would
        // let through.
        if (!(pier.m_dH > 0.0)) return Fail("柱高が設定されていません");
        if (model.GetColumnInfo().CheckLateralTies(1, type == CalcType::ColumnLevel1 ? 1 : 0) == 0) return 0;
        if (type == CalcType::ColumnLevel1 && model.GetCalcCaseCount(0) + model.GetCalcCaseCount(1) == 0)
            return Fail("荷重ｹｰｽが設定されていません");
    }
    // ColumnSectionChange reads the flag from the column's record, so it has to follow the pier's.
    model.GetColumnInfo().m_bHollow = pier.m_bHollow;
    return 1;
}

void CopyFootingLevel2Data(CTarvoPCalc& model) {
    CFootingOption options;
    model.GetFootingOption(options);
    if (model.GetFoundationType() != 0 || options.Get(kFootColumnLevel2Data) == 0) return;
    for (int d = 0; d < 2; ++d) {
        const CEqLV2SuperStructWeightInfo& column = model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)];
        model.GetLevel2SuperWeight(d, 0).CopyFrom(column);
        model.GetLevel2SuperWeight(d, 1).CopyFrom(column);
    }
}

int CheckFootingShape(CTarvoPCalc& model, int type) {
    UpdateColumnCheckWidths(model);
    // Unlike the beam and column concrete, a weight of 0 is refused here too.
    if (!(model.GetUnitWeight().m_dFootingConcrete > 0.0)) {
        ReportBadUnitWeight("底版部");
        return 0;
    }
    // The profile is read right after, so the footing's shape has to be refreshed first.
    model.UpdateFootingShape();
    const FootingProfile p = ReadFootingProfile(model);
    // Equality fails as well, so some length must remain beside the slopes and flats: 2 + 3 + 2 +
    // 3 on a length of 10 is refused.
    if (p.underSlope1 + p.underFlat1 + p.underSlope2 + p.underFlat2 >= p.length)
        return Fail("底版底面の段差部の幅が底版全幅以上となっています");
    if (!(p.t0 > 0.0)) return Fail("つま先１段目の底版先端の高さを設定してください");
    if (p.underRise1 + p.underRise2 > p.t0) return Fail("底版底面の段差部が高すぎます");
    if (!(p.length > 0.0) || !(p.width > 0.0)) return Fail("段差方向の幅を設定してください");
    if (model.GetFoundationType() != 0) {
        // The piles' diameter takes the footing's sections, the pile drawing and the quantities.
        const CTarvoPileArrangement& piles = model.GetPileArrangement();
        if (const char* missing = MissingPileLayoutInput(piles.m_dDiameter, piles.m_nTotalPileCount)) return Fail(missing);
    }
    if (type == CalcType::FootingLevel1 || type == CalcType::FootingLevel2) {
        if (model.GetFootingMember().m_material.Validate() == 0) return 0;
        if (StabilityDone(model) == 0) return 0;
        // Last step, so the copy happens only once every footing check has passed.
        if (type == CalcType::FootingLevel2) CopyFootingLevel2Data(model);
    }
    return 1;
}

namespace {

int CheckOwnPreconditions(CTarvoPCalc& model, int type) {
    switch (type) {
    case CalcType::CapBeam:
    case CalcType::ColumnLevel1:
    case CalcType::ColumnLevel2:
        return (CheckBeamShape(model, type) != 0 && CheckColumnShape(model, type) != 0) ? 1 : 0;
    case CalcType::FootingLevel1:
        // Tested here first so that a missing stability calculation is reported before any shape
        // error; level 2 meets the same test only at the end of CheckFootingShape.
        if (StabilityDone(model) == 0) return 0;
        [[fallthrough]];
    case CalcType::FootingLevel2:
    case CalcType::Stability:
        return (CheckUnitWeights(model, type) != 0 && CheckBeamShape(model, type) != 0 &&
                CheckColumnShape(model, type) != 0 && CheckFootingShape(model, type) != 0)
                   ? 1
                   : 0;
    case CalcType::Quantities:
        return (CheckBeamShape(model, type) != 0 && CheckColumnShape(model, type) != 0 &&
                CheckFootingShape(model, type) != 0)
                   ? 1
                   : 0;
    default:
        return 1;
    }
}

}  // namespace

int CheckCalcPreconditions(CTarvoPCalc& model, int type) {
    // No calculation runs on a stored value that no dialog accepts. A value below its range that the
    // calculation's own checks name in their words ("支持地盤:単位重量の値が不正です") is left to them; the
    // rest of those below are named after them.
    if (!CheckPierInput(model, input_bounds::When::Calculating, input_bounds::Below::LeftToChecks)) return 0;
    if (CheckOwnPreconditions(model, type) == 0) return 0;
    return CheckPierInput(model, input_bounds::When::Calculating, input_bounds::Below::AfterOwnChecks) ? 1 : 0;
}

}  // namespace pier::calc
