// The abutment's ultimate bearing capacity against values worked by hand in
// tools/abutment_calc/bearing.py: the H14 formula with its size factors, the older formula, the
// NEXCO S55 formula without overburden, the strip and the water cases, and qu on a slope between
// qu(slope) and qu(level) by the front margin, held at qu(level) from b = r(φ)·B' on.

#include "abutment/calc/bearing/bearing_capacity.h"

#include "common/calc/bearing/bearing_factors.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace abutment::calc {
namespace {

// A rectangle B' = 4, L' = 8 (A' = 32) under an embedment of 1.0 m in surcharge soil (γ1 18) and
// 2.0 m in the bearing ground (γ2 20, γ2' 10); c = 20, c* = 2, Bo = 1, qo = 10; entered factors
// Nc 30.5, Nq 18.4, Nγ 15.0 on level ground and Nc' 12.0, Nγ' 6.0 on the slope; φ = 30.
class AbutmentBearing : public ::testing::Test {
protected:
    AbutmentBearing() {
        saved[0] = g_UnitSystem;
        saved[1] = g_CodeEdition;
        saved[2] = g_AbutmentProgram;
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        g_AbutmentProgram = 1;
        settings.m_slopes[0].m_dH1 = 1.0;
        settings.m_slopes[0].m_dH2 = 2.0;
        settings.m_dSurchargeWeight = 18.0;
        settings.m_dSurchargeWeightSubmerged = 9.0;
        settings.m_dBearingWeight = 20.0;
        settings.m_dBearingWeightSubmerged = 10.0;
        settings.m_dC = 20.0;
        settings.m_dCohesionRatio = 2.0;
        settings.m_dBo = 1.0;
        settings.m_dQo = 10.0;
        settings.m_dPhi = 30.0;
        summary.m_nBaseShape = 2;
        summary.m_dB = 10.0;
        summary.m_dLowestBaseWidth = 10.0;
        DirectCheckRecord& check = result.m_checkRecord;
        check.m_dBearingWidth = 4.0;
        check.m_dLDash = 8.0;
        check.m_dBearingArea = 32.0;
        check.m_dNc = 30.5;
        check.m_dNq = 18.4;
        check.m_dNgamma = 15.0;
        check.m_dNcSlope = 12.0;
        check.m_dNgammaSlope = 6.0;
        result.m_caseRecord.m_dWaterLevel = -1.0;
    }
    ~AbutmentBearing() override {
        g_UnitSystem = saved[0];
        g_CodeEdition = saved[1];
        g_AbutmentProgram = saved[2];
    }

    // q, then Qu on level ground.
    const DirectCheckRecord& Level() {
        const double q = CalcOverburdenPressure(0, settings, result);
        CalcBearingCapacity(0, settings, summary, result, q, 0.0, false);
        return result.m_checkRecord;
    }

    std::int32_t saved[3];
    CTarvoSafetyDirectInfo settings;
    CTarvoSafetyBasicInfo summary;
    CTarvoSafetyFoundResult result;
};

TEST_F(AbutmentBearing, H14FormulaCarriesEmbedmentAndSizeFactors) {
    const DirectCheckRecord& check = Level();
    EXPECT_DOUBLE_EQ(check.m_dQ, 58.0);
    EXPECT_DOUBLE_EQ(check.m_dAlpha, 1.15);
    EXPECT_DOUBLE_EQ(check.m_dBeta, 0.8);
    EXPECT_DOUBLE_EQ(check.m_dKappa, 1.15);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 5.8);
    EXPECT_DOUBLE_EQ(check.m_dBStar, 4.0);
    EXPECT_NEAR(check.m_dSc, 0.7937005, 1e-6);
    EXPECT_NEAR(check.m_dSq, 0.5565754, 1e-6);
    EXPECT_NEAR(check.m_dSgamma, 0.6299605, 1e-6);
    EXPECT_DOUBLE_EQ(check.m_dQd, 1625.8);
    EXPECT_DOUBLE_EQ(check.m_dQf, 1625.8);
    EXPECT_DOUBLE_EQ(check.m_dRuDash, 52025.6);
    EXPECT_DOUBLE_EQ(check.m_dAlphaSlope, 0.0);
    EXPECT_DOUBLE_EQ(check.m_dEta, 0.0);
}

TEST_F(AbutmentBearing, SizeRatiosStayWithinTheirLimits) {
    // B' below Bo and q below qo: B* and q* are held at 1; q far above qo: q* at 10.
    settings.m_dBo = 10.0;
    settings.m_dQo = 100.0;
    EXPECT_DOUBLE_EQ(Level().m_dBStar, 1.0);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_dQStar, 1.0);
    settings.m_dQo = 1.0;
    EXPECT_DOUBLE_EQ(Level().m_dQStar, 10.0);
    // A reference width or pressure of 0 (damaged data) gives ratios of 1, never infinity.
    settings.m_dBo = 0.0;
    settings.m_dQo = 0.0;
    const DirectCheckRecord& check = Level();
    EXPECT_DOUBLE_EQ(check.m_dBStar, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dQStar, 1.0);
    EXPECT_TRUE(std::isfinite(check.m_dQd));
}

TEST_F(AbutmentBearing, NoCohesionGivesCStarOfOneAndNoCohesionTerm) {
    settings.m_dC = 0.0;
    settings.m_dCohesionRatio = 0.0;  // not prepared: held at the lower limit 1
    const DirectCheckRecord& check = Level();
    EXPECT_DOUBLE_EQ(check.m_dSc, 1.0);
    EXPECT_DOUBLE_EQ(check.m_dQd, 985.5);
}

// Formula variants on level ground, each against its value of the script.
struct FormulaCase {
    const char* name;
    int edition;
    int levelMethod;
    int slopeMethod;
    int embedment;
    int baseShape;
    double waterLevel;
    double q;
    double qu;
};

class AbutmentBearingFormulas : public AbutmentBearing, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(AbutmentBearingFormulas, GivesTheHandWorkedIntensity) {
    const FormulaCase& f = GetParam();
    g_CodeEdition = f.edition;
    settings.m_nLevelCapacityMethod = f.levelMethod;
    settings.m_nSlopeCapacityMethod = f.slopeMethod;
    settings.m_bEmbedmentIncrease = f.embedment;
    summary.m_nBaseShape = f.baseShape;
    result.m_caseRecord.m_nBuoyancy = f.waterLevel >= 0.0 ? 1 : 0;
    result.m_caseRecord.m_dWaterLevel = f.waterLevel;
    const DirectCheckRecord& check = Level();
    EXPECT_DOUBLE_EQ(check.m_dQ, f.q);
    EXPECT_DOUBLE_EQ(check.m_dQd, f.qu);
    EXPECT_DOUBLE_EQ(check.m_dRuDash, std::round(f.qu * 32.0 * 10.0) / 10.0);
    if (f.embedment == 0) {
        EXPECT_DOUBLE_EQ(check.m_dKappa, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbutmentBearingFormulas,
    ::testing::Values(FormulaCase{"OlderFormulaBeforeEditionFour", 3, 0, 0, 1, 2, -1.0, 58.0, 2514.0},
                      FormulaCase{"OlderFormulaWithASlopeMethod", 4, 0, 1, 1, 2, -1.0, 58.0, 2514.0},
                      FormulaCase{"EmbedmentIncreaseOff", 3, 0, 0, 0, 2, -1.0, 58.0, 2248.7},
                      FormulaCase{"NexcoS55HasNoOverburdenTerm", 4, 1, 0, 1, 2, -1.0, 58.0, 1181.5},
                      FormulaCase{"StripIsOneAndOne", 3, 0, 0, 1, 0, -1.0, 58.0, 2528.8},
                      FormulaCase{"WaterWithinTheBearingGround", 3, 0, 0, 1, 2, 1.0, 48.0, 2062.4},
                      FormulaCase{"WaterBelowZeroIsNoWater", 3, 0, 0, 1, 2, -0.5, 58.0, 2514.0}),
    [](const ::testing::TestParamInfo<FormulaCase>& info) { return std::string(info.param.name); });

TEST_F(AbutmentBearing, StripShapeFactorsIgnoreTheRatio) {
    summary.m_nBaseShape = 0;
    result.m_checkRecord.m_dLDash = 2.0;  // B' > L'
    const BearingShapeFactors strip = CalcBearingShapeFactors(summary, result.m_checkRecord);
    EXPECT_DOUBLE_EQ(strip.alpha, 1.0);
    EXPECT_DOUBLE_EQ(strip.beta, 1.0);
    summary.m_nBaseShape = 2;  // a rectangle with B' > L' takes the ratio 1
    const BearingShapeFactors rect = CalcBearingShapeFactors(summary, result.m_checkRecord);
    EXPECT_DOUBLE_EQ(rect.alpha, 1.3);
    EXPECT_DOUBLE_EQ(rect.beta, 0.6);
}

// On a slope (slope method 1): qu(slope) = α·c·Nc' + ½·γ2·β·B'·Nγ' = 468.0, qu(level) by the older
// formula 2514.0, r(30) = 4.25, so r·B' = 17.
struct SlopeCase {
    double b;
    double qu;
};

class AbutmentBearingSlope : public AbutmentBearing, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(AbutmentBearingSlope, InterpolatesByTheFrontMarginUpToLevelGround) {
    settings.m_nSlopeCapacityMethod = 1;
    const double q = CalcOverburdenPressure(0, settings, result);
    CalcBearingCapacity(0, settings, summary, result, q, GetParam().b, true);
    const DirectCheckRecord& check = result.m_checkRecord;
    EXPECT_DOUBLE_EQ(check.m_dQd, 2514.0);
    EXPECT_DOUBLE_EQ(check.m_dQbo, 468.0);
    EXPECT_DOUBLE_EQ(check.m_dR, 4.25);
    EXPECT_DOUBLE_EQ(check.m_dEta, 1.0);  // no step
    EXPECT_DOUBLE_EQ(check.m_dAlphaSlope, 1.15);
    EXPECT_DOUBLE_EQ(check.m_dQf, GetParam().qu);
    EXPECT_LE(check.m_dQf, check.m_dQd);
}

// b = 20 lies beyond r·B': the straight line would give 2875.1, more than level ground.
INSTANTIATE_TEST_SUITE_P(Margins, AbutmentBearingSlope,
                         ::testing::Values(SlopeCase{0.0, 468.0}, SlopeCase{5.0, 1069.8}, SlopeCase{17.0, 2514.0},
                                           SlopeCase{20.0, 2514.0}));

TEST_F(AbutmentBearing, SlopeInterpolationGuardsAZeroRatioAndAZeroWidth) {
    DirectCheckRecord& check = result.m_checkRecord;
    check.m_dQd = 1000.0;
    check.m_dQbo = 400.0;
    settings.m_dPhi = -5.0;  // r(φ) = 0
    EXPECT_DOUBLE_EQ(InterpolateSlopeBearing(settings, result, 2.0), 1000.0);
    EXPECT_DOUBLE_EQ(check.m_dR, 0.0);
    EXPECT_DOUBLE_EQ(InterpolateSlopeBearing(settings, result, -1.0), 400.0);  // a margin below 0
    settings.m_dPhi = std::nan("");  // read like φ below 0: no NaN reaches qu
    EXPECT_DOUBLE_EQ(InterpolateSlopeBearing(settings, result, 2.0), 1000.0);
    settings.m_dPhi = 30.0;
    check.m_dBearingWidth = 0.0;
    EXPECT_DOUBLE_EQ(InterpolateSlopeBearing(settings, result, 2.0), 400.0);
}

TEST_F(AbutmentBearing, NexcoH9OnASlopeReducesByTheStepFactor) {
    // Step 1.0 high on B = 10, lowest base 3.0 m, ω = 1.0 rad: f = 1 − 0.1/tan 1 = 0.9358 (4 dec.),
    // f·B' = 3.743 > 3.0 so Be = f·B'. With λ = μ = -0.3, c* = 2, B* = 4:
    // qu(slope) = (1.15·20·12·2^-0.3 + ½·20·0.8·3.7432·6·4^-0.3)·0.9358 = 320.7.
    settings.m_nSlopeCapacityMethod = 3;
    settings.m_nLevelOnSlopeMethod = 3;
    summary.m_dStepHeight = 1.0;
    summary.m_dLowestBaseWidth = 3.0;
    result.m_checkRecord.m_dOmega = 1.0;
    CalcBearingCapacity(0, settings, summary, result, 58.0, 0.0, true);
    const DirectCheckRecord& check = result.m_checkRecord;
    EXPECT_DOUBLE_EQ(check.m_dEtaFormula, 0.9358);
    EXPECT_DOUBLE_EQ(check.m_dEta, 0.9358);
    EXPECT_DOUBLE_EQ(check.m_dQbo, 320.7);
    EXPECT_DOUBLE_EQ(check.m_dQf, 320.7);  // b = 0: the value at the shoulder
}

}  // namespace
}  // namespace abutment::calc
