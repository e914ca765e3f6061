// The displacement method of a pile foundation: the 3 × 3 stiffness of inclined rows against
// A = Σ n·Bᵀ·k·B worked apart from the program (tools/pile_analysis/closed_forms.py), the footing
// displacement and pile-head forces of a group under H, V and M, a symmetric group under a vertical
// load, equilibrium of the pile-head forces with the load, and a single hinged row.

#include "common/pile/analysis/foundation/foundation_stiffness.h"
#include "common/pile/analysis/foundation/single_row.h"
#include "common/pile/analysis/matrix.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace foundation_stiffness_test {

using namespace pile_analysis;

constexpr double kDeg = std::numbers::pi / 180.0;

RowSprings Row(double n, double x, double degrees) {
    return {n, x, degrees * kDeg, {40000.0, 60000.0, 60000.0, 180000.0}, 500000.0};
}

Matrix3 Stiffness(const std::vector<RowSprings>& rows) {
    Matrix3 a{};
    for (const RowSprings& r : rows) AddRowStiffness(a, r);
    return a;
}

void ExpectMatrix(const Matrix3& a, const Matrix3& expected) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[i][j], expected[i][j], 1e-9 * (1.0 + std::fabs(expected[i][j]))) << i << j;
}

// (3, −1.5, 10°), (2, 0, 0°), (3, 1.5, −10°).
std::vector<RowSprings> SymmetricInclinedGroup() { return {Row(3, -1.5, 10), Row(2, 0, 0), Row(3, 1.5, -10)}; }

TEST(FoundationStiffness, InclinedRowsAgainstTheTransformedPileSprings) {
    ExpectMatrix(Stiffness(SymmetricInclinedGroup()),
                 {{{403224.18331544643, 0.0, -1182512.4877685292},
                   {0.0, 3916775.8166845536, 0.0},
                   {-1182512.4877685292, 0.0, 7815205.5556599608}}});
    // One inclined row beside a vertical one couples the horizontal and the vertical motion.
    const Matrix3 a = Stiffness({Row(2, -1, 15), Row(2, 1, 0)});
    ExpectMatrix(a, {{{221628.31425915822, 230000.0, -465911.09915468819},
                      {230000.0, 1938371.6857408418, 92686.599671460714},
                      {-465911.09915468819, 92686.599671460714, 2596255.1149162368}}});
    // Vertical piles alone never couple them.
    EXPECT_EQ(Stiffness({Row(2, -1, 0), Row(3, 2, 0)})[0][1], 0.0);
}

// Solves A·d = l with the analysis' own solver.
Vector3 Solve(const Matrix3& a, const Vector3& l) {
    CMatrix m(3, 3), b(3, 1);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) m.SetAt(i, j, a[i][j]);
        b.SetAt(i, 0, l[i]);
    }
    EXPECT_EQ(m.Solve(b), 1);
    return {b.GetAt(0, 0), b.GetAt(1, 0), b.GetAt(2, 0)};
}

TEST(FoundationStiffness, GroupUnderHorizontalVerticalAndMomentLoads) {
    const auto rows = SymmetricInclinedGroup();
    const Vector3 load{-800.0, 6000.0, -1200.0};  // H = 800, V = 6000, M = 1200
    const Vector3 d = Solve(Stiffness(rows), load);
    EXPECT_NEAR(d[0], -0.0043761689015454284, 1e-15);
    EXPECT_NEAR(d[1], 0.0015318722032650927, 1e-15);
    EXPECT_NEAR(d[2], -0.00081570143347604185, 1e-15);
    struct Expected { double ph, pn, m, v; };
    const Expected expected[] = {{-142.58429320798114, 976.82475561443363, 140.46331079912794, 986.74409534284285},
                                 {-126.10467005325462, 765.93610163254636, 115.74387606703817, 765.93610163254636},
                                 {-121.30374788673243, 531.77486678492278, 108.54249281725487, 502.63183690212624}};
    Vector3 sum{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PileHeadForces f = PileHeadForcesOf(rows[i], d, {});
        EXPECT_NEAR(f.shear, expected[i].ph, 1e-9);
        EXPECT_NEAR(f.axial, expected[i].pn, 1e-9);
        EXPECT_NEAR(f.moment, expected[i].m, 1e-9);
        EXPECT_NEAR(f.vertical, expected[i].v, 1e-9);
        sum[0] += rows[i].pileCount * f.horizontal;
        sum[1] += rows[i].pileCount * f.vertical;
        sum[2] += rows[i].pileCount * (rows[i].position * f.vertical + f.moment);
    }
    // The pile-head forces hold the load.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sum[i], load[i], 1e-8);
}

TEST(FoundationStiffness, SymmetricVerticalGroupSharesAVerticalLoadEqually) {
    // Four rows of three vertical piles at ±1.2 and ±3.6: V = 2400 gives every pile 200 and the
    // footing settles by 200/Kv without turning.
    const std::vector<RowSprings> rows{Row(3, -3.6, 0), Row(3, -1.2, 0), Row(3, 1.2, 0), Row(3, 3.6, 0)};
    const Vector3 d = Solve(Stiffness(rows), {0.0, 2400.0, 0.0});
    EXPECT_NEAR(d[0], 0.0, 1e-15);
    EXPECT_NEAR(d[1], 200.0 / 500000.0, 1e-15);
    EXPECT_NEAR(d[2], 0.0, 1e-15);
    for (const RowSprings& r : rows) {
        const PileHeadForces f = PileHeadForcesOf(r, d, {});
        EXPECT_NEAR(f.vertical, 200.0, 1e-9);
        EXPECT_NEAR(f.shear, 0.0, 1e-9);
        EXPECT_NEAR(f.moment, 0.0, 1e-9);
    }
}

TEST(FoundationStiffness, FixedHeadForcesOfALateralLoadKeepTheBalance) {
    // A lateral load held by the fixed heads (Hf, Mf and the axial −R·sinθ) enters the load term;
    // with the footing's displacement from (l − F) the pile-head forces still hold l.
    const auto rows = SymmetricInclinedGroup();
    const FixedHeadLoad held{35.0, -20.0, FixedHeadAxialForce(90.0, 10.0 * kDeg)};
    Vector3 f{};
    AddFixedHeadLoad(f, 3, -1.5, 10.0 * kDeg, held);
    const Vector3 load{-800.0, 6000.0, -1200.0};
    const Vector3 d = Solve(Stiffness(rows), {load[0] - f[0], load[1] - f[1], load[2] - f[2]});
    Vector3 sum{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PileHeadForces p = PileHeadForcesOf(rows[i], d, i == 0 ? held : FixedHeadLoad{});
        sum[0] += rows[i].pileCount * p.horizontal;
        sum[1] += rows[i].pileCount * p.vertical;
        sum[2] += rows[i].pileCount * (rows[i].position * p.vertical + p.moment);
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(sum[i], load[i], 1e-8);
}

TEST(SingleRow, AnInclinedHingedRowCarriesItsShareAndMovesTheFooting) {
    // Four hinged piles at x = 2, inclined 20°, under (l0, l1) = (−400, 2000): each carries
    // v = −100 and u = 500, that is C = v·cosθ − u·sinθ across and u·cosθ + v·sinθ along the axis.
    const double theta = 20.0 * kDeg;
    const SingleRowShare share = ShareOfSingleRow({-400.0, 2000.0, 0.0}, 4.0, theta);
    EXPECT_NEAR(share.shear, -100.0 * std::cos(theta) - 500.0 * std::sin(theta), 1e-12);
    EXPECT_NEAR(share.axial, 500.0 * std::cos(theta) - 100.0 * std::sin(theta), 1e-12);
    // Head motions y0 = C/K1, a = axial/Kv, θ0 = 0.001: turned back into the footing's displacement,
    // they give the same pile-head forces again.
    RowSprings row{4.0, 2.0, theta, {25000.0, 0.0, 0.0, 0.0}, 500000.0};
    const HeadMotion head{4.0, share.shear / 25000.0, 0.001, share.axial / 500000.0};
    const Vector3 d = FootingDisplacementFromHeads({head}, row.position, theta);
    EXPECT_NEAR(d[2], -0.001, 1e-15);
    const PileHeadForces f = PileHeadForcesOf(row, d, {});
    EXPECT_NEAR(f.shear, share.shear, 1e-9);
    EXPECT_NEAR(f.axial, share.axial, 1e-9);
    EXPECT_NEAR(4.0 * f.horizontal, -400.0, 1e-9);
    EXPECT_NEAR(4.0 * f.vertical, 2000.0, 1e-9);
    EXPECT_EQ(FootingDisplacementFromHeads({}, 2.0, theta), (Vector3{}));
}

TEST(FoundationStiffness, OneHingedRowIsSingular) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    RowSprings row{4.0, 2.0, 0.0, {25000.0, 0.0, 0.0, 0.0}, 500000.0};
    const Matrix3 a = Stiffness({row});
    CMatrix m(3, 3), b(3, 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.SetAt(i, j, a[i][j]);
    b.SetAt(1, 0, 100.0);
    EXPECT_EQ(m.Solve(b), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, CMatrix::kZeroPivot);
}

}  // namespace foundation_stiffness_test
