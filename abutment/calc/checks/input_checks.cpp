#include "abutment/calc/checks/input_checks.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/quantities/excavation_footing.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_weight_message.h"
#include "common/pile/arrangement/pile_layout_input.h"
#include "platform/core/message_service.h"

#include <array>
#include <cmath>

namespace abutment::calc {

namespace {

// Lengths of the footing and the wall compare with this tolerance.
constexpr double kTolerance = 0.0001;
// Far below the tolerance, far above the round-off of sums of a few metres.
constexpr double kRoundOff = 1e-9;

// Surcharge soil "一定勾配".
constexpr int kSurchargeConstantSlope = 1;

int Fail(const char* text) { return RefuseInput(text); }

int BadUnitWeight(const char* part) {
    ShowUnitWeightError(part, GetProgramTitle());
    return 0;
}

bool NotBelowZero(double v) { return v >= 0.0; }  // false for a value that is not a number

// The values a one-step footing does not have: the third top height, the two top widths after the
// second slope, and the underside's second step.
bool HoldsSecondStep(const CTarvoFootingShape& shape) {
    namespace P = StepProfile;
    return shape.m_dTop[P::H3] != 0.0 || shape.m_dTop[P::B3] != 0.0 || shape.m_dTop[P::S2] != 0.0 ||
           shape.m_dBottom[P::H2] != 0.0 || shape.m_dBottom[P::B2] != 0.0 || shape.m_dBottom[P::S2] != 0.0;
}

// Every height and width of both step profiles is a number not below 0: the blocks of the body and
// of the soil are cut along these profiles and divide by their rises and runs.
bool ProfileDimensionsUsable(const CTarvoFootingShape& shape) {
    for (const double v : shape.m_dTop)
        if (!NotBelowZero(v) || !std::isfinite(v)) return false;
    for (const double v : shape.m_dBottom)
        if (!NotBelowZero(v) || !std::isfinite(v)) return false;
    return NotBelowZero(shape.m_dWidth) && std::isfinite(shape.m_dWidth);
}

}  // namespace

namespace {

int CheckStabilityOwnInput(CTarvoACalc& model) {
    std::array<double, CTarvoACalc::kUnitWeightCount> w{};
    model.GetUnitWeights(w);
    if (!NotBelowZero(w[CTarvoACalc::kWeightWallConcrete])) return BadUnitWeight("竪壁部");
    // The footing concrete weighs the footing in every stability term: it must be above 0.
    if (!(w[CTarvoACalc::kWeightFootingConcrete] > 0.0)) return BadUnitWeight("底版部");
    if (!NotBelowZero(w[CTarvoACalc::kWeightWater])) return BadUnitWeight("水");
    const struct {
        CTarvoACalc::UnitWeightIndex index;  // the ordinary weight; the submerged one follows it
        const char* part;
    } soils[] = {
        {CTarvoACalc::kWeightBearingGround, "支持地盤"},
        {CTarvoACalc::kWeightSurchargeSoil, "上載土"},
        {CTarvoACalc::kWeightBackfill, "裏込め土"},
        {CTarvoACalc::kWeightStepBackSoil, "段差背面土圧用"},
    };
    for (const auto& soil : soils) {
        const auto i = static_cast<std::size_t>(soil.index);
        if (!NotBelowZero(w[i]) || !NotBelowZero(w[i + 1])) return BadUnitWeight(soil.part);
    }
    // The ground line of a sloping surcharge soil must stay clear of the footing's underside.
    if (model.GetSoilBlock().m_nShape == kSurchargeConstantSlope && CheckSurchargeExcavationLine(model) < 0.0)
        return Fail(kGroundLineCutsFooting);
    return CheckBodyGeometry(model);
}

}  // namespace

int CheckStabilityInput(CTarvoACalc& model) {
    // No calculation runs on a stored value that no dialog accepts. A value below its range that the
    // checks here name in their words ("竪壁部:単位重量の値が不正です") is left to them; the rest of those
    // below are named after them.
    if (!CheckAbutmentInput(model, input_bounds::When::Calculating, input_bounds::Below::LeftToChecks)) return 0;
    if (CheckStabilityOwnInput(model) == 0) return 0;
    return CheckAbutmentInput(model, input_bounds::When::Calculating, input_bounds::Below::AfterOwnChecks) ? 1 : 0;
}

int CheckBodyGeometry(CTarvoACalc& model) {
    namespace P = StepProfile;
    const bool twoSteps = model.GetStepCountOption() == 1;
    // A one-step footing keeps no second step; the model drops it (and sums its totals again).
    if (!twoSteps && HoldsSecondStep(model.GetFootingShapeRecord())) model.UpdateFootingShape();

    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    const StepProfileValues& top = shape.m_dTop;
    const StepProfileValues& bottom = shape.m_dBottom;

    // The underside's stepped part lies within the footing's length.
    double stepped = bottom[P::S1] + bottom[P::B1];
    if (twoSteps) stepped += bottom[P::S2] + bottom[P::B2];
    const double length = top[P::B1] + top[P::S1] + top[P::B2] + top[P::S2] + top[P::B3];
    // (The sums' last bits must not decide: a width 0.0001 beyond the length fails.)
    if (!(stepped - length < kTolerance - kRoundOff)) return Fail("底版底面の段差部の幅が底版全幅以上となっています");
    if (!(top[P::H1] > 0.0)) return Fail("つま先１段目の底版先端の高さを設定してください");
    const double topHeight = top[P::H1] + top[P::H2] + (twoSteps ? top[P::H3] : 0.0);
    const double stepHeight = bottom[P::H1] + (twoSteps ? bottom[P::H2] : 0.0);
    if (!(topHeight >= stepHeight)) return Fail("底版底面の段差部が高すぎます");
    if (!(length > 0.0) || !(shape.m_dWidth > 0.0)) return Fail("段差方向の幅を設定してください");
    // A negative rise or run (which the checks above may let through) leaves the profiles without
    // a meaning.
    if (!ProfileDimensionsUsable(shape)) return Fail("底版の段差寸法が不正です");

    // The footing along (Bx) and across (By) the bridge axis.
    const bool stepAlongAxis = model.GetStepDirection() == 0;
    const double bx = stepAlongAxis ? length : shape.m_dWidth;
    const double by = stepAlongAxis ? shape.m_dWidth : length;

    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const CTarvoBodyOption& options = model.GetBodyOptionRecord();
    const bool varying = options.m_nWallThickness != 0;
    // The back overhang of a varying wall, from the widths as they stand.
    const double backOverhang = wall.m_dBS + wall.m_dBP - wall.m_dBW;
    if (varying && !(backOverhang > 0.0))
        return Fail("橋軸方向の竪壁幅が小さいか沓座／ﾊﾟﾗﾍﾟｯﾄ幅が大き過ぎます");

    const double wx = wall.m_dBW, wy = wall.m_dLW;
    // A wall of constant thickness has no width of its own: BW is BP + BS, and its refusal names the
    // two widths the engineer entered.
    const auto widthFrom = [&wall, varying](const char* text, const std::string& against) {
        if (varying) return std::string(text);
        return std::string(text) + "\n(BW = BP + BS = " + FormatNumber("%.3f", wall.m_dBP) + " + " +
               FormatNumber("%.3f", wall.m_dBS) + " = " + FormatNumber("%.3f", wall.m_dBW) + " m" + against +
               ")\nﾊﾟﾗﾍﾟｯﾄ幅 BP、沓座幅 BS を見直してください";
    };
    if (!(wx > 0.0)) return Fail(widthFrom("橋軸方向の竪壁幅が小さ過ぎます", "").c_str());
    if (!(wx <= bx + kTolerance))
        return Fail(widthFrom("橋軸方向の竪壁幅が大き過ぎます", " > 底版幅 " + FormatNumber("%.3f", bx) + " m").c_str());
    if (!(wy > 0.0)) return Fail("直角方向の竪壁幅が小さ過ぎます");
    if (!(wy <= by + kTolerance)) return Fail("直角方向の竪壁幅が大き過ぎます");

    std::array<double, 2> offset{};
    model.GetWallOffsets(offset);
    if (varying) {
        if (!(wall.m_dHP <= wall.m_dH1)) return Fail("竪壁幅の変化位置は沓座以下に設定してください");
        // The parapet stands on the back side of the wall: its back face stays over the footing.
        const double offsetToBack = options.m_nAbutmentSide != 0 ? -offset[0] : offset[0];
        if (!(offsetToBack + bx / 2.0 - wx / 2.0 - backOverhang >= 0.0))
            return Fail("ﾊﾟﾗﾍﾟｯﾄ部が底版幅から突出しています");
    }

    const double seatLevel = wall.m_dH - wall.m_dHP;
    auto topAt = [&model](double x) { return model.GetFootingDepthAt(x, 0); };
    if (!stepAlongAxis) {
        // The footing rises across the axis: its top under the wall's far face.
        const double x = by / 2.0 - offset[1] * (options.m_nStepPosition == 1 ? 1.0 : -1.0) + wy / 2.0;
        const double level = topAt(x);
        if (!(level <= seatLevel)) return Fail("沓座の位置が低すぎます");
        if (varying && !(level <= wall.m_dH - wall.m_dH1 - wall.m_dH2))
            return Fail("背面部の変化位置が底版部に掛かっています");
    } else {
        if (!(wall.m_dH >= shape.m_dThickness)) return Fail("ﾊﾟﾗﾍﾟｯﾄ天端高は底版天端高以上にしてください");
        const double sigma = options.m_nAbutmentSide == 0 ? 1.0 : -1.0;
        const double rho = options.m_nStepPosition == 0 ? 1.0 : -1.0;
        auto x = [&](double d) { return (d * sigma + offset[0]) * rho + bx / 2.0; };
        if (!(topAt(x(wx / 2.0)) <= seatLevel) || !(topAt(x(wx / 2.0 - wall.m_dBS)) <= seatLevel))
            return Fail("沓座の位置が低すぎます");
        if (varying) {
            const double parapetBack = wx / 2.0 - wall.m_dBS - wall.m_dBP;
            if (!(topAt(x(parapetBack)) <= wall.m_dH - wall.m_dH1) ||
                !(topAt(x(backOverhang + parapetBack)) <= wall.m_dH - wall.m_dH1 - wall.m_dH2))
                return Fail("背面部の張り出し部が底版と交差します");
        }
    }

    for (int side = 0; side < 4; ++side)
        if (!NotBelowZero(model.GetFootingOverhang(side)))
            return Fail("竪壁の位置が不正です\n竪壁中心位置または寸法を訂正して下さい");
    return 1;
}

int RefuseInput(const char* text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return 0;
}

int CheckPileFoundationInput(const CTarvoACalc& model) {
    if (model.GetFoundationType() == 0) return 1;
    const CPileArrangement& piles = model.GetPileArrangement();
    const char* missing = MissingPileLayoutInput(piles.m_dDiameter, piles.m_nPileCount);
    return missing != nullptr ? Fail(missing) : 1;
}

}  // namespace abutment::calc
