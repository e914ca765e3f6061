// Earth pressure behind the footing step of the small pier (the step direction is the bridge axis;
// the pressure acts over the footing width 6 from the underside up to 1.5), worked by hand from
// the pressure diagram p = K·γ·z.

#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/pier_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pier::calc {
namespace {

class StepPressure : public ::testing::Test {
protected:
    void SetUp() override {
        pier_calc_test::ShapeSmallPier(model);
        CEarthPressInfo& record = *model.GetStepEarthPressRecord(0);
        record.m_nInputMethod = 2;  // coefficients entered
        record.m_nActivePassiveRule = 1;
        record.m_dK[CEarthPressInfo::kKA][0] = 0.3;
        record.m_dQ = 0.0;
        record.m_dH = 1.5;
    }
    CForceList Pressure(double water = -1.0) {
        CForceList caseForces, out;
        caseForces.m_dV = 1000.0;
        result = CalcStepEarthPressureForces(model, 0, 0, water > 0.0 ? 1 : 0, StepPressureMember::Footing, 0, 1, water,
                                             caseForces, out, StepPressureMode::Case, 0);
        return out;
    }
    CTarvoPCalc model;
    StepPressureResult result;
};

TEST_F(StepPressure, ATriangleOfPressureOverTheStepHeight) {
    // p(1.5) = 0.3·18·1.5 = 8.1; P = 8.1·1.5/2 = 6.075 → 6.08 per metre at 1.5/3 = 0.5 above the
    // underside; over 6 m: H = 36.5, My = 6.08·0.5·6 = 18.2; δ = 0: no V.
    const CForceList out = Pressure();
    EXPECT_EQ(result.acts, 1);
    EXPECT_EQ(result.side, 0);
    EXPECT_DOUBLE_EQ(out.m_dH, 36.5);
    EXPECT_DOUBLE_EQ(out.m_dMy, 18.2);
    EXPECT_EQ(out.m_dV, 0.0);
}

TEST_F(StepPressure, WallFrictionTiltsTheResultantAndItsVerticalPartActsAtTheStep) {
    model.GetStepEarthPressRecord(0)->m_dDeltaActive = 20.0;
    const CForceList out = Pressure();
    const double c = std::cos(20.0 * 3.141592653589793 / 180.0), s = std::sin(20.0 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ(out.m_dH, std::round(6.08 * c * 6.0 * 10.0) / 10.0);  // 34.3
    EXPECT_DOUBLE_EQ(out.m_dV, std::round(6.08 * s * 6.0 * 10.0) / 10.0);  // 12.5
    EXPECT_DOUBLE_EQ(out.m_dMx, std::round(out.m_dV * 8.0 * 10.0) / 10.0);  // lever: the footing length
}

TEST_F(StepPressure, BelowTheWaterLevelTheSoilWeighsItsSubmergedWeight) {
    // Water at 0.5 (depth 1.0 below the top): p(1.0) = 5.4, p(1.5) = 0.3·(18 + 9·0.5) = 6.75;
    // above: 5.4·1.0/2 = 2.7, below: (5.4 + 6.75)/2·0.5 = 3.04; H = 5.74·6 = 34.4.
    EXPECT_DOUBLE_EQ(Pressure(0.5).m_dH, 34.4);
    // With the record's water switch of the ordinary case off the whole zone weighs γ.
    model.GetStepEarthPressRecord(0)->m_bWaterOrdinary = 0;
    EXPECT_DOUBLE_EQ(Pressure(0.5).m_dH, 36.5);
}

// The step set's H is the height of soil over which the pressure acts, standing on its lower end
// Ho: with Ho = 1.0 and H = 1.5 the triangle of the first test (P = 6.08 per metre) runs from the
// level 1.0 up to 2.5 and its resultant sits at 1.0 + 1.5/3 = 1.5 above the underside:
// H = 6.08·6 = 36.48 → 36.5, My = 6.08·1.5·6 = 54.72 → 54.7. With water at the level 1.5 (1.0 below
// the top) the diagram of the water test: P1 = 2.70 at 1.5 + 1.0/3 = 1.833, P2 = 3.04 at
// 1.0 + 0.5/3·(6.75 + 2·5.4)/12.15 = 1.241; H = 5.74·6 = 34.44 → 34.4,
// My = (2.70·1.833 + 3.04·1.241)·6 = 8.7217·6 = 52.33 → 52.3.
TEST_F(StepPressure, TheHeightStandsOnTheLowerEnd) {
    struct Case {
        const char* name;
        double water, h, my;
    };
    const Case cases[] = {
        {"dry", -1.0, 36.5, 54.7},
        {"water at the level 1.5", 1.5, 34.4, 52.3},
    };
    model.GetStepEarthPressRecord(0)->m_blocks[0].m_dValue2 = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CForceList out = Pressure(c.water);
        EXPECT_EQ(result.acts, 1);
        EXPECT_DOUBLE_EQ(out.m_dH, c.h);
        EXPECT_DOUBLE_EQ(out.m_dMy, c.my);
    }
}

TEST_F(StepPressure, CohesionDeepEnoughLeavesNoPressure) {
    CEarthPressInfo& record = *model.GetStepEarthPressRecord(0);
    record.m_dK[CEarthPressInfo::kKA][0] = 0.25;
    record.m_dC = 10.0;  // tension depth 2·0.5·10/(18·0.25) = 2.22 > 1.5
    EXPECT_EQ(Pressure().m_dH, 0.0);
}

TEST_F(StepPressure, NoneAcrossTheStep) {
    CForceList caseForces, out;
    out.m_dH = 5.0;
    const StepPressureResult r = CalcStepEarthPressureForces(model, 1, 0, 0, StepPressureMember::Footing, 0, 1, -1.0,
                                                             caseForces, out, StepPressureMode::Case, 0);
    EXPECT_EQ(r.acts, 0);
    EXPECT_EQ(out.m_dH, 0.0);
}

TEST(StepPressureData, WhichSetIsComputedAndItsEnteredPressures) {
    CTarvoPCalc model;
    CEarthPressInfo& footing = *model.GetStepEarthPressRecord(0);
    footing.m_nInputMethod = 0;
    // Computed coefficients count once all four level-1 variants exist.
    for (int kind = 0; kind < 3; ++kind) footing.m_dK[static_cast<std::size_t>(kind)][0] = 0.3;
    EXPECT_EQ(IsStepEarthPressDone(model, StepPressureMember::Footing, 1), 0);
    footing.m_dK[CEarthPressInfo::kKEP][0] = 2.0;
    EXPECT_EQ(IsStepEarthPressDone(model, StepPressureMember::Footing, 1), 1);
    // Entered pressures always count; the column's level-2 set is a set of its own.
    model.GetColumnInfo().m_earthPressLevel2.m_nInputMethod = 1;
    EXPECT_EQ(IsStepEarthPressDone(model, StepPressureMember::Column, 0), 1);
    EXPECT_EQ(IsStepEarthPressDone(model, StepPressureMember::Column, 1), 0);

    // The entered pressures: active ordinary, active seismic, passive ordinary, passive seismic.
    for (std::size_t i = 0; i < 4; ++i) footing.m_input[i].m_dPh = {10.0 * static_cast<double>(i + 1), 0.0};
    CEpInputInfo input;
    ASSERT_TRUE(GetStepEarthPressInput(model, 1, 0, StepPressureMember::Footing, 1, input));
    EXPECT_EQ(input.m_dPh[0], 30.0);
    ASSERT_TRUE(GetStepEarthPressInput(model, 0, 1, StepPressureMember::Footing, 1, input));
    EXPECT_EQ(input.m_dPh[0], 20.0);
}

TEST(PassiveStepPressure, ScaledSoThatNeitherTheMomentNorTheVerticalForceTurnsRound) {
    CForceList pressure, caseForces;
    pressure.m_dV = -80.0;
    pressure.m_dH = 40.0;
    pressure.m_dMx = -640.0;
    pressure.m_dMy = 30.0;
    caseForces.m_dV = 50.0;
    // Moment: 100 against -150 gives 100/150; V: 50 against -80 gives 50/80 = 0.625, the smaller.
    const double f = LimitPassiveStepEarthPressure(1.0, 100.0, -150.0, pressure, caseForces, 0);
    EXPECT_DOUBLE_EQ(f, 0.625);
    EXPECT_DOUBLE_EQ(pressure.m_dV, -50.0);
    EXPECT_DOUBLE_EQ(pressure.m_dMx, -400.0);
    EXPECT_DOUBLE_EQ(pressure.m_dH, 40.0);  // H only with the case-mode limit
    // Nothing to limit: the factor stays 2 and the pressure as it was.
    CForceList unchanged = pressure;
    EXPECT_DOUBLE_EQ(LimitPassiveStepEarthPressure(1.0, 100.0, 50.0, unchanged, CForceList{}, 1), 2.0);
    EXPECT_EQ(unchanged.m_dV, pressure.m_dV);
}

}  // namespace
}  // namespace pier::calc

namespace pier::calc {
namespace {

// The profile the report writes out: the same diagram as the forces. Water at 0.5 cuts the
// triangle of the test above (top 1.5) into a triangle of 1.0 over a trapezoid of 0.5 (kind 3):
// p(1.0) = 0.3·18·1.0 = 5.4, p(1.5) = 0.3·(18 + 9·0.5) = 6.75; P1 = 5.4·1.0/2 = 2.70 at
// 1.0/3 + 0.5 = 0.833, P2 = (5.4 + 6.75)·0.5/2 = 3.04 at 0.5/3·(6.75 + 2·5.4)/12.15 = 0.241.
TEST_F(StepPressure, TheProfileOfACaseIsTheDiagramItsForcesIntegrate) {
    StepPressureCase pressure;
    ASSERT_TRUE(ComputeStepEarthPressureProfile(model, 0, 0, 1, StepPressureMember::Footing, 0, 1, 0.5, pressure));
    const StepPressureProfile& f = pressure.profile;
    ASSERT_EQ(f.kind, 3);
    ASSERT_EQ(f.layers, 2);
    EXPECT_DOUBLE_EQ(f.p[0], 0.0);
    EXPECT_DOUBLE_EQ(f.p[1], 5.4);
    EXPECT_DOUBLE_EQ(f.p[2], 6.75);
    EXPECT_DOUBLE_EQ(f.h[0], 1.0);
    EXPECT_DOUBLE_EQ(f.h[1], 0.5);
    EXPECT_DOUBLE_EQ(f.resultant[0], 2.70);
    EXPECT_DOUBLE_EQ(f.resultant[1], 3.04);
    EXPECT_DOUBLE_EQ(f.level[0], 0.833);
    EXPECT_DOUBLE_EQ(f.level[1], 0.241);
    // Its forces are the side's: H = 5.74·6 = 34.4 as the forces of the case above give it.
    EXPECT_DOUBLE_EQ(pressure.forces.m_dH, 34.4);
    EXPECT_DOUBLE_EQ(pressure.forces.m_dH, Pressure(0.5).m_dH);
    // With a surcharge the top is a trapezoid: kind 4.
    model.GetStepEarthPressRecord(0)->m_dQ = 10.0;
    ASSERT_TRUE(ComputeStepEarthPressureProfile(model, 0, 0, 1, StepPressureMember::Footing, 0, 1, 0.5, pressure));
    EXPECT_EQ(pressure.profile.kind, 4);
    EXPECT_DOUBLE_EQ(pressure.profile.p[0], 3.0);  // 0.3·10
    // Without water: one trapezoid (kind 2).
    ASSERT_TRUE(ComputeStepEarthPressureProfile(model, 0, 0, 0, StepPressureMember::Footing, 0, 1, -1.0, pressure));
    EXPECT_EQ(pressure.profile.kind, 2);
}

// Entered pressures as their lines print them: V = pv·L, Mx = V·X, H = ph·L, My = H·y.
TEST_F(StepPressure, EnteredPressuresAsTheirLinesTakeThem) {
    CEarthPressInfo& record = *model.GetStepEarthPressRecord(0);
    record.m_nInputMethod = 1;
    record.m_input[1].m_dPv = {2.0, 3.0};
    record.m_input[1].m_dPh = {5.0, 7.0};
    record.m_input[1].m_dY = {1.0, 1.2};
    const StepPressureDirectValues v = ComputeStepEarthPressureDirect(model, 0, 1, 1, StepPressureMember::Footing, 1);
    ASSERT_TRUE(v.acts);
    EXPECT_DOUBLE_EQ(v.width, 6.0);
    EXPECT_DOUBLE_EQ(v.lever, model.GetFootingShapeRecord().m_dLength);
    EXPECT_DOUBLE_EQ(v.forces.m_dV, 18.0);                                 // 3·6
    EXPECT_DOUBLE_EQ(v.forces.m_dMx, std::round(18.0 * v.lever * 10.0) / 10.0);
    EXPECT_DOUBLE_EQ(v.forces.m_dH, 42.0);                                 // 7·6
    EXPECT_DOUBLE_EQ(v.forces.m_dMy, 50.4);                                // 42·1.2
    CForceList side;
    CalcStepEarthPressureSide(model, 0, 1, 1, StepPressureMember::Footing, 0, 1, -1.0, side, 0);
    EXPECT_DOUBLE_EQ(side.m_dMy, v.forces.m_dMy);
}

}  // namespace
}  // namespace pier::calc
