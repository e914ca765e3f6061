/*
 * Computes the overburden pressure, shape factors and step reduction of a bearing check, and
 * blends the bearing intensities of level ground and slope. The functions don't call one another:
 * CalcOverburdenLayers and CalcStepReduction store their results in the caller's
 * DirectCheckRecord, while the others only return theirs. The bearing width, and for the step
 * reduction also m_dOmega, must be in that record beforehand, since nothing here sets them.
 */
#include "common/calc/bearing/bearing_formulas.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kBearingTiny = 0.00001;
}

double CalcOverburdenLayers(const CTarvoSafetyDirectInfo& info, int direction, const SafetyCaseRecord& caseRecord,
                            DirectCheckRecord& check) {
    const CTarvoSafetySlopeBase& slope = info.m_slopes[direction != 0 ? 1 : 0];
    const double h1 = slope.m_dH1;
    const double h2 = slope.m_dH2;
    const double d = caseRecord.m_dWaterLevel;
    const bool water = caseRecord.m_nBuoyancy != 0 && d >= 0.0;

    using Layer = DirectCheckRecord::SurchargeLayer;
    // Clears all layers first, so that a two-layer result leaves no third layer from an earlier
    // run.
    check.m_layers = {};
    if (!water) {
        check.m_layers[0] = Layer{h1, info.m_dSurchargeWeight};
        check.m_layers[1] = Layer{h2, info.m_dBearingWeight};
        check.m_nSurchargeLayerCount = 2;
        check.m_dGamma = info.m_dBearingWeight;
    } else {
        // The level d is measured upwards from the base. With h1 = 1 and h2 = 2, d = 0.5 gives
        // thicknesses 1, 1.5 and 0.5, d = 2.5 gives 0.5, 0.5 and 2, and d = 4 puts both soils
        // under water.
        if (d <= h2) {
            check.m_layers[0] = Layer{h1, info.m_dSurchargeWeight};
            check.m_layers[1] = Layer{h2 - d, info.m_dBearingWeight};
            check.m_layers[2] = Layer{d, info.m_dBearingWeightSubmerged};
            check.m_nSurchargeLayerCount = 3;
        } else if (d < h1 + h2) {
            check.m_layers[0] = Layer{h1 + h2 - d, info.m_dSurchargeWeight};
            check.m_layers[1] = Layer{d - h2, info.m_dSurchargeWeightSubmerged};
            check.m_layers[2] = Layer{h2, info.m_dBearingWeightSubmerged};
            check.m_nSurchargeLayerCount = 3;
        } else {
            check.m_layers[0] = Layer{h1, info.m_dSurchargeWeightSubmerged};
            check.m_layers[1] = Layer{h2, info.m_dBearingWeightSubmerged};
            check.m_nSurchargeLayerCount = 2;
        }
        // Holds even for d = 0: water just at the base leaves the overburden dry but submerges the
        // ground below.
        check.m_dGamma = info.m_dBearingWeightSubmerged;
    }
    double q = 0.0;
    for (int i = 0; i < check.m_nSurchargeLayerCount; ++i) q += check.m_layers[i].m_dThickness * check.m_layers[i].m_dWeight;
    check.m_dQ = RoundDesignValue(q, IsSI() ? 2 : 3);
    return check.m_dQ;
}

BearingShapeFactors CalcBearingShapeFactors(const CTarvoSafetyBasicInfo& basic, const DirectCheckRecord& check) {
    const double widthDash = check.m_dBearingWidth;
    const double lengthDash = check.m_dLDash;
    double r = 1.0;
    // For B' = 2 and L' = 4, r is 0.5 and a rectangle gets 1.15 and 0.8; at r = 1 its factors
    // equal those of the square.
    if (lengthDash > kBearingTiny && widthDash / lengthDash <= 1.0) r = widthDash / lengthDash;
    switch (basic.m_nBaseShape) {
    case 1: return {1.3, 0.6};
    case 2: return {RoundDesignValue(1.0 + 0.3 * r, 3), RoundDesignValue(1.0 - 0.4 * r, 3)};
    default: return {1.0, 1.0};
    }
}

void CalcStepReduction(const CTarvoSafetyBasicInfo& basic, DirectCheckRecord& check) {
    const double a = basic.m_dLowestBaseWidth;
    const double h = basic.m_dStepHeight;
    const double widthDash = check.m_dBearingWidth;
    const double omega = check.m_dOmega;
    // A footing width of 0 (damaged data) has nothing to reduce.
    if (a >= widthDash || omega >= std::numbers::pi / 2.0 || h < kBearingTiny || !(basic.m_dB > kBearingTiny)) {
        check.m_dEtaFormula = check.m_dEta = 1.0;
    } else if (omega < kBearingTiny) {
        // Near zero the tangent vanishes and the quotient below would grow without bound, so the
        // result is set directly, without the minimum a/B'.
        check.m_dEtaFormula = check.m_dEta = 0.0;
    } else {
        const double m = h / basic.m_dB;
        check.m_dEtaFormula = RoundDesignValue(1.0 - m / std::tan(omega), 4);
        // The formula value may be negative and is stored as it is. With h/B = 0.5 and tan ω = 0.4
        // it is -0.25; for a = 1.2 and B' = 2 the value used becomes 0.6.
        check.m_dEta = a > check.m_dEtaFormula * widthDash ? RoundDesignValue(a / widthDash, 4) : check.m_dEtaFormula;
    }
}

int UsesH14BearingFormula(int flag) { return (flag == 0 && g_CodeEdition >= 4) ? 1 : 0; }

double InterpolateSlopeBearingIntensity(double quLevel, double quSlope, double frontMargin, double widthDash,
                                        double slipRatio) {
    if (!(widthDash > kBearingTiny)) return quSlope;
    if (frontMargin >= slipRatio * widthDash) return quLevel;
    if (!(slipRatio > 0.0)) return quSlope;
    // With 300 on level ground, 180 on the slope, a margin of 1, B' = 2 and a ratio of 2, the
    // result is 180 + 120·0.5/2 = 210; level ground is reached at a margin of 4.
    return quSlope + (quLevel - quSlope) * (frontMargin / widthDash) / slipRatio;
}
