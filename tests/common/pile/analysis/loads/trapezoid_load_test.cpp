// Load vectors of a lateral load on a piece of pile, against the end state of the piece under the
// load found by integrating EI·y'''' + k·y = q numerically (tools/pile_analysis/closed_forms.py,
// mpmath's Taylor-series solver), and the lateral-flow load of a piece that meets one or both
// intervals of a distribution.

#include "common/pile/analysis/loads/lateral_flow_load.h"
#include "common/pile/analysis/loads/trapezoid_load.h"
#include "common/pile/flow/lateral_flow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trapezoid_load_test {

using namespace pile_analysis;

void ExpectVector(const Vector4& v, const Vector4& expected, const char* what) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(v[i], expected[i], 1e-12 * (1.0 + std::fabs(expected[i]))) << what << " " << i;
}

TEST(TrapezoidLoad, AgainstTheIntegratedBeamOnSprings) {
    struct Case {
        const char* what;
        double beta, length, start, loadLength, q1, q2, ei;
        Vector4 expected;
    };
    const Case cases[] = {
        {"inside the piece, springs", 0.5, 3.0, 0.5, 1.7, 4.0, 9.0, 2000.0,
         {0.0043483960643362197, 0.0071184411812531643, -16.601820203318201, -9.996392277216112}},
        {"inside the piece, bare", 0.0, 3.0, 0.5, 1.7, 4.0, 9.0, 2000.0,
         {0.0043711604166666667, 0.0071927708333333333, -17.028333333333333, -11.05}},
        {"the whole piece, falling", 1.2, 2.0, 0.0, 2.0, 10.0, 0.0, 5000.0,
         {0.00097412652645926569, 0.0016378044400206374, -7.1892789785678232, 7.5653406941979877}},
    };
    for (const Case& c : cases)
        ExpectVector(TrapezoidLoadVector(c.beta, c.length, c.start, c.loadLength, c.q1, c.q2, c.ei), c.expected, c.what);
}

// Top depth 1, intervals of 2 and 3, pressures 0, 6, 0: the load rises to 6 at depth 3 and falls to
// 0 at depth 6.
void MakeFlow(CAbutLateralFlowInfo& flow) {
    flow.m_dTopDepth = 1.0;
    flow.m_dUpperThickness = 2.0;
    flow.m_dLowerThickness = 3.0;
    flow.SetForceCount(1);
    flow.GetForce(0)->m_dMiddle = 6.0;
}

TEST(LateralFlowLoad, APieceAcrossBothIntervalsTakesBothStretches) {
    CAbutLateralFlowInfo flow;
    MakeFlow(flow);
    // The piece from depth 2 to 5 (β 0.5): upper stretch 2..3 from 3 to 6, lower 3..5 from 6 to 2,
    // both scaled by cos θ = 0.8.
    Vector4 v;
    ASSERT_TRUE(LateralFlowLoadVector(flow, 0, 2.0, 0.5, 3.0, 2000.0, 0.8, v));
    const Vector4 upper = TrapezoidLoadVector(0.5, 3.0, 0.0, 1.0, 3.0 * 0.8, 6.0 * 0.8, 2000.0);
    const Vector4 lower = TrapezoidLoadVector(0.5, 3.0, 1.0, 2.0, 6.0 * 0.8, 2.0 * 0.8, 2000.0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(v[i], upper[i] + lower[i], 1e-12 * (1.0 + std::fabs(v[i])));
    // The load is linear in the pressures: the whole distribution on a bare piece from 0 to 7 is the
    // resultant ((0 + 6)·2 + (6 + 0)·3)/2 = 15 in its shear.
    ASSERT_TRUE(LateralFlowLoadVector(flow, 0, 0.0, 0.0, 7.0, 2000.0, 1.0, v));
    EXPECT_NEAR(v[3], -15.0, 1e-12);
}

TEST(LateralFlowLoad, PiecesOutsideTheDistributionAndMissingForces) {
    CAbutLateralFlowInfo flow;
    MakeFlow(flow);
    Vector4 v{1.0, 1.0, 1.0, 1.0};
    ASSERT_TRUE(LateralFlowLoadVector(flow, 0, 0.0, 0.5, 1.0, 2000.0, 1.0, v));  // ends at the top
    EXPECT_EQ(v, (Vector4{}));
    ASSERT_TRUE(LateralFlowLoadVector(flow, 0, 6.0, 0.5, 1.0, 2000.0, 1.0, v));  // starts at the bottom
    EXPECT_EQ(v, (Vector4{}));
    // A stretch of 0.0001 or less carries nothing.
    ASSERT_TRUE(LateralFlowLoadVector(flow, 0, 0.0, 0.5, 1.00005, 2000.0, 1.0, v));
    EXPECT_EQ(v, (Vector4{}));
    EXPECT_FALSE(LateralFlowLoadVector(flow, 1, 2.0, 0.5, 1.0, 2000.0, 1.0, v));
}

}  // namespace trapezoid_load_test
