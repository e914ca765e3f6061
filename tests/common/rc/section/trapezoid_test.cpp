// The cap beam's trapezoid sections: section properties and cracked solutions against an
// independent strip integration of the same outline, the full-section stresses for either sign,
// the bar sums, the ultimate moments, the bar pitches and the document forms.

#include "common/model/globals.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "../cracked_section_by_strips.h"
#include "platform/core/archive.h"
#include "../rc_section_fixture.h"
#include "../steel_bar_table_scope.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

using rc_test::AddLayer;
using rc_test::SectionMember;
using test_support::LeBytes;

constexpr double kN = 15.0;  // modular ratio of SectionMember

// ∫ w(y)·f(y) dy over 0..H by midpoint strips of 0.01, which the outlines' breaks fall between.
double StripIntegral(const std::function<double(double)>& width, double H, const std::function<double(double)>& f) {
    const int strips = static_cast<int>(std::lround(H / 0.01));
    const double dy = H / strips;
    double sum = 0.0;
    for (int i = 0; i < strips; ++i) {
        const double y = (i + 0.5) * dy;
        sum += width(y) * f(y) * dy;
    }
    return sum;
}

struct Answer {
    int result = 0;
    std::unique_ptr<CRcStressAnswerInfo> values = std::make_unique<CRcStressAnswerInfo>();
};

Answer Solve(CRcBase& section, const CRcMember& member, double N, double M) {
    section.CalcRebarSums(member, M);
    Answer a;
    a.values->m_dAxialForce = N;
    a.values->SetMoment(M);
    a.result = section.CalcStresses(member, a.values.get());
    return a;
}

class TrapezoidTest : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    void SetUp() override { g_UnitSystem = 1; }
};

// ---- vertical trapezoid ----

// From the top: trapezoid ht = 400 (1200 → 2000), middle 600 × 2000, bottom 500 × 1600; H = 1500.
// Bottom bars 6424 at 100 and 3000 at 180, top bars 3000 at 90.
std::unique_ptr<CRcVTrapezoid> CapBeamSection() {
    auto s = std::make_unique<CRcVTrapezoid>(500.0, 600.0, 400.0, 1600.0, 2000.0, 1200.0, 0);
    AddLayer(*s, kFaceUpper, 100.0, 6424.0);
    AddLayer(*s, kFaceUpper, 180.0, 3000.0);
    AddLayer(*s, kFaceLower, 90.0, 3000.0);
    return s;
}

double CapBeamWidthFromTop(double y) {
    if (y < 400.0) return 1200.0 + 800.0 * y / 400.0;
    if (y < 1000.0) return 2000.0;
    return 1600.0;
}

// Ac = 3200·400/2 + 2000·600 + 1600·500 = 2640000; the centroid lies 749.495 below the top
// (trapezoid 640000 at 216.667, middle 1200000 at 700, bottom 800000 at 1250) and its second moment
// by parts is 4.46066e11.
TEST_F(TrapezoidTest, VerticalSectionPropertiesMatchTheOutline) {
    auto s = CapBeamSection();
    const CRcMember member = SectionMember(1);
    for (double M : {100.0, -100.0}) {
        s->CalcRebarSums(member, M);
        CRcStressAnswerInfo answer;
        answer.SetMoment(M);
        answer.m_dAxialForce = 50.0;
        ASSERT_EQ(s->CalcSectionProperties(member, &answer), 1);
        const double H = 1500.0;
        auto width = [M](double y) { return CapBeamWidthFromTop(M < 0.0 ? 1500.0 - y : y); };
        EXPECT_DOUBLE_EQ(answer.m_dAc, 2640000.0);
        EXPECT_DOUBLE_EQ(answer.m_dB, 2640000.0 / 1500.0);
        EXPECT_NEAR(answer.m_dY, M < 0.0 ? 750.50505 : 749.49495, 1e-5) << M;
        EXPECT_NEAR(answer.m_dIc, 4.46066e11, 1e6);
        EXPECT_NEAR(answer.m_dZc, answer.m_dIc / answer.m_dY, 1e-3);

        // Transformed section: the strip integral of the concrete plus the bars at their depths.
        std::vector<std::pair<double, double>> bars;  // depth from the compression edge, area
        const int tension = M < 0.0 ? kFaceLower : kFaceUpper;
        for (int face : {kFaceUpper, kFaceLower}) {
            for (int i = 0; i < s->GetLayerCount(face); ++i) {
                const double c = s->GetLayerCover(face, i);
                bars.emplace_back(face == tension ? H - c : c, s->GetLayerArea(face, i));
            }
        }
        double A = answer.m_dAc, S = StripIntegral(width, H, [](double y) { return y; });
        for (const auto& [y, a] : bars) {
            A += kN * a;
            S += kN * a * y;
        }
        const double yc = S / A;
        double I = StripIntegral(width, H, [yc](double y) { return (y - yc) * (y - yc); });
        for (const auto& [y, a] : bars) I += kN * a * (y - yc) * (y - yc);
        EXPECT_NEAR(answer.m_dTransformedArea, A, 1e-6);
        EXPECT_NEAR(answer.m_dYc, yc, 1e-6);
        EXPECT_NEAR(answer.m_dIi, I, 1e-7 * I);
    }
}

TEST_F(TrapezoidTest, VerticalBarSumsByCheckPositionAndCompressionBars) {
    auto s = CapBeamSection();
    const double meanBottom = (100.0 * 6424.0 + 180.0 * 3000.0) / 9424.0;
    struct Case {
        int checkPosition, ignoreCompression;
        double M, d, dc, compressionArea;
    };
    for (const Case c : {Case{1, 0, 10.0, 1500.0 - meanBottom, 90.0, 3000.0}, Case{0, 0, 10.0, 1400.0, 90.0, 3000.0},
                         Case{0, 0, -10.0, 1410.0, 100.0, 9424.0}, Case{1, 1, 10.0, 1500.0 - meanBottom, 0.0, 0.0}}) {
        CRcMember member = SectionMember(c.checkPosition);
        member.m_nIgnoreCompressionBars = c.ignoreCompression;
        s->CalcRebarSums(member, c.M);
        EXPECT_NEAR(s->GetTensionBarDepth(), c.d, 1e-9) << c.checkPosition << c.ignoreCompression << c.M;
        EXPECT_NEAR(s->GetCompressionBarDepth(), c.dc, 1e-9);
        EXPECT_DOUBLE_EQ(s->GetFaceBarArea(c.M < 0.0 ? kFaceUpper : kFaceLower), c.compressionArea);
    }
    // Bar ratios: the bottom bars over (H − mean cover)·wb, the top bars over (H − 90)·wt.
    s->CalcRebarSums(SectionMember(1), 10.0);
    s->CalcRebarSums(SectionMember(1), -10.0);
    EXPECT_NEAR(s->GetFaceRebarRatio(kFaceUpper), 9424.0 / ((1500.0 - meanBottom) * 1600.0) * 100.0, 1e-12);
    EXPECT_NEAR(s->GetFaceRebarRatio(kFaceLower), 3000.0 / (1410.0 * 1200.0) * 100.0, 1e-12);
}

struct LoadCase {
    const char* name;
    double N, M;
};

class VerticalCracked : public TrapezoidTest, public ::testing::WithParamInterface<LoadCase> {};

// The compression edge is the top face for M ≥ 0 and the bottom face for M < 0; the axial force
// acts at mid-height of the trapezoid and the middle rectangle, (ht + hm)/2 = 500 below the top.
TEST_P(VerticalCracked, AgreesWithAStripIntegrationOfTheOutline) {
    const auto [name, N, M] = GetParam();
    auto s = CapBeamSection();
    const CRcMember member = SectionMember(1);
    const Answer a = Solve(*s, member, N, M);
    ASSERT_EQ(a.result, 1);
    ASSERT_EQ(a.values->m_nStressState, kStressPartialCompression);

    const bool fromBottom = M < 0.0;
    const double H = 1500.0;
    rc_test::StripSection strips;
    strips.h = H;
    strips.width = [fromBottom](double y) { return CapBeamWidthFromTop(fromBottom ? 1500.0 - y : y); };
    const int tension = fromBottom ? kFaceLower : kFaceUpper;
    for (int face : {kFaceUpper, kFaceLower}) {
        for (int i = 0; i < s->GetLayerCount(face); ++i) {
            const double c = s->GetLayerCover(face, i);
            strips.bars.push_back({face == tension ? H - c : c, kN * s->GetLayerArea(face, i)});
        }
    }
    double x = 0.0, sigmaC = 0.0;
    if (N == 0.0) {
        strips.SolveBending(std::fabs(M) * 1e6, x, sigmaC);
    } else {
        const double t = fromBottom ? H - 500.0 : 500.0;
        const double e0 = std::fabs(M) / N * 1000.0;  // from the axial-force line towards the compression edge
        strips.SolveEccentric(N * 1000.0, N * 1000.0 * (e0 + H / 2.0 - t), x, sigmaC);
    }
    EXPECT_NEAR(a.values->m_dX, x, 0.05);
    EXPECT_NEAR(a.values->m_dSigmaC, sigmaC, 1e-4 * std::fabs(sigmaC));
    const double d = s->GetTensionBarDepth();
    EXPECT_NEAR(a.values->m_dSigmaS, kN * a.values->m_dSigmaC * (d - x) / x, 1e-3 * std::fabs(a.values->m_dSigmaS));
}

INSTANTIATE_TEST_SUITE_P(Loads, VerticalCracked,
                         ::testing::Values(LoadCase{"Bending", 0.0, 3000.0}, LoadCase{"NegativeBending", 0.0, -2000.0},
                                           LoadCase{"AxialForce", 1500.0, 6000.0},
                                           LoadCase{"AxialForceNegativeMoment", 1500.0, -5000.0},
                                           LoadCase{"Tension", -800.0, 3000.0}),
                         [](const auto& info) { return info.param.name; });

// hb = 0 and wt = wm: a rectangle 1000 × 1200 whose axial-force line is at mid-height, with 5000 mm²
// at 100 from each face. Ai = 1.2e6 + 15·10000 = 1.35e6, Ii = 1000·1200³/12 + 15·10000·500²
// = 1.815e11. N = 3000 kN, M = ±150 kN·m: e = 50 within the core 224.07; σ = N/Ai ± N·e·600/Ii:
// 2.718090 at the compressed face, 1.726354 at the other, for either sign of the moment.
TEST_F(TrapezoidTest, SymmetricSectionGivesTheSameStressesForEitherSign) {
    auto s = std::make_unique<CRcVTrapezoid>(0.0, 600.0, 600.0, 0.0, 1000.0, 1000.0, 0);
    AddLayer(*s, kFaceUpper, 100.0, 5000.0);
    AddLayer(*s, kFaceLower, 100.0, 5000.0);
    const CRcMember member = SectionMember(1);
    for (double M : {150.0, -150.0}) {
        const Answer a = Solve(*s, member, 3000.0, M);
        ASSERT_EQ(a.result, 1);
        EXPECT_EQ(a.values->m_nStressState, kStressFullCompression) << M;
        EXPECT_NEAR(a.values->m_dSigmaC, 2.718090, 1e-6) << M;
        EXPECT_NEAR(a.values->m_dSigmaC2, 1.726354, 1e-6) << M;
        EXPECT_DOUBLE_EQ(a.values->m_dE, 50.0);
    }
    for (const auto& [N, M] : {std::pair{0.0, 400.0}, std::pair{300.0, 900.0}}) {
        const Answer up = Solve(*s, member, N, M);
        const Answer down = Solve(*s, member, N, -M);
        ASSERT_EQ(up.result, 1);
        ASSERT_EQ(down.result, 1);
        EXPECT_NEAR(down.values->m_dX, up.values->m_dX, 1e-6) << N;
        EXPECT_NEAR(down.values->m_dSigmaC, up.values->m_dSigmaC, 1e-9 * up.values->m_dSigmaC) << N;
        EXPECT_NEAR(down.values->m_dSigmaS, up.values->m_dSigmaS, 1e-9 * up.values->m_dSigmaS) << N;
    }
}

TEST_F(TrapezoidTest, VerticalSmallForcesAndFailures) {
    auto s = CapBeamSection();
    const CRcMember member = SectionMember(1);
    const Answer quiet = Solve(*s, member, 0.0005, 0.00005);  // neither bends nor compresses
    EXPECT_EQ(quiet.result, 1);
    EXPECT_EQ(quiet.values->m_nStressState, kStressPartialCompression);
    EXPECT_EQ(quiet.values->m_dSigmaC, 0.0);

    auto bare = std::make_unique<CRcVTrapezoid>(500.0, 600.0, 400.0, 1600.0, 2000.0, 1200.0, 0);
    for (const auto& [N, M] : {std::pair{-100.0, 50.0}, std::pair{0.0, 50.0}, std::pair{100.0, 1e305}}) {
        const Answer a = Solve(*bare, member, N, M);
        EXPECT_EQ(a.result, 0) << N;
        EXPECT_EQ(a.values->m_nStressState, kStressFailed) << N;
    }
}

// A large section in mm with axial force: its moment residual (about 1e12) cannot be resolved to the
// search tolerance of 1e-4; the search still ends, at the root to machine precision.
TEST_F(TrapezoidTest, LargeSectionSolvesWithoutResolvingTheTolerance) {
    auto s = std::make_unique<CRcVTrapezoid>(0.0, 1500.0, 1000.0, 0.0, 4000.0, 3000.0, 0);
    AddLayer(*s, kFaceUpper, 120.0, 30000.0);
    AddLayer(*s, kFaceLower, 100.0, 10000.0);
    const Answer a = Solve(*s, SectionMember(1), 8000.0, 40000.0);
    ASSERT_EQ(a.result, 1);
    rc_test::StripSection strips;
    strips.h = 2500.0;
    strips.width = [](double y) { return y < 1000.0 ? 3000.0 + y : 4000.0; };
    strips.bars = {{2380.0, kN * 30000.0}, {100.0, kN * 10000.0}};
    double x = 0.0, sigmaC = 0.0;
    strips.SolveEccentric(8e6, 8e6 * (40000.0 / 8000.0 * 1000.0 + 1250.0 - 1250.0), x, sigmaC);
    EXPECT_NEAR(a.values->m_dX, x, 0.05);
    EXPECT_NEAR(a.values->m_dSigmaC, sigmaC, 1e-4 * sigmaC);
}

// The equivalent rectangle of width Ac/H (1760 for the cap-beam section): shear area (H − c)·b.
TEST_F(TrapezoidTest, VerticalEquivalentRectangle) {
    auto s = CapBeamSection();
    const CRcMember member = SectionMember(1);
    const double meanBottom = (100.0 * 6424.0 + 180.0 * 3000.0) / 9424.0;
    double b = 0, h = 0, bi = 0, hi = 0, rule = 0, perimeter = 0;
    EXPECT_NEAR(s->GetShearSection(member, 0, b, h, bi, hi, rule, perimeter), (1500.0 - meanBottom) * 1760.0, 1e-6);
    EXPECT_DOUBLE_EQ(b, 1760.0);
    EXPECT_DOUBLE_EQ(rule, 1760.0);
    EXPECT_DOUBLE_EQ(perimeter, 2.0 * (1760.0 + 1500.0));
    EXPECT_NEAR(s->GetShearSection(member, 1, b, h, bi, hi, rule, perimeter), 1410.0 * 1760.0, 1e-6);
    double t = 0, c = 0;
    EXPECT_DOUBLE_EQ(s->GetRebarPair(member, 0, -1.0, t, c), 12424.0);
    EXPECT_DOUBLE_EQ(t, 3000.0);
    EXPECT_DOUBLE_EQ(c, 9424.0);
}

// b = 1000, h = 500, 2000 mm² at d = 400, σck 24, σsy 345: x = 345·2000/(0.85·24·1000·0.8)
// = 42.279 and Mu = 690000·(400 − 0.4·42.279) = 264.33 kN·m, by the closed form and by strains.
TEST_F(TrapezoidTest, UltimateMomentsOfARectangularTrapezoidByHand) {
    const CRcMember member = SectionMember(1);
    auto v = std::make_unique<CRcVTrapezoid>(0.0, 500.0, 0.0, 0.0, 1000.0, 1000.0, 0);
    AddLayer(*v, kFaceUpper, 100.0, 2000.0);
    auto h = std::make_unique<CRcHTrapezoid>(500.0, 0.0, 1000.0, 1000.0);
    AddLayer(*h, kFaceUpper, 100.0, 2000.0);
    for (CRcBase* s : std::initializer_list<CRcBase*>{v.get(), h.get()}) {
        const auto Mu = s->CalcUltimateMoment(member, 10.0, 0.0);
        ASSERT_TRUE(Mu.has_value());
        EXPECT_NEAR(*Mu, 264.33, 0.005) << s->GetShapeKind();
        CRcSegmentAnswerInfo answer;
        answer.m_dM = 0.005;  // a small positive moment still keeps the bottom bars in tension
        ASSERT_EQ(s->CalcUltimateMomentByStrain(member, &answer), 1) << s->GetShapeKind();
        EXPECT_NEAR(answer.m_dX, 42.279, 0.01);
        EXPECT_NEAR(answer.m_dM, 264.33e6, 0.01e6);
    }
}

TEST_F(TrapezoidTest, VerticalLayerPitchFollowsTheFaceWidth) {
    auto s = CapBeamSection();
    s->SetLayerRealCount(kFaceUpper, 0, 8.0);    // cover 100 within the bottom rectangle: wb
    s->SetLayerRealCount(kFaceUpper, 1, 10.0);
    s->SetLayerCover(kFaceUpper, 1, 520.0);      // above the bottom rectangle: wm
    s->SetLayerRealCount(kFaceLower, 0, 0.0);    // no count: the width itself
    for (int face : {kFaceUpper, kFaceLower})
        for (int i = 0; i < s->GetLayerCount(face); ++i) s->UpdateLayerSpacing(face, i);
    EXPECT_DOUBLE_EQ(s->GetLayerSpacing(kFaceUpper, 0), 200.0);
    EXPECT_DOUBLE_EQ(s->GetLayerSpacing(kFaceUpper, 1), 200.0);
    EXPECT_DOUBLE_EQ(s->GetLayerSpacing(kFaceLower, 0), 1200.0);
}

// Diameters from the program's STEELBAR.TBL (SD345: D19 19.1, D22 22.2, D29 28.6 mm). A face whose
// bar is not in the grade's list gives −1.0 and is passed over by the section's smallest diameter.
TEST_F(TrapezoidTest, BarDiametersOfBothFaces) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    CRcVTrapezoid s(500.0, 600.0, 400.0, 1600.0, 2000.0, 1200.0, 0);
    AddLayer(s, kFaceUpper, 100.0, 6424.0, "D29");
    AddLayer(s, kFaceUpper, 180.0, 3096.8, "D22");
    AddLayer(s, kFaceLower, 90.0, 1719.0, "D19");
    EXPECT_DOUBLE_EQ(s.GetMinBarDiameter("SD345"), 19.1);
    EXPECT_DOUBLE_EQ(s.GetMaxBarDiameter("SD345"), 28.6);
    EXPECT_DOUBLE_EQ(s.GetMinBarDiameter("SD345", kFaceUpper), 22.2);
    s.SetLayerBarName(kFaceLower, 0, "X99");
    EXPECT_DOUBLE_EQ(s.GetMinBarDiameter("SD345"), 22.2);
    EXPECT_DOUBLE_EQ(s.GetMaxBarDiameter("SD345", kFaceLower), -1.0);
    s.SetLayerBarName(kFaceUpper, 1, "X99");
    EXPECT_DOUBLE_EQ(s.GetMinBarDiameter("SD345"), -1.0);
}

// ---- horizontal trapezoid ----

// H = 1000: taper hz = 300 from wt = 500 to w = 800, then 700 × 800. Sloping side √(300² + 300²),
// bar-line offset e = s/(s + wt)·hz/2. Bars 4000 at 80 and 1500 at 150 from the bottom face.
std::unique_ptr<CRcHTrapezoid> BeamSideSection() {
    auto s = std::make_unique<CRcHTrapezoid>(700.0, 300.0, 800.0, 500.0);
    AddLayer(*s, kFaceUpper, 80.0, 4000.0);
    AddLayer(*s, kFaceUpper, 150.0, 1500.0);
    return s;
}

double BeamSideOffset() {
    const double slope = std::sqrt(2.0) * 300.0;
    return slope / (slope + 500.0) * 150.0;
}

double BeamSideWidth(double y) { return y < 300.0 ? 500.0 + y : 800.0; }

TEST_F(TrapezoidTest, HorizontalCoverOffsetAndPitchAlongTheBarLine) {
    // wt = w: s = hz and e = hz²/(2·(hz + wt)) = 90000/2200 = 40.909.
    CRcHTrapezoid straight(700.0, 300.0, 800.0, 800.0);
    EXPECT_NEAR(straight.GetCoverOffset(), 40.90909, 1e-5);
    EXPECT_DOUBLE_EQ(CRcHTrapezoid(1000.0, 0.0, 800.0, 500.0).GetCoverOffset(), 0.0);

    auto s = BeamSideSection();
    EXPECT_NEAR(s->GetCoverOffset(), BeamSideOffset(), 1e-12);
    s->SetLayerRealCount(0, 6.0);
    s->UpdateLayerSpacing(0);
    EXPECT_NEAR(s->GetLayerSpacing(0), (500.0 + std::sqrt(2.0) * 300.0) / 6.0, 1e-12);
    g_UnitSystem = 0;
    s->UpdateLayerSpacing(5, 0);  // the face is ignored; cm to mm
    EXPECT_NEAR(s->GetLayerSpacing(0), (500.0 + std::sqrt(2.0) * 300.0) * 10.0 / 6.0, 1e-12);
}

TEST_F(TrapezoidTest, HorizontalBarSumsAndSectionProperties) {
    auto s = BeamSideSection();
    const CRcMember member = SectionMember(1);
    const double e = BeamSideOffset();
    const double mean = (80.0 * 4000.0 + 150.0 * 1500.0) / 5500.0 + e;
    s->CalcRebarSums(member, 100.0);
    EXPECT_NEAR(s->GetFaceBarCentroid(0), mean, 1e-12);
    EXPECT_NEAR(s->GetTensionBarDepth(), 1000.0 - mean, 1e-12);
    // As over w·d, d = H − the centroid (which already holds e): the d the section tables print.
    EXPECT_NEAR(s->GetFaceRebarRatio(0), 5500.0 / ((1000.0 - mean) * 800.0) * 100.0, 1e-12)
        << "the bar ratio takes the sloping side's offset e off the effective depth twice";

    CRcStressAnswerInfo answer;
    answer.m_dAxialForce = 20.0;
    ASSERT_EQ(s->CalcSectionProperties(member, &answer), 1);
    // The gross values of the outline tapered at both faces.
    auto doubleTaper = [](double y) { return y < 300.0 ? 500.0 + y : y > 700.0 ? 500.0 + (1000.0 - y) : 800.0; };
    const double Ad = StripIntegral(doubleTaper, 1000.0, [](double) { return 1.0; });
    EXPECT_NEAR(answer.m_dB, Ad / 1000.0, 1e-6);
    EXPECT_DOUBLE_EQ(answer.m_dY, 500.0);
    EXPECT_NEAR(answer.m_dIc, StripIntegral(doubleTaper, 1000.0, [](double y) { return (y - 500.0) * (y - 500.0); }),
                1e-7 * answer.m_dIc);
    // The transformed values of the single taper, the bars on the bar line at 1000 − cover − e.
    const double Ac = 650.0 * 300.0 + 800.0 * 700.0;
    EXPECT_DOUBLE_EQ(answer.m_dAc, Ac);
    const std::vector<std::pair<double, double>> bars{{1000.0 - 80.0 - e, 4000.0}, {1000.0 - 150.0 - e, 1500.0}};
    double A = Ac, S = StripIntegral(BeamSideWidth, 1000.0, [](double y) { return y; });
    for (const auto& [y, a] : bars) {
        A += kN * a;
        S += kN * a * y;
    }
    const double yc = S / A;
    double I = StripIntegral(BeamSideWidth, 1000.0, [yc](double y) { return (y - yc) * (y - yc); });
    for (const auto& [y, a] : bars) I += kN * a * (y - yc) * (y - yc);
    EXPECT_NEAR(answer.m_dYc, yc, 1e-6);
    EXPECT_NEAR(answer.m_dIi, I, 1e-7 * I);
}

class HorizontalCracked : public TrapezoidTest, public ::testing::WithParamInterface<LoadCase> {};

// Always solved with the top face in compression, the axial force at mid-height; a negative moment
// is taken by its size.
TEST_P(HorizontalCracked, AgreesWithAStripIntegrationOfTheOutline) {
    const auto [name, N, M] = GetParam();
    auto s = BeamSideSection();
    const Answer a = Solve(*s, SectionMember(1), N, M);
    ASSERT_EQ(a.result, 1);
    ASSERT_EQ(a.values->m_nStressState, kStressPartialCompression);
    const double e = BeamSideOffset();
    rc_test::StripSection strips;
    strips.h = 1000.0;
    strips.width = BeamSideWidth;
    strips.bars = {{1000.0 - 80.0 - e, kN * 4000.0}, {1000.0 - 150.0 - e, kN * 1500.0}};
    double x = 0.0, sigmaC = 0.0;
    if (N == 0.0)
        strips.SolveBending(std::fabs(M) * 1e6, x, sigmaC);
    else
        strips.SolveEccentric(N * 1000.0, std::fabs(M) * 1e6, x, sigmaC);
    EXPECT_NEAR(a.values->m_dX, x, 0.05);
    EXPECT_NEAR(a.values->m_dSigmaC, sigmaC, 1e-4 * std::fabs(sigmaC));
}

INSTANTIATE_TEST_SUITE_P(Loads, HorizontalCracked,
                         ::testing::Values(LoadCase{"Bending", 0.0, 800.0}, LoadCase{"NegativeBending", 0.0, -800.0},
                                           LoadCase{"AxialForce", 600.0, 900.0}, LoadCase{"Tension", -300.0, 600.0}),
                         [](const auto& info) { return info.param.name; });

// The strip-integrated ultimate moment. Without taper (hz = 0) the closed form of the constant
// block: As = 5000, σsy 345, σck 24, w 1000, d = 1000 − 100: Mu = 1725000·(900 − 1725000/(2·0.85·24
// ·1000)) = 1.479568e9 N·mm. With a taper it is checked against a fine integration of the
// rectangular-parabolic block over the same outline.
TEST_F(TrapezoidTest, CantileverUltimateMoment) {
    const CRcMember member = SectionMember(1);
    auto rectangle = std::make_unique<CRcHTrapezoid>(1000.0, 0.0, 1000.0, 600.0);
    AddLayer(*rectangle, 0, 100.0, 5000.0);
    rectangle->CalcRebarSums(member, 1.0);
    double x = 0, eps = 0, phi = 0;
    EXPECT_NEAR(rectangle->CalcCantileverUltimateMoment(member, x, eps, phi), 1.479568e9, 1e3);

    auto s = BeamSideSection();
    s->CalcRebarSums(member, 1.0);
    const double Mu = s->CalcCantileverUltimateMoment(member, x, eps, phi);
    const double H = 1000.0, As = 5500.0, fy = 345.0, ecu = 0.0035, sck = 24.0;
    const double d = H - s->GetFaceBarCentroid(0);
    auto stress = [&](double strain) {
        if (strain <= 0.0) return 0.0;
        if (strain >= 0.002) return 0.85 * sck;
        const double r = strain / 0.002;
        return 0.85 * sck * r * (2.0 - r);
    };
    auto concrete = [&](double depth, bool moment) {
        const int n = 20000;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * depth / n;
            const double f = BeamSideWidth(y) * stress(ecu * (depth - y) / depth) * depth / n;
            sum += moment ? f * (H / 2.0 - y) : f;
        }
        return sum;
    };
    double lo = 1.0, hi = d;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2.0;
        (concrete(mid, false) - As * fy < 0.0 ? lo : hi) = mid;
    }
    const double xRef = (lo + hi) / 2.0;
    const double MuRef = concrete(xRef, true) + As * fy * (d - H / 2.0);
    EXPECT_NEAR(x, xRef, 0.1);
    EXPECT_NEAR(Mu, MuRef, 1e-3 * MuRef);
    EXPECT_DOUBLE_EQ(eps, 0.0035);
    EXPECT_NEAR(phi, 0.0035 / x * 1000.0, 1e-12);

    auto overReinforced = BeamSideSection();
    overReinforced->SetLayerArea(0, 400000.0);  // no balance short of the bars
    overReinforced->CalcRebarSums(member, 1.0);
    EXPECT_EQ(overReinforced->CalcCantileverUltimateMoment(member, x, eps, phi), 0.0);
    EXPECT_EQ(x, -1.0);
}

// ---- document forms ----

struct TrapezoidLayerValues {
    const char* name;
    double cover, barArea;
    std::int32_t count;
    double realCount, spacing, standardSpacing, layerArea;
};

void Fill(CRcBase& s, int face, int i, const TrapezoidLayerValues& v) {
    s.SetLayerBarName(face, i, v.name);
    s.SetLayerCover(face, i, v.cover);
    s.SetLayerBarArea(face, i, v.barArea);
    s.SetLayerBarCount(face, i, v.count);
    s.SetLayerRealCount(face, i, v.realCount);
    s.SetLayerSpacing(face, i, v.spacing);
    s.SetLayerStandardSpacing(face, i, v.standardSpacing);
    s.SetLayerArea(face, i, v.layerArea);
}

void AppendTrapezoidLayer(LeBytes& b, const TrapezoidLayerValues& v) {
    b.I32(0).ShortString(v.name).F64(v.cover).F64(v.barArea);
    b.I32(v.count).F64(v.realCount).F64(v.spacing).F64(v.standardSpacing).F64(v.layerArea);
}

const TrapezoidLayerValues kBottom1{"D29", 100.0, 642.4, 10, 10.0, 160.0, 150.0, 6424.0};
const TrapezoidLayerValues kBottom2{"D22", 180.0, 387.1, 8, 8.0, 200.0, 200.0, 3096.8};
const TrapezoidLayerValues kTop1{"D19", 90.0, 286.5, 6, 6.0, 200.0, 200.0, 1719.0};

TEST(TrapezoidStream, VerticalWritesDimensionsThenBottomAndTopBars) {
    CRcVTrapezoid s(500.0, 600.0, 400.0, 1600.0, 2000.0, 1200.0, 0);
    s.SetLayerCount(kFaceUpper, 2);
    s.SetLayerCount(kFaceLower, 1);
    Fill(s, kFaceUpper, 0, kBottom1);
    Fill(s, kFaceUpper, 1, kBottom2);
    Fill(s, kFaceLower, 0, kTop1);
    s.SetFaceBarCentroid(kFaceUpper, 125.0);
    s.SetRequiredRebarCase(kFaceLower, 4);

    LeBytes expected;
    expected.I32(0).I32(8).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    expected.I32(0).F64(500.0).F64(600.0).F64(400.0).F64(1600.0).F64(2000.0).F64(1200.0);
    expected.I32(0).I32(2).F64(125.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    AppendTrapezoidLayer(expected, kBottom1);
    AppendTrapezoidLayer(expected, kBottom2);
    expected.I32(0).I32(1).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(4).I32(1);
    AppendTrapezoidLayer(expected, kTop1);
    EXPECT_EQ(test_support::StoreRecord(s), expected.bytes());

    CRcVTrapezoid loaded;
    test_support::LoadRecord(loaded, expected);
    EXPECT_EQ(test_support::StoreRecord(loaded), expected.bytes());
    EXPECT_EQ(loaded.IsSameArrangement(&s), 1);
    test_support::ExpectEveryTruncationRefused<CRcVTrapezoid>(expected);
}

TEST(TrapezoidStream, OldVerticalLayoutHoldsThreeLayers) {
    LeBytes old;
    old.I32(0).I32(8).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    old.I32(0).F64(0.0).F64(800.0).F64(0.0).F64(1000.0).F64(1000.0).F64(1000.0);
    old.I32(0).I32(1).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(0);  // format word 0
    AppendTrapezoidLayer(old, kBottom1);
    for (int i = 0; i < 2; ++i) AppendTrapezoidLayer(old, TrapezoidLayerValues{"", 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0.0});
    old.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    CRcVTrapezoid loaded;
    test_support::LoadRecord(loaded, old);
    EXPECT_EQ(loaded.GetLayerCount(kFaceUpper), 1);
    EXPECT_STREQ(loaded.GetLayerBarName(0), "D29");

    LeBytes rewritten;
    rewritten.I32(0).I32(8).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
    rewritten.I32(0).F64(0.0).F64(800.0).F64(0.0).F64(1000.0).F64(1000.0).F64(1000.0);
    rewritten.I32(0).I32(1).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    AppendTrapezoidLayer(rewritten, kBottom1);
    rewritten.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    EXPECT_EQ(test_support::StoreRecord(loaded), rewritten.bytes());
}

TEST(TrapezoidStream, HorizontalWritesDimensionsThenItsBars) {
    CRcHTrapezoid s(700.0, 300.0, 800.0, 500.0);
    s.SetLayerCount(0, 2);
    Fill(s, 0, 0, kBottom1);
    Fill(s, 3, 1, kBottom2);  // every face is the one layout
    s.SetTensionBarDepth(870.0);

    LeBytes expected;
    expected.I32(0).I32(9).I32(0).F64(870.0).F64(0.0).F64(0.0).F64(0.0);
    expected.I32(0).F64(700.0).F64(300.0).F64(800.0).F64(500.0);
    expected.I32(0).I32(2).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    AppendTrapezoidLayer(expected, kBottom1);
    AppendTrapezoidLayer(expected, kBottom2);
    EXPECT_EQ(test_support::StoreRecord(s), expected.bytes());

    CRcHTrapezoid loaded;
    test_support::LoadRecord(loaded, expected);
    EXPECT_EQ(test_support::StoreRecord(loaded), expected.bytes());
    const std::unique_ptr<CRcBase> clone = loaded.Clone();
    EXPECT_EQ(test_support::StoreRecord(*clone), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CRcHTrapezoid>(expected);
}

// A horizontal trapezoid of an old file: its layout has format word 0 and holds exactly three
// layers, whatever its layer count says (here 2: the third is a left-over the count does not use).
// It is read with every stored value, and written back with format word 1 and only the two layers
// in use.
TEST(TrapezoidStream, OldHorizontalLayoutHoldsThreeLayers) {
    const TrapezoidLayerValues leftOver{"D16", 250.0, 198.6, 4, 4.0, 250.0, 250.0, 794.4};
    const auto appendSection = [](LeBytes& b) {
        b.I32(0).I32(9).I32(0).F64(870.0).F64(0.0).F64(130.0).F64(0.0);  // header: d 870, tension cover 130
        b.I32(0).F64(700.0).F64(300.0).F64(800.0).F64(500.0);             // word, hr, hz, w, wt
        // Layout: word, layer count 2, centroid 130, ratio 1.2, As 9520.8, required 9000, case 2.
        b.I32(0).I32(2).F64(130.0).F64(1.2).F64(9520.8).F64(9000.0).I32(2);
    };
    LeBytes old;
    appendSection(old);
    old.I32(0);  // format word 0: three layers follow
    AppendTrapezoidLayer(old, kBottom1);
    AppendTrapezoidLayer(old, kBottom2);
    AppendTrapezoidLayer(old, leftOver);

    CRcHTrapezoid loaded;
    test_support::LoadRecord(loaded, old);
    EXPECT_EQ(loaded.GetShapeKind(), kRcHTrapezoid);
    EXPECT_EQ(loaded.GetRectangleHeight(), 700.0);
    EXPECT_EQ(loaded.GetTaperHeight(), 300.0);
    EXPECT_EQ(loaded.GetWidth(), 800.0);
    EXPECT_EQ(loaded.GetTopWidth(), 500.0);
    EXPECT_EQ(loaded.GetHeight(), 1000.0);  // hr + hz
    EXPECT_EQ(loaded.GetTensionBarDepth(), 870.0);
    EXPECT_EQ(loaded.GetTensionBarCover(), 130.0);
    EXPECT_EQ(loaded.GetLayerCount(0), 2);
    EXPECT_EQ(loaded.GetFaceBarCentroid(0), 130.0);
    EXPECT_EQ(loaded.GetFaceRebarRatio(0), 1.2);
    EXPECT_EQ(loaded.GetFaceBarArea(0), 9520.8);
    EXPECT_EQ(loaded.GetRequiredRebarArea(0), 9000.0);
    EXPECT_EQ(loaded.GetRequiredRebarCase(0), 2);
    const TrapezoidLayerValues* const used[] = {&kBottom1, &kBottom2};
    for (int i = 0; i < 2; ++i) {
        const TrapezoidLayerValues& v = *used[i];
        SCOPED_TRACE(i);
        EXPECT_STREQ(loaded.GetLayerBarName(0, i), v.name);
        EXPECT_EQ(loaded.GetLayerCover(0, i), v.cover);
        EXPECT_EQ(loaded.GetLayerBarArea(0, i), v.barArea);
        EXPECT_EQ(loaded.GetLayerBarCount(0, i), v.count);
        EXPECT_EQ(loaded.GetLayerRealCount(0, i), v.realCount);
        EXPECT_EQ(loaded.GetLayerSpacing(0, i), v.spacing);
        EXPECT_EQ(loaded.GetLayerStandardSpacing(0, i), v.standardSpacing);
        EXPECT_EQ(loaded.GetLayerArea(0, i), v.layerArea);
    }

    LeBytes current;
    appendSection(current);
    current.I32(1);  // format word 1: layer-count layers
    AppendTrapezoidLayer(current, kBottom1);
    AppendTrapezoidLayer(current, kBottom2);
    EXPECT_EQ(test_support::StoreRecord(loaded), current.bytes());
    test_support::ExpectEveryTruncationRefused<CRcHTrapezoid>(old);
    test_support::ExpectEveryTruncationRefused<CRcHTrapezoid>(current);
}

TEST(TrapezoidShape, ConstructionRulesOfTheBottomRectangle) {
    const CRcVTrapezoid noWidth(300.0, 600.0, 400.0, 0.0, 2000.0, 1200.0, 0);  // no width: no rectangle
    EXPECT_DOUBLE_EQ(noWidth.GetBottomHeight(), 0.0);
    EXPECT_DOUBLE_EQ(noWidth.GetBottomWidth(), 2000.0);
    EXPECT_DOUBLE_EQ(noWidth.GetDisplayWidth(), 2000.0);
    const CRcVTrapezoid noHeight(0.0, 600.0, 400.0, 1600.0, 2000.0, 1200.0, 0);  // no height: the middle width
    EXPECT_DOUBLE_EQ(noHeight.GetBottomWidth(), 2000.0);
    EXPECT_DOUBLE_EQ(noHeight.GetHeight(), 1000.0);
    EXPECT_EQ(noHeight.SupportsLevel2(), 0);
    EXPECT_EQ(CRcHTrapezoid().SupportsLevel2(), 0);
}

}  // namespace
