// The ultimate bearing intensity both programs compute, checked against values worked by hand on a
// strip base (α = β = 1) of B' = 4 m on ground of c = 10 kN/m², γ2 = 18 kN/m³ (8 submerged),
// q = 36 kN/m², with Nc = 20, Nq = 8, Nγ = 6 on level ground and Nc = 15, Nγ = 4 at the shoulder:
//   NEXCO S55          qu = α·c·Nc + ½·γ2·β·B'·Nγ             = 200 + 216             = 416
//   road bridge (κ=1)  qu = α·κ·c·Nc + κ·q·Nq + ½·γ2·β·B'·Nγ  = 200 + 288 + 216       = 704
//   NEXCO, C* = 2, λ = 1, B* = 2, μ = 1:
//     level            qu = (c·Nc + q·Nq)·C*^λ + ½·γ2·B'·Nγ·B*^μ = 400 + 576 + 432    = 1408
//     shoulder         qu = (c·Nc·C*^λ + ½·γ2·B'·Nγ·B*^μ)·f, f = 1  = 300 + 288         = 588
//   S55 with water     γ2 = 8: 200 + ½·8·4·6                  = 200 + 96              = 296
// The two programs number the methods differently: 4 is a NEXCO formula to the pier and the
// road-bridge formula to the abutment.

#include "common/calc/bearing/ultimate_bearing.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_check_records.h"
#include "common/model/stability/safety_direct_info.h"

#include <gtest/gtest.h>

namespace {

UltimateBearingFormula PierNumbers(int method) {
    if (method == 0) return UltimateBearingFormula::RoadBridge;
    return method == 1 ? UltimateBearingFormula::NexcoS55 : UltimateBearingFormula::Nexco;
}

UltimateBearingFormula AbutmentNumbers(int method) {
    if (method == 1) return UltimateBearingFormula::NexcoS55;
    return method == 2 || method == 3 ? UltimateBearingFormula::Nexco : UltimateBearingFormula::RoadBridge;
}

double Unrounded(double x) { return x; }

struct Case {
    const char* what;
    UltimateBearingFormula (*numbers)(int);
    int method;
    BearingPass pass;
    bool water;
    double qu;
};

TEST(UltimateBearingIntensity, EachFormulaGivesTheValueWorkedByHand) {
    const Case cases[] = {
        {"S55", PierNumbers, 1, BearingPass::LevelGround, false, 416.0},
        {"road bridge", AbutmentNumbers, 0, BearingPass::LevelGround, false, 704.0},
        {"NEXCO level", PierNumbers, 2, BearingPass::LevelGround, false, 1408.0},
        {"NEXCO shoulder: slope Nc and Ngamma, no q*Nq", AbutmentNumbers, 3, BearingPass::SlopeShoulder, false, 588.0},
        {"S55 with water: submerged gamma2", AbutmentNumbers, 1, BearingPass::LevelGround, true, 296.0},
        {"method 4 of the pier: NEXCO", PierNumbers, 4, BearingPass::LevelGround, false, 1408.0},
        {"method 4 of the abutment: road bridge", AbutmentNumbers, 4, BearingPass::LevelGround, false, 704.0},
    };
    for (const Case& c : cases) {
        CTarvoSafetyDirectInfo info;
        info.m_dC = 10.0;
        info.m_dBearingWeight = 18.0;
        info.m_dBearingWeightSubmerged = 8.0;
        info.m_dCohesionRatio = 2.0;
        info.m_dLambda = 1.0;
        info.m_dMu = 1.0;
        info.m_bEmbedmentIncrease = 0;
        info.m_nLevelOnSlopeMethod = c.method;
        info.m_nSlopeCapacityMethod = c.method;
        CTarvoSafetyBasicInfo basic;
        basic.m_nBaseShape = 0;
        SafetyCaseRecord caseRecord;
        caseRecord.m_nBuoyancy = c.water ? 1 : 0;
        caseRecord.m_dWaterLevel = c.water ? 0.0 : -1.0;
        DirectCheckRecord check;
        check.m_dBearingWidth = 4.0;
        check.m_dNc = 20.0;
        check.m_dNq = 8.0;
        check.m_dNgamma = 6.0;
        check.m_dNcSlope = 15.0;
        check.m_dNgammaSlope = 4.0;
        check.m_dBStar = 2.0;
        check.m_dKappa = 1.0;
        // The older road-bridge formula: asked with a nonzero flag.
        const UltimateBearingRules rules{c.numbers, 1, Unrounded};
        const double qu = CalcUltimateBearingIntensity(info, basic, caseRecord, check, 0, 36.0, true, c.pass, rules);
        EXPECT_NEAR(qu, c.qu, 1e-9) << c.what;
        const double stored = c.pass == BearingPass::SlopeShoulder ? check.m_dQbo : check.m_dQd;
        EXPECT_DOUBLE_EQ(stored, qu) << c.what << ": stored as qu of its pass";
        EXPECT_DOUBLE_EQ(c.pass == BearingPass::SlopeShoulder ? check.m_dAlphaSlope : check.m_dAlpha, 1.0) << c.what;
    }
}

TEST(UltimateBearingIntensity, OffTheSlopeTheLevelMethodDecidesAndTheRulesRound) {
    CTarvoSafetyDirectInfo info;
    info.m_dC = 10.0;
    info.m_dBearingWeight = 18.0;
    info.m_nLevelCapacityMethod = 1;   // S55
    info.m_nLevelOnSlopeMethod = 0;    // would be the road-bridge formula on a slope
    CTarvoSafetyBasicInfo basic;
    SafetyCaseRecord caseRecord;
    DirectCheckRecord check;
    check.m_dBearingWidth = 4.0;
    check.m_dNc = 20.0;
    check.m_dNgamma = 6.0;
    check.m_dKappa = 1.0;
    const UltimateBearingRules rules{PierNumbers, 1, [](double x) { return x + 0.25; }};
    EXPECT_DOUBLE_EQ(CalcUltimateBearingIntensity(info, basic, caseRecord, check, 0, 0.0, false,
                                                  BearingPass::LevelGround, rules),
                     416.25);
}

}  // namespace
