// Level-2 design forces of the cap beam per ground-motion type, worked by hand on the fixture's beam.

#include "pier/calc/beam/beam_ultimate_forces.h"

#include "common/model/globals.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace beam_ultimate_forces_test {

// Level-2 reactions: line 0 at −3 (−100 for type I, −100 for type II), 2 (100, 200) and 4 (50, 80);
// line 1 at 3 (30, 60). kh 0.5 for type I and 1.0 for type II.
void GiveLevel2Input(CPierBeamInfo& beam) {
    beam.m_bLevel2 = 1;
    beam.m_nLevel2Scope = 0;
    beam.m_yieldInfo.m_dKh = {0.5, 1.0};
    const struct {
        int line;
        double x, typeI, typeII;
    } bearings[] = {{0, -3.0, -100.0, -100.0}, {0, 2.0, 100.0, 200.0}, {0, 4.0, 50.0, 80.0}, {1, 3.0, 30.0, 60.0}};
    beam.m_yieldInfo.SetReactionCount(0, 3);
    beam.m_yieldInfo.SetReactionCount(1, 1);
    std::ptrdiff_t index[2] = {0, 0};
    for (const auto& b : bearings) {
        CPierBeamSuperloadForYieldData& data = *beam.m_yieldInfo.GetPosition(b.line, index[b.line]++);
        data.m_dPosition = b.x;
        data.m_dReaction = {b.typeI, b.typeII};
    }
}

// Beyond x = 1 the weights are 19.6, 196.0 and 112.7 with arms 2.0, 2.0 and 1.424. Type I: inertia
// 9.8 + 98.0 + 56.4 = 164.2, moment 19.6 + 196.0 + 80.3 = 295.9; the right bearings 100 + 50 + 30 =
// 180 with 100·1 + 50·3 + 30·2 = 310. Type II: 19.6 + 196.0 + 112.7 = 328.3 and 39.2 + 392.0 + 160.5
// = 591.7; bearings 340 and 200 + 240 + 120 = 560. On the left only the bearing at −3 counts: its
// negative reaction turns the weight's inertia the same way: |−295.9 − 200| and |−164.2 − 100|.
TEST(BeamUltimateForces, DesignForcesPerMotionType) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    GiveLevel2Input(fixture.beam);
    const struct {
        int side;
        double M[2], S[2];
        int counts[2];
    } cases[] = {
        {1, {605.9, 1151.7}, {344.2, 668.3}, {2, 1}},
        {0, {495.9, 791.7}, {264.2, 428.3}, {1, 0}},
    };
    for (const auto& c : cases) {
        CPierBeamMomentRoot& root = *fixture.beam.GetMomentRoot(c.side, 1);
        CPierBeamShearPosition position;
        ASSERT_EQ(BuildBeamUltimateForces(fixture.Model(), c.side, 1.0, root), 1);
        ASSERT_EQ(BuildBeamUltimateForces(fixture.Model(), c.side, 1.0, position), 1);
        ASSERT_EQ(root.GetLevel2ResultCount(), 2u);
        ASSERT_EQ(position.GetLevel2ResultCount(), 2u);
        for (int type = 0; type < 2; ++type) {
            const CPierBeamUltimetMomentResult& m = *root.GetLevel2Result(type);
            const CPierBeamUltimetShearResult& s = *position.GetLevel2Result(type);
            EXPECT_EQ(m.m_nMotionType, type);
            EXPECT_NEAR(m.m_dMoment, c.M[type], 1e-9) << c.side << " " << type;
            EXPECT_NEAR(m.m_dShear, c.S[type], 1e-9) << c.side << " " << type;
            EXPECT_NEAR(s.m_dMoment, c.M[type], 1e-9) << c.side << " " << type;
            EXPECT_NEAR(s.m_dShear, c.S[type], 1e-9) << c.side << " " << type;
            ASSERT_NE(m.FindElement(1), nullptr);
            ASSERT_NE(m.FindElement(0), nullptr);
        }
        EXPECT_EQ(root.GetBearingCount(0), c.counts[0]);
        EXPECT_EQ(root.GetBearingCount(1), c.counts[1]);
    }
}

// One ground-motion type checked: one result; rebuilding replaces the former ones.
TEST(BeamUltimateForces, OneResultPerTypeChecked) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    GiveLevel2Input(fixture.beam);
    fixture.beam.m_nLevel2Scope = 2;  // type II only
    CPierBeamMomentRoot& root = *fixture.beam.GetMomentRoot(1, 1);
    ASSERT_EQ(BuildBeamUltimateForces(fixture.Model(), 1, 1.0, root), 1);
    ASSERT_EQ(BuildBeamUltimateForces(fixture.Model(), 1, 1.0, root), 1);
    ASSERT_EQ(root.GetLevel2ResultCount(), 1u);
    EXPECT_EQ(root.GetLevel2Result(0)->m_nMotionType, 1);
    EXPECT_NEAR(root.GetLevel2Result(0)->m_dMoment, 1151.7, 1e-9);
}

// Nothing is built before a cap-beam check has been done; afterwards the checked side gets its
// results, and a shear position without a section fails its evaluation.
TEST(BeamUltimateForces, RunOverTheSides) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    GiveLevel2Input(fixture.beam);
    fixture.beam.GetMomentRoot(1, 1)->SetEnabled(1, 0);
    EXPECT_EQ(CalcBeamUltimateResults(fixture.Model()), 1);
    EXPECT_EQ(fixture.beam.GetMomentRoot(1, 1)->GetLevel2ResultCount(), 0u);
    fixture.beam.m_bMomentDone = 1;
    EXPECT_EQ(CalcBeamUltimateResults(fixture.Model()), 1);
    EXPECT_EQ(fixture.beam.GetMomentRoot(1, 1)->GetLevel2ResultCount(), 2u);
    CPierBeamShearRoot& shear = *fixture.beam.GetShearRoot(1, 1);
    shear.SetEnabledFlag(1);
    shear.InsertPosition(0, std::make_unique<CPierBeamShearPosition>());
    shear.GetItem(0)->m_dDistance = 2.0;
    EXPECT_EQ(CalcBeamUltimateResults(fixture.Model()), 0);
    EXPECT_EQ(shear.GetItem(0)->GetLevel2ResultCount(), 2u);
}

}  // namespace beam_ultimate_forces_test
}  // namespace pier::calc
