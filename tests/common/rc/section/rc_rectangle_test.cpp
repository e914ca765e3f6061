// Rectangular sections: section properties, the allowable-stress solution against hand
// calculations of the textbook formulas, and the edge cases of direction, unit width and failure.

#include "common/rc/section/rc_rectangle.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/level2/rc_segment_records.h"
#include "platform/core/message_service.h"
#include "../rc_section_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rc_test::AddLayer;
using rc_test::SectionMember;

void SetForces(CRcStressAnswerInfo& answer, double M, double N) {
    answer.SetMoment(M);
    answer.m_dAxialForce = N;
}

// Sums for M, then the stresses.
int Solve(CRcBase& section, const CRcMember& member, CRcStressAnswerInfo& answer) {
    section.SetDirection(0);
    section.CalcRebarSums(member, answer.GetMoment());
    return section.CalcStresses(member, &answer);
}

TEST(RcSectionFactory, MakesTheRectanglesAndNothingForOtherKinds) {
    for (int kind : {0, 1}) {
        auto section = CreateRcSection(kind);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetShapeKind(), kind);
        EXPECT_EQ(section->GetHeight(), 0.0);
    }
    EXPECT_EQ(CreateRcSection(-1), nullptr);
    EXPECT_EQ(CreateRcSection(10), nullptr);
}

TEST(RectangleSingle, PureBendingMatchesTheSinglyReinforcedFormula) {
    // b = 1000, h = 1000, d = 900, As = 3000 mm², n = 15, M = 300 kN·m.
    // p = As/(b·d) = 0.0033333, np = 0.05
    // k = −np + √((np)² + 2np) = −0.05 + √(0.0025 + 0.1) = 0.270156; x = k·d = 243.141 mm
    // jd = d − x/3 = 818.953 mm
    // σc = 2M/(b·x·jd) = 2·300e6/(1000·243.141·818.953) = 3.0132 N/mm²
    // σs = M/(As·jd) = 300e6/(3000·818.953) = 122.107 N/mm²
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(1000.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 3000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 300.0, 0.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_EQ(answer.m_nStressState, kStressPartialCompression);
    EXPECT_NEAR(answer.m_dX, 243.141, 0.001);
    EXPECT_NEAR(answer.m_dSigmaC, 3.0132, 0.0001);
    EXPECT_NEAR(answer.m_dSigmaS, 122.107, 0.001);
    EXPECT_DOUBLE_EQ(section.GetTensionBarDepth(), 900.0);
}

TEST(RectangleSingle, PureBendingOfTheShallowSlab) {
    // b = 1000, h = 500, As = 2000 at cover 100 (d = 400), n = 15, M = 100 kN·m.
    // np = 15·2000/(1000·400) = 0.075; k = −0.075 + √(0.075² + 0.15) = 0.319493; x = 127.797 mm
    // jd = 400 − 42.599 = 357.401; σc = 2·100e6/(1000·127.797·357.401) = 4.3788 N/mm²
    // σs = 100e6/(2000·357.401) = 139.899 N/mm²
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 2000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 100.0, 0.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_NEAR(answer.m_dX, 127.797, 0.001);
    EXPECT_NEAR(answer.m_dSigmaC, 4.3788, 0.0001);
    EXPECT_NEAR(answer.m_dSigmaS, 139.899, 0.001);
}

TEST(RectangleDbl, AxialForceAndMomentMatchTheEquilibriumOfTheCrackedSection) {
    // b = h = 1000; As = 3000 at d = 900 and As' = 3000 at d' = 100; n = 15; N = 500 kN,
    // M = 600 kN·m. N acts e = M/N = 1200 mm from mid-depth, 700 mm outside the compression edge.
    // Moments of the stress resultants about the line of N (compression bars counted with n):
    //   b·x²/2·(x/3 + 700) + n·As'·(x − 100)·800 + n·As·(x − 900)·1600 = 0
    //   166.667·x³ + 350000·x² + 1.08e8·x − 6.84e10 = 0  →  x = 300 mm (4.5e9 + 3.15e10 + 3.24e10)
    // Forces: N = σc/x·(b·x²/2 + n·As'·(x − d') + n·As·(x − d)) = σc/300·(45e6 + 9e6 − 27e6)
    //   = 90000·σc → σc = 500000/90000 = 5.5556 N/mm²
    // σs = n·σc·(d − x)/x = 15·5.5556·2 = 166.667; σs' = −n·σc·(x − d')/x = −55.556 N/mm²
    // Check: C = 833333 N, C' = 166667 N, T = 500000 N; M = (833333 + 166667)·400 + 500000·400
    //   = 600e6 N·mm.
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(1000.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 3000.0);
    AddLayer(section, 1, 100.0, 3000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 600.0, 500.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_EQ(answer.m_nStressState, kStressPartialCompression);
    EXPECT_NEAR(answer.m_dE, 1200.0, 1e-9);
    EXPECT_NEAR(answer.m_dX, 300.0, 0.01);
    EXPECT_NEAR(answer.m_dSigmaC, 5.5556, 0.001);
    EXPECT_NEAR(answer.m_dSigmaS, 166.667, 0.02);
    EXPECT_NEAR(answer.m_dSigmaSC, -55.556, 0.01);
}

TEST(RectangleDbl, SectionPropertiesOfTheTransformedSection) {
    // Gross: Ac = 1e6, Ic = 1000·1000³/12 = 8.3333e10, Zc = Ic/500 = 1.6667e8.
    // Transformed under compression: Ai = 1e6 + 15·6000 = 1.09e6, yc = 500 by symmetry,
    // Ii = 8.3333e10 + 2·45000·400² = 9.7733e10.
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(1000.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 3000.0);
    AddLayer(section, 1, 100.0, 3000.0);
    section.CalcRebarSums(member, 1.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 1.0, 10.0);
    ASSERT_EQ(section.CalcSectionProperties(member, &answer), 1);
    EXPECT_DOUBLE_EQ(answer.m_dAc, 1e6);
    EXPECT_NEAR(answer.m_dZc, 1.0e12 / 6.0 / 1000.0, 1.0);
    EXPECT_DOUBLE_EQ(answer.m_dTransformedArea, 1.09e6);
    EXPECT_NEAR(answer.m_dYc, 500.0, 1e-9);
    EXPECT_NEAR(answer.m_dIi, 1e12 / 12.0 + 2 * 45000.0 * 160000.0, 1.0);
}

TEST(RectangleSingle, LoadInsideTheCoreGivesFullCompression) {
    // No bars, b = 1000, h = 500, N = 1000 kN, M = 10 kN·m: e = 10 mm < core 83.3 mm.
    // σ = N/A ± M/Z = 2.0 ± 10e6/(1000·500²/6) = 2.0 ± 0.24 N/mm².
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 10.0, 1000.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_EQ(answer.m_nStressState, kStressFullCompression);
    EXPECT_EQ(answer.m_dX, 500.0);
    EXPECT_NEAR(answer.m_dSigmaC, 2.24, 1e-9);
    EXPECT_NEAR(answer.m_dSigmaC2, 1.76, 1e-9);
}

TEST(RectangleDbl, AxialTensionInsideTheBarsGivesFullTension) {
    // Steel only: 2000 mm² in all; N = −100 kN → σs = 100000/2000 = 50 N/mm² in every bar.
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 1000.0);
    AddLayer(section, 1, 100.0, 1000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 0.0, -100.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_EQ(answer.m_nStressState, kStressFullTension);
    EXPECT_EQ(answer.m_dX, 0.0);
    EXPECT_NEAR(answer.m_dSigmaS, 50.0, 1e-9);
    EXPECT_NEAR(answer.m_dSigmaSC, 50.0, 1e-9);
}

struct SmallForceCase {
    const char* name;
    double M, N;
    int state;
    double x;
};

class RectangleSmallForces : public ::testing::TestWithParam<SmallForceCase> {};

TEST_P(RectangleSmallForces, ChoosesTheSolutionByTheForces) {
    const SmallForceCase& c = GetParam();
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 2000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, c.M, c.N);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_EQ(answer.m_nStressState, c.state);
    EXPECT_NEAR(answer.m_dX, c.x, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleSmallForces,
    ::testing::Values(SmallForceCase{"NoForces", 0.0, 0.0, kStressFullCompression, 500.0},
                      SmallForceCase{"TinyAxialIsPureBending", 100.0, 0.0005, kStressPartialCompression, 127.797},
                      SmallForceCase{"SmallAxialInsideCore", 0.0, 0.002, kStressFullCompression, 500.0},
                      SmallForceCase{"ZeroMomentTinyAxial", 0.0, 0.0005, kStressPartialCompression, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct RectangleHollowCase {
    const char* name;
    double hollowH, hollowB, As, M;
    double x, sigmaC;
};

class HollowRectangle : public ::testing::TestWithParam<RectangleHollowCase> {};

TEST_P(HollowRectangle, NeutralAxisInAndBelowTheHollowPart) {
    const RectangleHollowCase& c = GetParam();
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(1000.0, 1000.0, c.hollowH, c.hollowB);
    AddLayer(section, 0, 100.0, c.As);
    CRcStressAnswerInfo answer;
    SetForces(answer, c.M, 0.0);
    ASSERT_EQ(Solve(section, member, answer), 1);
    EXPECT_NEAR(answer.m_dX, c.x, 0.001);
    EXPECT_NEAR(answer.m_dSigmaC, c.sigmaC, 0.0001);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, HollowRectangle,
    ::testing::Values(
        // Hollow 600 × 600 from depth 200: compression zone 1000·x²/2 − 600·(x − 200)²/2 equals
        // n·As·(d − x); at x = 300: 45e6 − 3e6 = 42e6 = n·As·600 → n·As = 70000.
        // I = 1000·300³/3 − 600·100³/3 + 70000·600² = 9e9 − 2e8 + 2.52e10 = 3.4e10;
        // σc = M·x/I = 500e6·300/3.4e10 = 4.4118.
        RectangleHollowCase{"InsideTheHollow", 600.0, 600.0, 70000.0 / 15.0, 500.0, 300.0, 4.4118},
        // Hollow 900 wide, 200 high from depth 400: at x = 650 the hollow part lies wholly in the
        // compression zone: 1000·650²/2 − 900·200·(650 − 500) = 184.25e6 = n·As·250 → n·As = 737000.
        // I = 1000·650³/3 − (900·200³/12 + 180000·150²) + 737000·250² = 132.954e9;
        // σc = 1000e6·650/132.954e9 = 4.8890.
        RectangleHollowCase{"BelowTheHollow", 200.0, 900.0, 737000.0 / 15.0, 1000.0, 650.0, 4.8890}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectangleFailures, AxialTensionWithoutBarsFailsAndClearsTheStresses) {
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 50.0, -10.0);
    answer.m_nStressState = kStressPartialCompression;  // left from an earlier case
    answer.m_dSigmaC = 9.0;
    EXPECT_EQ(Solve(section, member, answer), 0);
    EXPECT_EQ(answer.m_nStressState, kStressFailed);
    EXPECT_EQ(answer.m_dSigmaC, 0.0);
}

TEST(RectangleFailures, BarsOutsideTheSectionFailInsteadOfGivingNotANumber) {
    // A cover larger than the height puts the bars above the compression edge: the root of the
    // pure-bending equation is not real.
    const CRcMember member = SectionMember();
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 600.0, 1000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 100.0, 0.0);
    EXPECT_EQ(Solve(section, member, answer), 0);
    EXPECT_EQ(answer.m_nStressState, kStressFailed);
    EXPECT_FALSE(std::isnan(answer.m_dX));
    EXPECT_FALSE(std::isnan(answer.m_dSigmaC));
}

TEST(RectangleFailures, SectionWithoutWidthFails) {
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(500.0, 0.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 1000.0);
    CRcStressAnswerInfo answer;
    SetForces(answer, 100.0, 200.0);
    EXPECT_EQ(Solve(section, member, answer), 0);
    EXPECT_EQ(answer.m_nStressState, kStressFailed);
}

TEST(RectangleFailures, DimensionsThatAreNotNumbersFailAtOnce) {
    // Only a damaged document holds them; the searches must not run on them.
    const CRcMember member = SectionMember();
    const double bad[][2] = {{INFINITY, 0.0}, {500.0, NAN}};
    for (const auto& dims : bad) {
        CRcRectangleDbl section(dims[0], 1000.0, dims[1], 300.0);
        AddLayer(section, 0, 100.0, 1000.0);
        CRcStressAnswerInfo answer;
        SetForces(answer, 100.0, 200.0);
        EXPECT_EQ(Solve(section, member, answer), 0);
        EXPECT_EQ(answer.m_nStressState, kStressFailed);
    }
}

TEST(RectangleRebarSums, LayersDepthsAndCoversForBothRules) {
    // Tension layers: 1000 at cover 80 and 500 at cover 140 → centroid (80000 + 70000)/1500 = 100.
    for (int rule : {0, 1}) {
        const CRcMember member = SectionMember(rule);
        CRcRectangleDbl section(800.0, 1000.0, 0.0, 0.0);
        AddLayer(section, 1, 80.0, 1000.0);
        AddLayer(section, 1, 140.0, 500.0);
        AddLayer(section, 0, 60.0, 700.0);
        section.SetFaceBarArea(0, 123.0);
        section.CalcRebarSums(member, -10.0);  // M < 0: the lower face is in tension
        EXPECT_DOUBLE_EQ(section.GetTensionBarCover(), 100.0);
        EXPECT_DOUBLE_EQ(section.GetCompressionBarCover(), 60.0);
        EXPECT_DOUBLE_EQ(section.GetTensionBarDepth(), rule == 1 ? 700.0 : 720.0);
        EXPECT_DOUBLE_EQ(section.GetCompressionBarDepth(), 60.0);
        EXPECT_DOUBLE_EQ(section.GetFaceBarArea(1), 1500.0);
        EXPECT_DOUBLE_EQ(section.GetFaceBarCentroid(1), 100.0);
        EXPECT_DOUBLE_EQ(section.GetFaceRebarRatio(1), 1500.0 / (1000.0 * 700.0) * 100.0);
        EXPECT_EQ(section.GetFaceBarArea(0), 123.0);  // the compression face is left as it was
        // n·ΣA = 15·2200; n·ΣA·y = 15·(1000·720 + 500·660 + 700·60)
        EXPECT_DOUBLE_EQ(section.GetSumNA(), 15.0 * 2200.0);
        EXPECT_DOUBLE_EQ(section.GetSumNAy(), 15.0 * (720000.0 + 330000.0 + 42000.0));
    }
}

TEST(RectangleRebarSums, WithoutLayersTheDepthIsTheHeight) {
    const CRcMember member = SectionMember(0);
    CRcRectangleSingle section(600.0, 1000.0, 0.0, 0.0);
    section.CalcRebarSums(member, 0.0);
    EXPECT_EQ(section.GetSumNA(), 0.0);
    EXPECT_EQ(section.GetTensionBarDepth(), 600.0);
    EXPECT_EQ(section.GetCompressionBarDepth(), 0.0);
}

TEST(RectangleRebarSums, CompressionBarsLeftOutByTheMember) {
    CRcMember member = SectionMember();
    member.m_nIgnoreCompressionBars = 1;
    CRcRectangleDbl section(800.0, 1000.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 1000.0);
    AddLayer(section, 1, 100.0, 1000.0);
    section.CalcRebarSums(member, 0.0);  // M = 0 counts as positive: face 0 in tension
    EXPECT_DOUBLE_EQ(section.GetSumNA(), 15000.0);
    EXPECT_DOUBLE_EQ(section.GetSumNAy(), 15000.0 * 700.0);
    double t = 0.0, c = 0.0;
    EXPECT_EQ(section.GetRebarPair(member, 0, 1.0, t, c), 1000.0);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(section.UsesCompressionRebar(member), 0);
}

TEST(RectangleDirection, TurningSwapsTheDimensionsAndUnitWidthGivesTheRatio) {
    test_support::GlobalsScope globals;
    CRcRectangleSingle section(800.0, 2500.0, 200.0, 300.0);
    EXPECT_EQ(section.IsHollow(), 1);
    EXPECT_EQ(section.SetDirection(1), 1.0);
    EXPECT_EQ(section.GetHeight(), 2500.0);
    EXPECT_EQ(section.GetWidth(), 800.0);
    EXPECT_EQ(section.GetHollowHeight(), 300.0);
    EXPECT_EQ(section.GetHollowWidth(), 200.0);

    section.SetUnitWidthMode(1);
    EXPECT_DOUBLE_EQ(section.SetDirection(0), 0.4);
    EXPECT_EQ(section.GetWidth(), 1000.0);
    EXPECT_EQ(section.GetMemberWidth(), 2500.0);
    EXPECT_DOUBLE_EQ(section.GetUnitWidthRatio(), 0.4);
    g_UnitSystem = 0;
    EXPECT_EQ(section.GetWidth(), 100.0);
}

TEST(RectangleShear, ShearSectionGivesPerimeterAndEffectiveArea) {
    const CRcMember member = SectionMember();
    CRcRectangleDbl section(1200.0, 800.0, 0.0, 0.0);
    AddLayer(section, 0, 100.0, 1000.0);
    AddLayer(section, 1, 150.0, 1000.0);
    double width = 0, height = 0, hollowWidth = 0, hollowHeight = 0, ruleWidth = 0, perimeter = 0;
    const double area =
        section.GetShearSection(member, 1, width, height, hollowWidth, hollowHeight, ruleWidth, perimeter);
    EXPECT_EQ(perimeter, 4000.0);
    EXPECT_EQ(width, 800.0);
    EXPECT_EQ(height, 1200.0);
    EXPECT_DOUBLE_EQ(area, 800.0 * (1200.0 - 150.0));  // the lower face is in tension
}

TEST(RectangleLayers, SpacingFromTheRealCountAndArrangementComparison) {
    test_support::GlobalsScope globals;
    CRcRectangleSingle section(500.0, 1000.0, 0.0, 0.0);
    section.SetLayerCount(0, 1);
    section.SetLayerRealCount(0, 8.0);
    section.SetLayerBarName(0, "D22");
    section.SetLayerArea(0, 3096.8);
    section.UpdateLayerSpacing(0);
    EXPECT_EQ(section.GetLayerSpacing(0), 125.0);
    section.SetLayerRealCount(0, 0.0);
    section.UpdateLayerSpacing(0);
    EXPECT_EQ(section.GetLayerSpacing(0), 1000.0);
    EXPECT_STREQ(section.GetLayerBarName(0), "D22");
    EXPECT_EQ(section.GetLayerBarName(9), nullptr);

    auto clone = section.Clone();
    EXPECT_EQ(section.IsSameArrangement(clone.get()), 1);
    clone->GetBarLayer(0, 0)->SetLayerArea(3000.0);
    EXPECT_EQ(section.IsSameArrangement(clone.get()), 0);
    CRcRectangleDbl other(500.0, 1000.0, 0.0, 0.0);
    EXPECT_EQ(section.IsSameArrangement(&other), 0);
}

// Ultimate moment of a doubly reinforced rectangle, b = 1000, h = 800 (SI, σck 24, σsy 345,
// Es 200000, εcu 0.0035, N = 0): 4000 mm² at cover 100 on the upper face (in tension for M >= 0),
// 1000 mm² at cover 60 on the lower face. Strain compatibility with the block 0.85·σck over 0.8x:
//   16320·x + 1000·200000·0.0035·(x − 60)/x = 345·4000    (compression bars elastic)
//   16320·x² − 680000·x − 42000000 = 0  →  x = 75.6745 mm
//   ε' = 0.0035·15.6745/75.6745 = 0.000725 < εsy = 0.001725; tension bars strained 0.0289, yielded
//   Mu = 16320·x·(400 − 0.4·x) + 700000·(x − 60)/x·340 + 1380000·300 = 919.917 kN·m
// The closed form (Es·εcu·As' with no yield limit, tension bars yielded) solves the same equation.
// Without its compression bars the section gives 919.32; with the lower face in tension 1000 mm²
// at d = 740 give far less. A section built fresh and one summed before for the other sign, at
// M = 0, 0.005 and 1, under both cover rules, give the same moment.
TEST(RectangleDbl, UltimateMomentIsTheDoublyReinforcedOneWhateverRanBefore) {
    constexpr double kMu = 919.917;  // kN·m, worked above
    for (const int rule : {0, 1}) {
        const CRcMember member = SectionMember(rule);
        for (const double M : {0.0, 0.005, 1.0}) {
            for (const double summedBefore : {0.0, -1.0, 1.0}) {
                SCOPED_TRACE(testing::Message() << "rule " << rule << ", M " << M << ", summed for " << summedBefore);
                CRcRectangleDbl section(800.0, 1000.0, 0.0, 0.0);
                AddLayer(section, kFaceUpper, 100.0, 4000.0);
                AddLayer(section, kFaceLower, 60.0, 1000.0);
                section.SetDirection(0);
                if (summedBefore != 0.0) section.CalcRebarSums(member, summedBefore);

                CRcSegmentAnswerInfo answer;
                answer.m_dM = M;
                ASSERT_EQ(section.CalcUltimateMomentByStrain(member, &answer), 1);
                EXPECT_NEAR(answer.m_dX, 75.6745, 0.001);
                EXPECT_NEAR(answer.m_dM / 1e6, kMu, 0.005);

                const auto closed = section.CalcUltimateMoment(member, M, 0.0);
                ASSERT_TRUE(closed.has_value());
                EXPECT_NEAR(*closed, kMu, 0.001);
            }
        }
    }
}

}  // namespace
