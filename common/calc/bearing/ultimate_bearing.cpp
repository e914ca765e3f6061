/*
 * Computes one bearing intensity per call: the pass and the slope flag pick a method number, the
 * rules map it to a formula, and the outcome is rounded and stored. The check record is both input
 * and output: the bearing factors, bearing width, B*, q* and slope reduction must be in it
 * beforehand. The two passes write separate shape factors and results, so both can run on one
 * record, but κ and the H14 size factors have one field each and keep the later call's values.
 */
#include "common/calc/bearing/ultimate_bearing.h"

#include "common/calc/bearing/bearing_formulas.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/design_rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 0.00001;

// C* within the range PrepareForCheck keeps it, also for a record not prepared.
double CohesionRatio(const CTarvoSafetyDirectInfo& info) { return std::clamp(info.m_dCohesionRatio, 1.0, 10.0); }

// x^e for a size factor; 0 for a base that is not positive (its term then vanishes).
double SizeFactor(double x, double e) { return x > 0.0 ? std::pow(x, e) : 0.0; }

// γ2: the bearing ground's weight, submerged in a case with water.
double BearingGroundWeight(const CTarvoSafetyDirectInfo& info, const SafetyCaseRecord& caseRecord) {
    // A negative water level counts as no water: with buoyancy set, level 0 takes the submerged
    // weight and level -1 the full one.
    return caseRecord.m_nBuoyancy != 0 && caseRecord.m_dWaterLevel >= 0.0 ? info.m_dBearingWeightSubmerged
                                                                          : info.m_dBearingWeight;
}

}  // namespace

double CalcUltimateBearingIntensity(const CTarvoSafetyDirectInfo& info, const CTarvoSafetyBasicInfo& basic,
                                    const SafetyCaseRecord& caseRecord, DirectCheckRecord& check, int direction,
                                    double q, bool onSlope, BearingPass pass, const UltimateBearingRules& rules) {
    const bool slope = pass == BearingPass::SlopeShoulder;
    const BearingShapeFactors shape = CalcBearingShapeFactors(basic, check);
    if (slope) {
        check.m_dAlphaSlope = shape.alpha;
        check.m_dBetaSlope = shape.beta;
    } else {
        check.m_dAlpha = shape.alpha;
        check.m_dBeta = shape.beta;
    }
    const double nc = slope ? check.m_dNcSlope : check.m_dNc;
    // Zero drops the surcharge term at the shoulder, so the road-bridge formula below serves both
    // passes unchanged.
    const double nq = slope ? 0.0 : check.m_dNq;
    const double ngamma = slope ? check.m_dNgammaSlope : check.m_dNgamma;
    const double alpha = shape.alpha, beta = shape.beta;
    const double c = info.m_dC;
    const double gamma2 = BearingGroundWeight(info, caseRecord);
    const double widthDash = check.m_dBearingWidth;
    // The pass matters here only on a slope; without onSlope both passes use the level method.
    const int method = onSlope ? (slope ? info.m_nSlopeCapacityMethod : info.m_nLevelOnSlopeMethod)
                               : info.m_nLevelCapacityMethod;

    double qu = 0.0;
    switch (rules.formulaOf(method)) {
    case UltimateBearingFormula::NexcoS55:
        qu = alpha * c * nc + 0.5 * gamma2 * beta * widthDash * ngamma;
        break;
    case UltimateBearingFormula::Nexco: {
        const double cohesion = std::pow(CohesionRatio(info), info.m_dLambda);
        const double size = check.m_dBStar < kTiny ? 0.0 : SizeFactor(check.m_dBStar, info.m_dMu);
        if (slope) {
            const double f = basic.m_dStepHeight > kTiny ? check.m_dEta : 1.0;
            const double lowest = basic.m_dLowestBaseWidth;
            // The reduction does not take a width above the lowest base width below it: with
            // lowest 3 and f 0.5, width 5 gives 3 rather than 2.5, while width 2 gives 1.
            const double be = widthDash > lowest && !(f * widthDash > lowest) ? lowest : f * widthDash;
            qu = (alpha * c * nc * cohesion + 0.5 * gamma2 * beta * be * ngamma * size) * f;
        } else {
            qu = alpha * c * nc * cohesion + q * nq * cohesion + 0.5 * gamma2 * beta * widthDash * ngamma * size;
        }
        break;
    }
    case UltimateBearingFormula::RoadBridge: {
        // Width 4 and m_dH2 1 give κ 1.075. With the increase off or a width near 0, κ stays what
        // the record already holds, so it must be set before the call.
        if (info.m_bEmbedmentIncrease != 0 && widthDash > kTiny)
            check.m_dKappa = RoundDesignValue(1.0 + 0.3 * info.m_slopes[direction != 0 ? 1 : 0].m_dH2 / widthDash, 3);
        const double kappa = check.m_dKappa;
        if (UsesH14BearingFormula(rules.h14Flag) == 0) {
            qu = alpha * kappa * c * nc + kappa * q * nq + 0.5 * gamma2 * beta * widthDash * ngamma;
        } else {
            // Used where no exponents were entered: a ratio of 8 gives a factor of 0.5, and a
            // ratio held at its lower limit 1 gives no reduction.
            const double third = -1.0 / 3.0;
            const bool entered = info.GetSizeExponentsEntered() != 0;
            check.m_dSc = std::pow(CohesionRatio(info), entered ? info.m_dLambda : third);
            check.m_dSq = std::pow(std::clamp(check.m_dQStar, 1.0, 10.0), entered ? info.m_dNu : third);
            check.m_dSgamma = SizeFactor(check.m_dBStar, entered ? info.m_dMu : third);
            qu = alpha * kappa * c * nc * check.m_dSc + kappa * q * nq * check.m_dSq +
                 0.5 * gamma2 * beta * widthDash * ngamma * check.m_dSgamma;
        }
        break;
    }
    }
    // Replaced before rounding and storing, so neither an infinity nor a NaN reaches the stored
    // intensity.
    if (!std::isfinite(qu)) qu = 0.0;
    qu = rules.round(qu);
    (slope ? check.m_dQbo : check.m_dQd) = qu;
    return qu;
}
