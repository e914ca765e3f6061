// Displacements of the level-2 states on a uniform cantilever 10 m long, its points every 0.1 m,
// each with the moment-curvature line (0, 0), (1000 kN·m, 1e-4), (5000, 1e-3), (8000, 1e-2) 1/m.
// Worked apart: below cracking the column is elastic with EI = 1000/1e-4 = 1e7 kN·m², so the
// cracking force P = 100 kN moves its top by P·h³/(3·EI) = 1/300 m; under P = 500 the curvature
// is 5e-5·y up to y = 2 and 1e-4 + 1.125e-4·(y − 2) beyond, and ∫ φ·y dy over 0..10 is
// 1.3333e-4 + 4.8e-3 + 1.125e-4·234.667 = 0.0313333 m. The integration is a trapezoid sum, within
// 2e-6 of these.

#include "pier/calc/column/level2/column_level2_check.h"

#include "common/model/globals.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace column_level2_displacements_test {

class ColumnLevel2Displacements : public testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        column.GetLevel2Direction(0)->m_dHeight[0] = 10.0;
        CColumnLevel2Result& r = Result();
        const int n = 100;
        for (int i = 0; i <= n; ++i) r.InsertSegmentAt(0.1 * i, 10.0 - 0.1 * i, i == 0 ? 5 : i == n ? 3 : 1);
        double previous = 0.0;
        for (std::size_t i = 0; i < r.GetItemCount(); ++i) {
            CColumnLV2SegmentResult& p = *r.GetItem(static_cast<std::ptrdiff_t>(i));
            p.m_dDeltaY = p.m_dY - previous;
            previous = p.m_dY;
            const double M[] = {1000.0, 5000.0, 0.0, 8000.0}, phi[] = {1e-4, 1e-3, 0.0, 1e-2};
            for (int s = 0; s < 4; ++s) {
                p.m_answers[static_cast<std::size_t>(s)].m_dM = M[s];
                p.m_answers[static_cast<std::size_t>(s)].m_dPhi = phi[s];
            }
        }
        // The base governs every state; P = M/h.
        auto& st = r.m_states;
        st[kLevel2Cracking].m_dP = 100.0;
        st[kLevel2FirstYield] = Governing(500.0, 5000.0, 1e-3);
        st[kLevel2Ultimate] = Governing(800.0, 8000.0, 1e-2);
    }

    static CColumnLV2MomentResult Governing(double P, double M, double phi) {
        CColumnLV2MomentResult record;
        record.m_nGoverningPoint = 100;
        record.m_dY = 10.0;
        record.m_dP = P;
        record.m_dM = M;
        record.m_dPhi = phi;
        return record;
    }

    CColumnLevel2Result& Result() { return *column.GetLevel2Result(0, 0, 0); }

    test_support::GlobalsScope globals;
    CTarvoStructPier pier = column_level2_test::Pier();
    CPierColumnInfo column;
    column_level2_test::StubLoads loads;
    ColumnLevel2Check check{pier, column, loads};
};

TEST_F(ColumnLevel2Displacements, CurvatureIntegralOfACantilever) {
    double delta = 0.0;
    ASSERT_EQ(check.IntegrateColumnDisplacement(0, 0, 0, kLevel2Cracking, 100.0, delta), 1);
    EXPECT_NEAR(delta, 1.0 / 300.0, 2e-6);
    ASSERT_EQ(check.IntegrateColumnDisplacement(0, 0, 0, kLevel2FirstYield, 500.0, delta), 1);
    EXPECT_NEAR(delta, 0.0313333333, 2e-6);
    // The base point's record: M = 5000, φ = 1e-3, φ·y = 1e-2.
    const CColumnLV2StatusResult& base = Result().GetItem(100)->GetStateRecord(kLevel2FirstYield);
    EXPECT_DOUBLE_EQ(base.m_dM, 5000.0);
    EXPECT_DOUBLE_EQ(base.m_dPhi, 1e-3);
    EXPECT_DOUBLE_EQ(base.m_dPhiY, 1e-2);
    // A force the other way gives the mirror image.
    ASSERT_EQ(check.IntegrateColumnDisplacement(0, 0, 0, kLevel2FirstYield, -500.0, delta), 1);
    EXPECT_NEAR(delta, -0.0313333333, 2e-6);
}

// From edition 3: δy = (Mu/My0)·δy0 = 1.6·0.0313333, φy = 1.6e-3, and
// δu = δy + (φu − φy)·Lp·(h − Lp/2) with Lp = 0.2·h − 0.1·D held within 0.1·D .. 0.5·D.
TEST_F(ColumnLevel2Displacements, YieldAndPlasticHinge) {
    const struct {
        double D, LpRaw, Lp, deltaU;
    } cases[] = {
        {2.0, 1.8, 1.0, 0.12993333333},   // above 0.5·D
        {25.0, -0.5, 2.5, 0.23388333333},  // below 0.1·D
        {4.0, 1.6, 1.6, 0.17378133333},   // within
    };
    for (const auto& c : cases) {
        Result().m_dD = c.D;
        ASSERT_EQ(check.CalcColumnLevel2Displacements(0, 0, 0), 1);
        const auto& st = Result().m_states;
        EXPECT_NEAR(st[kLevel2Cracking].m_dDelta, 1.0 / 300.0, 2e-6);
        EXPECT_NEAR(st[kLevel2FirstYield].m_dDelta, 0.0313333333, 2e-6);
        EXPECT_NEAR(st[kLevel2Yield].m_dDelta, 1.6 * 0.0313333333, 4e-6);
        EXPECT_NEAR(st[kLevel2Yield].m_dPhi, 1.6e-3, 1e-15);
        EXPECT_EQ(st[kLevel2Yield].m_dP, 800.0);  // Py = Pu
        EXPECT_NEAR(Result().m_dLpRaw, c.LpRaw, 1e-12);
        EXPECT_NEAR(Result().m_dLp, c.Lp, 1e-12);
        EXPECT_NEAR(st[kLevel2Ultimate].m_dDelta, c.deltaU, 4e-6) << c.D;
    }
}

// Before edition 3 the ultimate displacement is integrated too; there is no yield state.
TEST_F(ColumnLevel2Displacements, OlderEditionsIntegrateTheUltimateState) {
    g_CodeEdition = 2;
    ASSERT_EQ(check.CalcColumnLevel2Displacements(0, 0, 0), 1);
    double expected = 0.0;
    check.IntegrateColumnDisplacement(0, 0, 0, kLevel2Ultimate, 800.0, expected);
    EXPECT_GT(expected, 0.1);
    EXPECT_EQ(Result().m_states[kLevel2Ultimate].m_dDelta, expected);
    EXPECT_EQ(Result().m_states[kLevel2Yield].m_dDelta, 0.0);
}

// An eccentric moment of 500 kN·m all along the column bends it elastically by 5e-5 1/m:
// δ0 = 5e-5·h²/2 = 2.5e-3 m, and φ0 = 5e-5 at the first-yield point.
TEST_F(ColumnLevel2Displacements, InitialDisplacementOfTheEccentricMoment) {
    for (std::size_t i = 0; i < Result().GetItemCount(); ++i) Result().GetItem(static_cast<std::ptrdiff_t>(i))->m_dMe = 500.0;
    ASSERT_EQ(check.CalcInitialDisplacement(0, 0, 0), 1);
    EXPECT_EQ(Result().m_dDelta0, 0.0);  // no eccentric moment was found
    Result().m_bEccentricPresent = 1;
    ASSERT_EQ(check.CalcInitialDisplacement(0, 0, 0), 1);
    EXPECT_NEAR(Result().m_dDelta0, 2.5e-3, 1e-12);
    EXPECT_NEAR(Result().m_dPhi0, 5e-5, 1e-15);
}

// A cap beam as stiff as the column adds φ·y of the top point over the beam's depth: with the top
// point 1 m below the inertia force, the beam 1 m deep and P = 10 (φ = 1e-6 there), 1e-6 m more.
TEST_F(ColumnLevel2Displacements, FlexibleCapBeamAddsItsDepth) {
    pier.m_dH1 = 1.0;
    for (std::size_t i = 0; i < Result().GetItemCount(); ++i) Result().GetItem(static_cast<std::ptrdiff_t>(i))->m_dY += 1.0;
    double rigid = 0.0, flexible = 0.0;
    ASSERT_EQ(check.IntegrateColumnDisplacement(0, 0, 0, kLevel2Cracking, 10.0, rigid), 1);
    column.m_eqBasic.m_nBeamStiffnessAxis = 0;
    ASSERT_EQ(check.IntegrateColumnDisplacement(0, 0, 0, kLevel2Cracking, 10.0, flexible), 1);
    EXPECT_NEAR(flexible - rigid, 1e-6, 1e-15);
}

}  // namespace column_level2_displacements_test
}  // namespace pier::calc
