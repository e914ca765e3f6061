// The stepped rock face check against the slip plane worked by hand in tools/abutment_calc/bearing.py,
// and the steps that give no row.

#include "abutment/calc/bearing/stepped_rock_face.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_allow_records.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace abutment::calc {
namespace {

namespace P = StepProfile;

// One step 1.0 high with a vertical riser and a tread of 2.0 at the high end of a footing B = 10
// (5 across); reaction q(x) = 200 − 10·x from the low end (X = 12 > B, q2 = 100); H = 500; γ2 = 20,
// c = 250, Fc = 3.
class SteppedRockFace : public ::testing::Test {
protected:
    SteppedRockFace() {
        savedUnits = g_UnitSystem;
        g_UnitSystem = 1;
        shape.m_dLength = 10.0;
        shape.m_dBottom[P::H1] = 1.0;
        shape.m_dBottom[P::B1] = 2.0;
        summary.m_dB = 10.0;
        summary.m_dWidthAcross = 5.0;
        summary.m_dLowestBaseWidth = 8.0;
        settings.m_dC = 250.0;
        settings.m_dBearingWeight = 20.0;
        settings.m_dBearingWeightSubmerged = 10.0;
        allowable.m_dFc = 3.0;
        result.m_caseRecord.m_dH = 500.0;
        result.m_caseRecord.m_dWaterLevel = -1.0;
    }
    ~SteppedRockFace() override { g_UnitSystem = savedUnits; }

    int Check(bool twoSteps = false) {
        return CheckSteppedRockFace(settings, summary, allowable, shape, twoSteps, reaction, result);
    }

    std::int32_t savedUnits;
    CTarvoFootingShape shape;
    CTarvoSafetyBasicInfo summary;
    CTarvoSafetyDirectInfo settings;
    CTarvoSafetyDirectAllow allowable;
    CTarvoSafetyFoundResult result;
    StepReaction reaction{12.0, 200.0, 100.0, 10.0, true};
};

TEST_F(SteppedRockFace, TheSteepestStressGoverningPlaneIsKept) {
    ASSERT_EQ(Check(), 1);
    const DirectCheckRecord& check = result.m_checkRecord;
    ASSERT_EQ(check.m_nStepFaceCount, 1);
    const StepFaceRecord& row = check.m_stepFaces[0];
    EXPECT_EQ(row.m_nStepLevel, 0);
    EXPECT_DOUBLE_EQ(row.m_dBeta1, std::acos(0.0));  // no slope width: ωmax = π/2
    EXPECT_DOUBLE_EQ(row.m_dBeta2, std::atan(0.5));
    EXPECT_DOUBLE_EQ(row.m_dQ1, 120.0);
    EXPECT_DOUBLE_EQ(row.m_dQ2, 100.0);
    // Plane 5 of 20: ω = 0.740435, reaching 1.094 along the tread, where the reaction is
    // q(8 + 1.094) = 200 − 90.94 = 109.1.
    EXPECT_NEAR(row.m_dBetaI, 0.740435, 1e-6);
    EXPECT_DOUBLE_EQ(row.m_dQi, 109.1) << "q_i is the ground reaction where the slip plane meets the underside";
    EXPECT_DOUBLE_EQ(row.m_dV, 125.3);
    EXPECT_DOUBLE_EQ(row.m_dHForce, 10.9);
    EXPECT_NEAR(row.m_dTheta, 0.086773, 1e-6);
    // τ1 = V·sin ω + H·cos ω = 125.3 × 0.67466 + 10.9 × 0.73812 = 84.54 + 8.05 = 92.6 (Nv resolved
    // alone in the resultant's direction, Nv·sin(ω + δ), gave 92.2).
    EXPECT_DOUBLE_EQ(row.m_dTau1, 92.6) << "τ1 is not V·sin βi + H·cos βi";
    EXPECT_DOUBLE_EQ(row.m_dTau2, 7.4);
    EXPECT_DOUBLE_EQ(row.m_dGamma, 20.0);
    EXPECT_DOUBLE_EQ(row.m_dLi, 1.482);
    EXPECT_DOUBLE_EQ(row.m_dTauSum, 100.0);
    EXPECT_DOUBLE_EQ(row.m_dTauA, 123.5);
    EXPECT_EQ(row.m_bOK, 1);
    EXPECT_EQ(check.m_bStepOK, 1);
}

TEST_F(SteppedRockFace, AStronglyInclinedLoadDrivesTheWedgeWithItsWholeHorizontalShare) {
    // H = 2500 over B·L = 50 m²: plane 3 of 20 governs, ω = 0.629720 (sin 0.58892, cos 0.80819),
    // reaching 1.372: V = (120 + 106.28)/2 × 1.372 = 155.2, H = 1.372 × 50 = 68.6, δ 23.8°.
    // τ1 = 155.2 × 0.58892 + 68.6 × 0.80819 = 91.40 + 55.44 = 146.8; τ2 = ½·20·1.372·0.58892 = 8.1;
    // P = 154.9 > R = 260 × 1.698 / 3 = 147.2: the step fails. Resolving V alone along the
    // resultant, V·sin(ω + δ) = 134.3, would have passed it with P = 142.4.
    result.m_caseRecord.m_dH = 2500.0;
    settings.m_dC = 260.0;
    EXPECT_EQ(Check(), 0) << "the wedge under a strongly inclined load passes with too small a driving force";
    const StepFaceRecord& row = result.m_checkRecord.m_stepFaces[0];
    EXPECT_NEAR(row.m_dBetaI, 0.629720, 1e-6);
    EXPECT_DOUBLE_EQ(row.m_dV, 155.2);
    EXPECT_DOUBLE_EQ(row.m_dHForce, 68.6);
    EXPECT_DOUBLE_EQ(row.m_dTau1, 146.8) << "τ1 is not V·sin βi + H·cos βi";
    EXPECT_DOUBLE_EQ(row.m_dTauSum, 154.9);
    EXPECT_DOUBLE_EQ(row.m_dTauA, 147.2);
    EXPECT_DOUBLE_EQ(row.m_dQi, 106.3);  // q(8 + 1.372) = 200 − 93.72
}

TEST_F(SteppedRockFace, WithoutCohesionTheStepFails) {
    settings.m_dC = 0.0;
    EXPECT_EQ(Check(), 0);
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_stepFaces[0].m_dTauA, 0.0);
    EXPECT_EQ(result.m_checkRecord.m_bStepOK, 0);
    // A safety factor of 0 (damaged data) leaves no resistance rather than dividing by it.
    settings.m_dC = 250.0;
    allowable.m_dFc = 0.0;
    EXPECT_EQ(Check(), 0);
}

TEST_F(SteppedRockFace, StepsWithoutHeightOrTreadGiveNoRowAndPass) {
    struct Case {
        double h, flat;
    };
    for (const Case c : {Case{0.0, 2.0}, Case{1.0, 0.0}}) {
        shape.m_dBottom[P::H1] = c.h;
        shape.m_dBottom[P::B1] = c.flat;
        summary.m_dLowestBaseWidth = 10.0 - c.flat;
        settings.m_dC = 0.0;
        EXPECT_EQ(Check(), 1) << c.h << " " << c.flat;
        EXPECT_EQ(result.m_checkRecord.m_nStepFaceCount, 0);
    }
}

TEST_F(SteppedRockFace, TwoStepsGiveTwoRowsAndTheLargerStressGoverns) {
    // Second step 0.5 high with a riser slope 0.5 and tread 1.0: the first step moves to p = 6.5.
    shape.m_dBottom[P::H2] = 0.5;
    shape.m_dBottom[P::S2] = 0.5;
    shape.m_dBottom[P::B2] = 1.0;
    summary.m_dLowestBaseWidth = 6.5;
    Check(true);
    const DirectCheckRecord& check = result.m_checkRecord;
    ASSERT_EQ(check.m_nStepFaceCount, 2);
    EXPECT_EQ(check.m_stepFaces[1].m_nStepLevel, 1);
    EXPECT_DOUBLE_EQ(check.m_stepFaces[1].m_dBeta1, std::atan(1.0));
    const auto stress = [&](int i) { return check.m_stepFaces[i].m_dTauSum / check.m_stepFaces[i].m_dLi; };
    EXPECT_EQ(check.m_nGoverningFace, stress(0) >= stress(1) ? 0 : 1);
    // The lowest base reaching past a step's start skips that step.
    summary.m_dLowestBaseWidth = 8.0;
    Check(true);
    ASSERT_EQ(check.m_nStepFaceCount, 1);
    EXPECT_EQ(check.m_stepFaces[0].m_nStepLevel, 1);
}

TEST_F(SteppedRockFace, WaterAboveTheWedgeTakesTheSubmergedWeight) {
    result.m_caseRecord.m_nBuoyancy = 1;
    result.m_caseRecord.m_dWaterLevel = 1.5;
    Check();
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_stepFaces[0].m_dGamma, 10.0);
    result.m_caseRecord.m_dWaterLevel = 0.5;
    Check();
    EXPECT_DOUBLE_EQ(result.m_checkRecord.m_stepFaces[0].m_dGamma, 20.0);
}

TEST_F(SteppedRockFace, TheReactionIsIntegratedOverItsCompressedStretchOnly) {
    // A triangle over X = 4 with q1 = 100 at the high end: from x = 6 to 10 it rises 0 → 100.
    const StepReaction triangle{4.0, 100.0, 0.0, 10.0, false};
    double length = 0.0;
    EXPECT_DOUBLE_EQ(IntegrateStepReaction(triangle, 0.0, 10.0, length), 200.0);
    EXPECT_DOUBLE_EQ(length, 4.0);
    EXPECT_DOUBLE_EQ(IntegrateStepReaction(triangle, 8.0, 9.0, length), 62.5);  // (50 + 75)/2
    EXPECT_DOUBLE_EQ(IntegrateStepReaction(triangle, 0.0, 5.0, length), 0.0);
    EXPECT_DOUBLE_EQ(length, 0.0);
    double qa = 0.0, qb = 0.0;
    GetStepReactionValues(triangle, 7.0, 10.0, qa, qb);
    EXPECT_DOUBLE_EQ(qa, 25.0);
    EXPECT_DOUBLE_EQ(qb, 100.0);
    // A base of length 0 (damaged data) gives no reaction.
    EXPECT_DOUBLE_EQ(IntegrateStepReaction(StepReaction{4.0, 100.0, 0.0, 0.0, true}, 0.0, 1.0, length), 0.0);
}

}  // namespace
}  // namespace abutment::calc
