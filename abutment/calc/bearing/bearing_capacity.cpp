#include "abutment/calc/bearing/bearing_capacity.h"

#include "common/calc/bearing/bearing_factors.h"
#include "common/calc/bearing/bearing_formulas.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "common/pile/stability/safety_results.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace bearing_capacity_detail {

constexpr double kTiny = 0.00001;

// Bearing formulas by the settings' method numbers.
constexpr int kNexcoS55 = 1;
constexpr int kNexcoH2 = 2;
constexpr int kNexcoH9 = 3;

// The older road-bridge formula (and B* without its lower limit) unless the slope method is 0 and
// the edition has the H14 formula.
bool UsesOlderFormula(const CTarvoSafetyDirectInfo& settings) {
    return UsesH14BearingFormula(settings.m_nSlopeCapacityMethod) == 0;
}

// c* as the settings keep it (C/Co within 1 to 10 after PrepareForCheck); a record not prepared
// is held to that range so that no power of it becomes infinite.
double CohesionRatio(const CTarvoSafetyDirectInfo& settings) {
    return std::clamp(settings.m_dCohesionRatio, 1.0, 10.0);
}

// x^e for a size factor; 0 for a base that is not positive (its term then vanishes).
double SizeFactor(double x, double e) { return x > 0.0 ? std::pow(x, e) : 0.0; }

}  // namespace bearing_capacity_detail

using namespace bearing_capacity_detail;

double CalcOverburdenPressure(int direction, const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result) {
    return CalcOverburdenLayers(settings, direction, result.m_caseRecord, result.m_checkRecord);
}

void CalcStepReductionFactor(const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    CalcStepReduction(summary, result.m_checkRecord);
}

double CalcUltimateBearingIntensity(int direction, const CTarvoSafetyDirectInfo& settings,
                                    const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result, double q,
                                    bool onSlope, int variant) {
    DirectCheckRecord& check = result.m_checkRecord;
    const SafetyCaseRecord& rec = result.m_caseRecord;
    const bool slope = variant == 1;
    const BearingShapeFactors shape = CalcBearingShapeFactors(summary, check);
    if (slope) {
        check.m_dAlphaSlope = shape.alpha;
        check.m_dBetaSlope = shape.beta;
    } else {
        check.m_dAlpha = shape.alpha;
        check.m_dBeta = shape.beta;
    }
    const double nc = slope ? check.m_dNcSlope : check.m_dNc;
    const double nq = slope ? 0.0 : check.m_dNq;
    const double ngamma = slope ? check.m_dNgammaSlope : check.m_dNgamma;
    const double alpha = shape.alpha, beta = shape.beta;
    const double c = settings.m_dC;
    const double gamma2 = rec.m_nBuoyancy != 0 && rec.m_dWaterLevel >= 0.0 ? settings.m_dBearingWeightSubmerged
                                                                            : settings.m_dBearingWeight;
    const double widthDash = check.m_dBearingWidth;
    const int method = onSlope ? (slope ? settings.m_nSlopeCapacityMethod : settings.m_nLevelOnSlopeMethod)
                               : settings.m_nLevelCapacityMethod;

    double qu = 0.0;
    if (method == kNexcoS55) {
        qu = alpha * c * nc + 0.5 * gamma2 * beta * widthDash * ngamma;
    } else if (method == kNexcoH2 || method == kNexcoH9) {
        const double cohesion = std::pow(CohesionRatio(settings), settings.m_dLambda);
        const double size = check.m_dBStar < kTiny ? 0.0 : SizeFactor(check.m_dBStar, settings.m_dMu);
        if (slope) {
            const double f = summary.m_dStepHeight > kTiny ? check.m_dEta : 1.0;
            const double lowest = summary.m_dLowestBaseWidth;
            const double be = widthDash > lowest && !(f * widthDash > lowest) ? lowest : f * widthDash;
            qu = (alpha * c * nc * cohesion + 0.5 * gamma2 * beta * be * ngamma * size) * f;
        } else {
            qu = alpha * c * nc * cohesion + q * nq * cohesion + 0.5 * gamma2 * beta * widthDash * ngamma * size;
        }
    } else {
        if (settings.m_bEmbedmentIncrease != 0 && widthDash > kTiny)
            check.m_dKappa = RoundDesignValue(1.0 + 0.3 * settings.m_slopes[direction != 0 ? 1 : 0].m_dH2 / widthDash, 3);
        const double kappa = check.m_dKappa;
        if (UsesOlderFormula(settings)) {
            qu = alpha * kappa * c * nc + kappa * q * nq + 0.5 * gamma2 * beta * widthDash * ngamma;
        } else {
            const double third = -1.0 / 3.0;
            const bool entered = settings.GetSizeExponentsEntered() != 0;
            check.m_dSc = std::pow(CohesionRatio(settings), entered ? settings.m_dLambda : third);
            check.m_dSq = std::pow(std::clamp(check.m_dQStar, 1.0, 10.0), entered ? settings.m_dNu : third);
            check.m_dSgamma = SizeFactor(check.m_dBStar, entered ? settings.m_dMu : third);
            qu = alpha * kappa * c * nc * check.m_dSc + kappa * q * nq * check.m_dSq +
                 0.5 * gamma2 * beta * widthDash * ngamma * check.m_dSgamma;
        }
    }
    if (!std::isfinite(qu)) qu = 0.0;
    qu = calc_rounding::RoundForce(qu);
    (slope ? check.m_dQbo : check.m_dQd) = qu;
    return qu;
}

double InterpolateSlopeBearing(const CTarvoSafetyDirectInfo& settings, CTarvoSafetyFoundResult& result, double b) {
    DirectCheckRecord& check = result.m_checkRecord;
    // The abutment reads no ratio for φ below 0 (the pier's reader takes the φ = 0 line there).
    const double phi = settings.m_dPhi;
    const double r = phi >= 0.0 ? GetGammaBeta0Ratio(phi) : 0.0;
    check.m_dR = r;
    return calc_rounding::RoundForce(
        InterpolateSlopeBearingIntensity(check.m_dQd, check.m_dQbo, b, check.m_dBearingWidth, r));
}

void CalcBearingCapacity(int direction, const CTarvoSafetyDirectInfo& settings, const CTarvoSafetyBasicInfo& summary,
                         CTarvoSafetyFoundResult& result, double q, double b, bool onSlope) {
    DirectCheckRecord& check = result.m_checkRecord;
    const double widthDash = check.m_dBearingWidth;
    const double bo = settings.m_dBo;
    // B'/Bo to 3 decimals; a reference width of 0 (damaged data) gives 1.0.
    const double ratio = bo > kTiny ? RoundDesignValue(widthDash / bo, 3) : 1.0;
    if (UsesOlderFormula(settings)) {
        check.m_dBStar = settings.m_nSizeEffectFixed != 0 ? 1.0 : ratio;
    } else {
        check.m_dBStar = std::max(ratio, 1.0);
        const double qo = settings.m_dQo;
        check.m_dQStar = qo > kTiny ? std::clamp(RoundDesignValue(q / qo, 3), 1.0, 10.0) : 1.0;
    }
    check.m_dKappa = 1.0;
    CalcUltimateBearingIntensity(direction, settings, summary, result, q, onSlope, 0);
    if (onSlope && settings.m_nSlopeCapacityMethod != 0) {
        CalcStepReductionFactor(summary, result);
        CalcUltimateBearingIntensity(direction, settings, summary, result, q, onSlope, 1);
        check.m_dQf = InterpolateSlopeBearing(settings, result, b);
    } else {
        check.m_dAlphaSlope = check.m_dBetaSlope = 0.0;
        check.m_dEta = 0.0;
        check.m_dQf = check.m_dQd;
    }
    check.m_dRu = check.m_dRuDash = calc_rounding::RoundForce(check.m_dQf * check.m_dBearingArea);
}

}  // namespace abutment::calc
