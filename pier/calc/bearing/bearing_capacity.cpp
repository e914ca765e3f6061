#include "pier/calc/bearing/bearing_capacity.h"

#include "pier/calc/calc_messages.h"

#include "common/calc/bearing/bearing_formulas.h"
#include "common/calc/bearing/ultimate_bearing.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/units.h"
#include "pier/model/product_titles.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace pier::calc {

namespace {

// Methods of the ultimate bearing stress.
constexpr int kBearingRoadBridgeCode = 0;  // 道路橋示方書
constexpr int kBearingNexcoS55 = 1;
constexpr int kBearingNexcoH21 = 4;

int BearingStressDecimals() { return IsSI() ? 1 : 2; }
double RoundBearingStress(double value) { return RoundDesignValue(value, BearingStressDecimals()); }

// Everything one case's calculation reads besides the record it writes.
struct BearingCaseInput {
    const CTarvoSafetyDirectInfo& info;
    const CTarvoSafetyBasicInfo& basic;
    DirectCheckRecord& check;
    int direction;
    int slopeCase;
};

void ShowBearingCaseMessage(int direction, int caseIndex, const char* text) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s %d ｹｰｽ : %s", GetDirectionName(direction != 0 ? 1 : 0, 0),
                  caseIndex + 1, text);
    ShowCalcMessage(buffer);
}

// The layers above the base (thickness, unit weight) from the top, γ1 at the base and q.
double CalcOverburden(const BearingCaseInput& c, const SafetyCaseRecord& caseRecord) {
    return CalcOverburdenLayers(c.info, c.direction, caseRecord, c.check);
}

// 0 when Nq cannot be computed; the factors stay as entered with factor input 1.
int CalcBearingFactors(const BearingCaseInput& c, const SafetyCaseRecord& caseRecord, double q, BearingFactorGraphs& graphs) {
    const CTarvoSafetyDirectInfo& info = c.info;
    DirectCheckRecord& check = c.check;
    if (info.m_nBearingFactorInput == 1) return 1;
    const double tanTheta = std::fabs(caseRecord.m_dH / caseRecord.m_dV);
    if (!std::isfinite(tanTheta)) return 0;
    const double phi = info.m_dPhi;
    constexpr int kOrdinaryGraphs = 0;
    constexpr int kSlopeGraphs = 1;
    if (c.slopeCase == 0 || info.m_nSlopeFactorGraph == 1) {
        check.m_dNc = graphs.GetNc(0.0, phi, tanTheta, kOrdinaryGraphs);
        check.m_dNgamma = graphs.GetNgamma(phi, tanTheta);
        check.m_dNq = graphs.GetNq(phi, info.m_dC, q, tanTheta);
        if (!(check.m_dNq >= 0.0)) return 0;
    } else {
        check.m_dNq = 0.0;
        check.m_dNc = graphs.GetNc(0.0, phi, tanTheta, kSlopeGraphs);
        check.m_dNgamma = graphs.GetSlopeNgamma(0.0, phi, tanTheta);
    }
    if (c.slopeCase != 0) {
        const double beta = caseRecord.m_dSlopeAngle;
        check.m_dNcSlope = graphs.GetNc(beta, phi, tanTheta, kSlopeGraphs);
        check.m_dNgammaSlope = graphs.GetSlopeNgamma(beta, phi, tanTheta);
    } else {
        check.m_dNcSlope = 0.0;
        check.m_dNgammaSlope = 0.0;
    }
    return 1;
}

// The pier's method numbers: 0 the road-bridge formula, 1 NEXCO S55, any other a later NEXCO one.
UltimateBearingFormula PierBearingFormula(int method) {
    if (method == kBearingRoadBridgeCode) return UltimateBearingFormula::RoadBridge;
    if (method == kBearingNexcoS55) return UltimateBearingFormula::NexcoS55;
    return UltimateBearingFormula::Nexco;
}

// Pass 0: qd on level ground; pass 1: qbo with the load edge at the slope shoulder.
double CalcUltimateBearingStress(const BearingCaseInput& c, const SafetyCaseRecord& caseRecord, double q, int pass) {
    constexpr int kH14Flag = 0;  // the pier's edition alone decides the road-bridge formula
    const UltimateBearingRules rules{PierBearingFormula, kH14Flag, RoundBearingStress};
    return CalcUltimateBearingIntensity(c.info, c.basic, caseRecord, c.check, c.direction, q, c.slopeCase != 0,
                                        pass == 0 ? BearingPass::LevelGround : BearingPass::SlopeShoulder, rules);
}

void CalcStepFactor(const CTarvoSafetyBasicInfo& basic, DirectCheckRecord& check) { CalcStepReduction(basic, check); }

// qf between qbo at the shoulder and qd on level ground, by the margin over R·B' (qd from R·B' on).
void CalcSlopeBearing(DirectCheckRecord& check, double frontMargin, double slipRatio) {
    check.m_dR = slipRatio;
    check.m_dQf = RoundBearingStress(
        InterpolateSlopeBearingIntensity(check.m_dQd, check.m_dQbo, frontMargin, check.m_dBearingWidth, slipRatio));
}

}  // namespace

std::string FormatScaleExponent(double value, int exponentsEntered) {
    return exponentsEntered != 0 ? FormatNumberTrimmed("%10.3f", value) : std::string("-1/3");
}

int CalcBearingCapacity(const CTarvoSafetyDirectInfo& info, int direction, const CTarvoSafetyBasicInfo& basic,
                        CTarvoSafetyFoundResult& result, double frontMargin, int slopeCase,
                        BearingFactorGraphs& graphs) {
    const SafetyCaseRecord& caseRecord = result.m_caseRecord;
    DirectCheckRecord& check = result.m_checkRecord;
    const BearingCaseInput c{info, basic, check, direction, slopeCase};

    const double q = CalcOverburden(c, caseRecord);
    if (CalcBearingFactors(c, caseRecord, q, graphs) == 0) {
        ShowBearingCaseMessage(direction, caseRecord.m_nCaseIndex, "Nqの計算に失敗しました");
        return 0;
    }
    if (info.m_nSizeEffectFixed == 0) {
        check.m_dBStar = info.m_dBo > 0.0 ? std::max(RoundDesignValue(check.m_dBearingWidth / info.m_dBo, 3), 1.0) : 1.0;
    } else {
        check.m_dBStar = 1.0;
    }
    check.m_dQStar = std::clamp(RoundDesignValue(q / info.m_dQo, 3), 1.0, 10.0);
    check.m_dKappa = 1.0;

    CalcUltimateBearingStress(c, caseRecord, q, 0);

    if (slopeCase != 0 && info.m_nSlopeCapacityMethod != 0) {
        CalcStepFactor(basic, check);
        CalcUltimateBearingStress(c, caseRecord, q, 1);
        CalcSlopeBearing(check, frontMargin, graphs.GetSlipRatio(info.m_dPhi));
    } else {
        check.m_dAlphaSlope = check.m_dBetaSlope = 0.0;
        check.m_dEta = 0.0;
        check.m_dQf = check.m_dQd;
    }

    const double ru = check.m_dQf * check.m_dBearingArea;
    if ((slopeCase != 0 || info.m_nLevelCapacityMethod != kBearingRoadBridgeCode) && info.m_nSlopeCapacityMethod >= kBearingNexcoH21) {
        check.m_dRu = ru;
        check.m_dRuDash = RoundBearingStress(ru / info.m_dGamma);
    } else {
        check.m_dRu = check.m_dRuDash = RoundBearingStress(ru);
    }
    return 1;
}

}  // namespace pier::calc
