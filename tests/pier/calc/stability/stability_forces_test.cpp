// The stability action forces of the small pier (stability_fixture.h). The values are the force
// lists worked by hand in the body, soil and water tests of this suite, combined here by hand: the
// body's moment about the toe 13340.4 (footing 5794.4, column 3528.0, beam 4018.0), its inertia
// 664.0 at a moment of 2741.2; the soil 756.0 at x 4; the buoyancy of the 1.2 water level 489.6
// with a moment of 1854.8 (and the soil's lost weight below it); the superstructure 1500 (1000 dead) at the column centre x 4.

#include "common/model/forces/force_kind.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace pier::calc {
namespace {

class SmallPierStability : public ::testing::Test {
protected:
    void SetUp() override { pier_calc_test::PrepareStability(model); }
    CTarvoSafetyBase& Result(int d, int i) { return *model.GetSafetyResult(d, i); }
    const CForceTableElement* Element(int d, int i, int kind) { return Result(d, i).FindElement(kind); }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CTarvoPCalc model;
};

TEST_F(SmallPierStability, OneResultPerCaseInertiaDirectionAndBuoyancyInTheirOrder) {
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(model.GetSafetyResultCount(0), 5);
    // (case, inertia direction, buoyancy, water level)
    const std::tuple<int, int, int, double> expected[] = {
        {0, 0, 0, -1.0}, {1, 1, 0, -1.0}, {1, 1, 1, 1.2}, {1, 2, 0, -1.0}, {1, 2, 1, 1.2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Result(0, i).GetCaseIndex(), std::get<0>(expected[i]));
        EXPECT_EQ(Result(0, i).GetInertiaDirection(), std::get<1>(expected[i]));
        EXPECT_EQ(Result(0, i).GetBuoyancy(), std::get<2>(expected[i]));
        EXPECT_EQ(Result(0, i).m_caseRecord.m_dWaterLevel, std::get<3>(expected[i]));
    }
    EXPECT_EQ(model.GetSafetyResultCount(1), 1);
    // The flags of the combinations made: bridge axis ordinary without buoyancy, seismic both.
    const auto& flags = model.GetStabilityCaseFlags();
    EXPECT_EQ(flags[0][0][0], 1);
    EXPECT_EQ(flags[0][0][1], 0);
    EXPECT_EQ(flags[0][1][0], 1);
    EXPECT_EQ(flags[0][1][1], 1);
    EXPECT_TRUE(messages.Shown().empty()) << (messages.Shown().empty() ? std::string() : messages.Shown()[0].text);
}

TEST_F(SmallPierStability, TheOrdinaryCaseCarriesBodySoilAndSuperstructure) {
    ASSERT_EQ(CalcStability(model), 1);
    const CForceTableElement* body = Element(0, 0, ForceKind::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->m_dV, 3319.8, 1e-9);
    EXPECT_NEAR(body->m_dMx, -13340.4, 1e-9);
    EXPECT_EQ(body->m_bUseH, 0);  // no inertia in an ordinary case
    const CForceTableElement* soil = Element(0, 0, ForceKind::SurchargeSoil);
    ASSERT_NE(soil, nullptr);
    EXPECT_NEAR(soil->m_dV, 756.0, 1e-9);
    EXPECT_NEAR(soil->m_dMx, -3024.0, 1e-9);
    const CForceTableElement* super = Element(0, 0, ForceKind::SuperstructureReaction);
    ASSERT_NE(super, nullptr);
    EXPECT_DOUBLE_EQ(super->m_dV, 1500.0);
    EXPECT_DOUBLE_EQ(super->m_dMx, -6000.0);
    for (int kind : {ForceKind::Buoyancy, ForceKind::StepEarthPressure, ForceKind::StepEarthPressureSliding,
                     ForceKind::Anyload})
        EXPECT_EQ(Element(0, 0, kind), nullptr) << kind;

    // Only the footing's void at the heel and its slope at the toe lie off the centre:
    // M = -22364.4 + 8·5575.8/2 = -61.2.
    const SafetyCaseRecord& r = Result(0, 0).m_caseRecord;
    EXPECT_NEAR(r.m_dV, 5575.8, 1e-9);
    EXPECT_NEAR(r.m_dM, -61.2, 1e-9);
    EXPECT_NEAR(Result(0, 0).m_dB, 8.0, 1e-12);
    // Dead load: the live 500 kN out. Sliding set: the same (live load compared).
    EXPECT_NEAR(r.m_dPermanentV, 5075.8, 1e-9);
    EXPECT_NEAR(r.m_dPermanentM, -61.2, 1e-9);
    EXPECT_NEAR(r.m_dSlidingV, 5075.8, 1e-9);
    EXPECT_NEAR(r.m_dSlidingM, -61.2, 1e-9);
    // Across the bridge axis everything stands on the centre line.
    EXPECT_NEAR(r.m_dPermanentVAcross, 5075.8, 1e-9);
    EXPECT_NEAR(r.m_dPermanentMAcross, 0.0, 1e-9);
}

TEST_F(SmallPierStability, TheRightHandSeismicResultWithBuoyancy) {
    ASSERT_EQ(CalcStability(model), 1);
    const int i = 4;  // case B, inertia right, with buoyancy
    const CForceTableElement* body = Element(0, i, ForceKind::Body);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->m_dH, -664.0, 1e-9);
    EXPECT_NEAR(body->m_dMy, -2741.2, 1e-9);
    // The water displaced by the footing (489.6, moment 1854.8) and the weight the soil between the
    // footing top and the water level loses: (2·0.2 + ½·0.4·0.2)·6·(18 - 9) = 23.76, by the rounded
    // solids 518.4 - 494.7 = 23.7 with a moment of 26.0.
    const CForceTableElement* water = Element(0, i, ForceKind::Buoyancy);
    ASSERT_NE(water, nullptr);
    EXPECT_NEAR(water->m_dV, -(489.6 + 23.7), 1e-9);
    EXPECT_NEAR(water->m_dMx, 1854.8 + 26.0, 1e-9);
    EXPECT_EQ(water->m_bUseH, 0);
    const CForceTableElement* load = Element(0, i, ForceKind::Anyload);
    ASSERT_NE(load, nullptr);
    EXPECT_DOUBLE_EQ(load->m_dV, 100.0);
    EXPECT_DOUBLE_EQ(load->m_dMx, -400.0);
    const CForceTableElement* super = Element(0, i, ForceKind::SuperstructureReaction);
    EXPECT_DOUBLE_EQ(super->m_dH, -200.0);
    EXPECT_DOUBLE_EQ(super->m_dMy, -1900.0);

    const SafetyCaseRecord& r = Result(0, i).m_caseRecord;
    EXPECT_NEAR(r.m_dV, 5575.8 - 513.3 + 100.0, 1e-9);
    EXPECT_NEAR(r.m_dH, -864.0, 1e-9);
    EXPECT_EQ(r.m_nAnyloadCount, 1);
    auto* found = dynamic_cast<CTarvoSafetyFoundResult*>(&Result(0, i));
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->m_checkRecord.m_dTheta, std::atan(864.0 / 5162.5), 1e-12);
}

TEST_F(SmallPierStability, TheSeismicSlopeAngleIsCorrectedByTheGroundsCoefficient) {
    model.GetSafetyDirectInfo().m_slopes[0].m_dBeta = 10.0;
    model.GetSafetyDirectInfo().m_slopes[1].m_dBeta = 10.0;  // across: "斜面なし" keeps it 0
    ASSERT_EQ(CalcStability(model), 1);
    EXPECT_EQ(Result(0, 0).m_caseRecord.m_dSlopeAngle, 10.0);
    EXPECT_NEAR(Result(0, 1).m_caseRecord.m_dSlopeAngle, 10.0 + std::atan(0.2) * 180.0 / 3.141592653589793, 1e-9);
    EXPECT_EQ(Result(1, 0).m_caseRecord.m_dSlopeAngle, 0.0);
    EXPECT_EQ(HasSlopeAngle(model, 0), 1);
    EXPECT_EQ(HasSlopeAngle(model, 1), 0);
}

TEST_F(SmallPierStability, TheStepEarthPressureActsOnlyInTheStepDirection) {
    CEarthPressInfo& record = *model.GetStepEarthPressRecord(0);
    record.m_nInputMethod = 2;
    record.m_nActivePassiveRule = 1;
    record.m_dK[CEarthPressInfo::kKA][0] = 0.3;
    record.m_dQ = 0.0;
    record.m_dH = 1.5;
    ASSERT_EQ(CalcStability(model), 1);
    // The pressure of the step test: H 36.5 at a moment of 18.2.
    const CForceTableElement* pressure = Element(0, 0, ForceKind::StepEarthPressure);
    ASSERT_NE(pressure, nullptr);
    EXPECT_DOUBLE_EQ(pressure->m_dH, 36.5);
    EXPECT_DOUBLE_EQ(pressure->m_dMy, 18.2);
    const CForceTableElement* sliding = Element(0, 0, ForceKind::StepEarthPressureSliding);
    ASSERT_NE(sliding, nullptr);
    EXPECT_DOUBLE_EQ(sliding->m_dH, 36.5);
    // Kind 10 is kept for sliding and overturning only: the totals count kind 9 once.
    EXPECT_NEAR(Result(0, 0).m_caseRecord.m_dH, 36.5, 1e-9);
    EXPECT_EQ(Result(0, 0).m_caseRecord.m_nSeismicStepPressure, 1);
    EXPECT_EQ(Element(1, 0, ForceKind::StepEarthPressure), nullptr);
    EXPECT_EQ(model.GetStepPressureCaseFlags()[0][0][0], 1);
}

TEST_F(SmallPierStability, CasesLeftOutOfTheStabilityMoveTheRestUpAndSurplusResultsGo) {
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(model.GetSafetyResultCount(0), 5);
    model.GetCalcCase(0, 0)->SetStabilityTarget(0);
    CWaterLevelInfo dry;
    model.SetWaterLevel(dry, 1);
    ASSERT_EQ(CalcStability(model), 1);
    ASSERT_EQ(model.GetSafetyResultCount(0), 2);
    EXPECT_EQ(Result(0, 0).GetCaseIndex(), 1);
    EXPECT_EQ(Result(0, 0).GetInertiaDirection(), 1);
    EXPECT_EQ(Result(0, 1).GetInertiaDirection(), 2);
    EXPECT_EQ(Result(0, 1).m_caseRecord.m_dWaterLevel, -1.0);
}

TEST_F(SmallPierStability, AMissingCaseFailsWithTheDirectionsName) {
    // A case that is not a stability case cannot be calculated.
    model.AddCalcCase(1, std::make_unique<CTarvoCalcCaseBase>());
    EXPECT_EQ(CalcStability(model), 0);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "橋軸直角方向の安定計算に失敗しました");
}

}  // namespace
}  // namespace pier::calc
