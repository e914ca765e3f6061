// The weight of the cap beam beyond a section, against volumes and centroids integrated by hand
// over the beam's shape.

#include "pier/calc/beam/beam_weight_forces.h"

#include "common/model/globals.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace beam_weight_forces_test {

// The taper beyond x, integrated along the beam: its depth falls from 1 m at L2/2 = 2 to 0 at the
// tip 5, its underside widens from 1.6 to 2.0, so with u = 5 − s its section is (u/3)·(2 − u/15).
// Beyond x = 1: the full-depth metre 1·1.8 and ∫₀³ = 2.8, V = 4.6, centroid (0.9 + 5.65)/4.6 =
// 1.42391 from x. Beyond x = 3: ∫₀² = 1.27407, centroid 0.85926/1.27407 = 0.67442 from x. The
// prisms: the raised part 0.2 × 1.0 and the main part 1.0 × 2.0 over l = 5 − x, centroid l/2.
// Weights at γc = 24.5 to 0.1 kN, kh = 0.2.
TEST(BeamWeightForces, BlocksAgainstTheIntegratedTaper) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    const struct {
        double x;
        double W[3], arm[3], H[3], momentW[3], momentH[3];
    } cases[] = {
        {1.0, {19.6, 196.0, 112.7}, {2.0, 2.0, 1.424}, {3.9, 39.2, 22.5}, {39.2, 392.0, 160.5}, {7.8, 78.4, 32.0}},
        {3.0, {9.8, 98.0, 31.2}, {1.0, 1.0, 0.674}, {2.0, 19.6, 6.2}, {9.8, 98.0, 21.0}, {2.0, 19.6, 4.2}},
    };
    for (const auto& c : cases) {
        BeamWeightTable table;
        CForceList F;
        F.m_nCaseIndex = 7;
        CalcBeamSelfWeightForces(fixture.Model(), 1, 0, c.x, F, -1, &table);
        ASSERT_EQ(table.size(), 3u) << c.x;
        double W = 0.0, H = 0.0, mW = 0.0, mH = 0.0;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(table[i].kind, i == 2 ? 4 : 1);
            EXPECT_DOUBLE_EQ(table[i].W, c.W[i]) << c.x << " " << i;
            EXPECT_DOUBLE_EQ(table[i].arm, c.arm[i]) << c.x << " " << i;
            EXPECT_DOUBLE_EQ(table[i].H, c.H[i]) << c.x << " " << i;
            EXPECT_DOUBLE_EQ(table[i].momentW, c.momentW[i]) << c.x << " " << i;
            EXPECT_DOUBLE_EQ(table[i].momentH, c.momentH[i]) << c.x << " " << i;
            W += c.W[i], H += c.H[i], mW += c.momentW[i], mH += c.momentH[i];
        }
        EXPECT_EQ(F.m_nCaseIndex, 7);  // the case stays
        EXPECT_NEAR(F.m_dV, W, 1e-9);
        EXPECT_NEAR(BeamCaseForce(F), W, 1e-9);
        EXPECT_NEAR(F.m_dM, mW, 1e-9);
        CalcBeamSelfWeightForces(fixture.Model(), 1, 1, c.x, F, -1);
        EXPECT_NEAR(BeamCaseForce(F), H, 1e-9);
        EXPECT_NEAR(F.m_dM, mH, 1e-9);
        EXPECT_NEAR(F.m_dMxs, mW, 1e-9);
    }
}

// Level-2 coefficients by ground-motion type; a beam without taper and raised part has one prism.
TEST(BeamWeightForces, CoefficientOfTheMotionTypeAndPlainBeam) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    cap_beam_test::Fixture fixture;
    fixture.beam.m_yieldInfo.m_dKh = {0.5, 1.0};
    fixture.pier.m_dH2 = 0.0;
    fixture.pier.m_dHT = 0.0;
    for (const auto& [type, H] : {std::pair{0, 49.0}, std::pair{1, 98.0}}) {
        BeamWeightTable table;
        CForceList F;
        CalcBeamSelfWeightForces(fixture.Model(), 0, 1, 3.0, F, type, &table);
        ASSERT_EQ(table.size(), 1u);
        EXPECT_DOUBLE_EQ(BeamCaseForce(F), H);  // 98.0 × kh
        EXPECT_DOUBLE_EQ(F.m_dM, H * 1.0);
    }
}

}  // namespace beam_weight_forces_test
}  // namespace pier::calc
