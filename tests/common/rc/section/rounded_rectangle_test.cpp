// Rounded rectangles: the ring-reinforced one (kind 6) and the one with bars on its straight sides
// (kind 7). With R = 0 both are rectangles and must answer as the rectangles do; with rounded
// corners their stresses and level-2 section properties are checked against strip integration;
// the equivalent rectangle, bar areas, arrangement step and stream forms against hand values.

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_rounded_rectangle.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/section/section_formulas.h"
#include "../cracked_section_by_strips.h"
#include "../koban_fixture.h"
#include "platform/core/archive.h"
#include "../rc_section_fixture.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <numbers>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rounded_rectangle_test {

using rc_test::AddRing;
using rc_test::SectionMember;
using test_support::GlobalsScope;
using test_support::LeBytes;


struct Forces {
    double M, N;
};

int Solve(CRcBase& section, const CRcMember& member, int direction, Forces f, CRcStressAnswerInfo& answer) {
    section.SetDirection(direction);
    section.CalcRebarSums(member, f.M);
    answer.SetMoment(f.M);
    answer.m_dAxialForce = f.N;
    return section.CalcStresses(member, &answer);
}

// A face layer of `count` bars of area a.
void AddFaceLayer(CRcBase& section, int face, double cover, int count, double a) {
    CRcSteelBarDan* layout = section.GetBarLayout(face);
    const int i = layout->GetLayerCount();
    layout->SetLayerCount(i + 1);
    CRcSteelBarInfo* layer = layout->GetLayer(i);
    layer->SetCover(cover);
    layer->SetBarName("D22");
    layer->SetBarArea(a);
    layer->SetBarCount(count);
    layer->SetLayerArea(count * a);
    section.RefreshRebarArea(face);
}

class RoundedRectangleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
    }
    GlobalsScope globals;
};

void ExpectSameStresses(const CRcStressAnswerInfo& a, const CRcStressAnswerInfo& b) {
    EXPECT_EQ(a.m_nStressState, b.m_nStressState);
    EXPECT_NEAR(a.m_dAc, b.m_dAc, 1e-6);
    EXPECT_NEAR(a.m_dIc, b.m_dIc, 1e-9 * b.m_dIc);
    EXPECT_NEAR(a.m_dTransformedArea, b.m_dTransformedArea, 1e-6);
    EXPECT_NEAR(a.m_dYc, b.m_dYc, 1e-9);
    EXPECT_NEAR(a.m_dIi, b.m_dIi, 1e-9 * b.m_dIi);
    // The rectangle solves in closed form, the rounded outline by a scan to a residual of 1e-5.
    EXPECT_NEAR(a.m_dX, b.m_dX, 0.01);
    EXPECT_NEAR(a.m_dSigmaC, b.m_dSigmaC, 1e-4 * std::fabs(b.m_dSigmaC) + 1e-9);
    EXPECT_NEAR(a.m_dSigmaS, b.m_dSigmaS, 1e-4 * std::fabs(b.m_dSigmaS) + 1e-9);
    EXPECT_NEAR(a.m_dSigmaSC, b.m_dSigmaSC, 1e-4 * std::fabs(b.m_dSigmaSC) + 1e-9);
}

// ---------------------------------------------------------------------------------------------
// R = 0: the rectangles' answers.

struct RectangleCase {
    const char* what;
    double H, B, Hh, Bh;
    int direction;
    int checkPosition;
    Forces forces;
};

const RectangleCase kRectangleCases[] = {
    {"bending", 1000.0, 1200.0, 0.0, 0.0, 0, 1, {600.0, 0.0}},
    {"negative bending, turned", 1000.0, 1200.0, 0.0, 0.0, 1, 0, {-600.0, 0.0}},
    {"compression outside the core", 1000.0, 1200.0, 0.0, 0.0, 0, 1, {900.0, 1200.0}},
    {"hollow, axis below the hollow", 1400.0, 1000.0, 600.0, 400.0, 0, 1, {2500.0, 0.0}},
    {"hollow, compression", 1400.0, 1000.0, 600.0, 400.0, 1, 0, {2500.0, 3000.0}},
    {"tension outside the core", 1000.0, 1200.0, 0.0, 0.0, 0, 1, {600.0, -300.0}},
};

class RingRoundedRectangleWithoutCorners : public RoundedRectangleTest,
                                           public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RingRoundedRectangleWithoutCorners, AnswersAsTheRectangleWithTwoLayouts) {
    const RectangleCase& c = GetParam();
    const CRcMember member = SectionMember(c.checkPosition);
    // Rings: 7 bars on each face part (8 counted with the end bar, no arc bars) of a = 506.7.
    CRcRRectangle rounded(c.H, c.B, 0.0, c.Hh, c.Bh, 0.0);
    CRcRectangleDbl rectangle(c.H, c.B, c.Hh, c.Bh);
    const bool faceVertical = c.direction == 1;
    AddRing(rounded, {90.0, 506.7, 0, 0, faceVertical ? 7 : 0, faceVertical ? 0 : 7});
    AddRing(rounded, {160.0, 387.1, 0, 0, faceVertical ? 4 : 0, faceVertical ? 0 : 4});
    for (int face : {0, 1}) {
        rc_test::AddLayer(rectangle, face, 90.0, 8 * 506.7);
        rc_test::AddLayer(rectangle, face, 160.0, 5 * 387.1);
    }
    CRcStressAnswerInfo a, b;
    const int ra = Solve(rounded, member, c.direction, c.forces, a);
    const int rb = Solve(rectangle, member, c.direction, c.forces, b);
    ASSERT_EQ(rb, 1);
    ASSERT_EQ(ra, rb);
    ExpectSameStresses(a, b);
    EXPECT_NEAR(rounded.GetTensionBarDepth(), rectangle.GetTensionBarDepth(), 1e-9);
    EXPECT_NEAR(rounded.GetCompressionBarDepth(), rectangle.GetCompressionBarDepth(), 1e-9);

    double w1, h1, hw1, hh1, r1, p1, w2, h2, hw2, hh2, r2, p2;
    EXPECT_NEAR(rounded.GetShearSection(member, 0, w1, h1, hw1, hh1, r1, p1),
                rectangle.GetShearSection(member, 0, w2, h2, hw2, hh2, r2, p2), 1e-6);
    EXPECT_DOUBLE_EQ(w1, w2);
    EXPECT_DOUBLE_EQ(p1, p2);  // 2·(b + h)
    // The rectangle's sums write only the tension layout: the lower one is brought up to date first.
    rectangle.CalcRebarSums(member, -1.0);
    const auto mu1 = rounded.CalcUltimateMoment(member, 1.0, c.forces.N);
    const auto mu2 = rectangle.CalcUltimateMoment(member, 1.0, c.forces.N);
    ASSERT_TRUE(mu1 && mu2);
    EXPECT_NEAR(*mu1, *mu2, 1e-9 * std::fabs(*mu2));
}

INSTANTIATE_TEST_SUITE_P(Cases, RingRoundedRectangleWithoutCorners, ::testing::ValuesIn(kRectangleCases));

class FaceRoundedRectangleWithoutCorners : public RoundedRectangleTest,
                                           public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(FaceRoundedRectangleWithoutCorners, AnswersAsTheGeneralRectangle) {
    const RectangleCase& c = GetParam();
    const CRcMember member = SectionMember(c.checkPosition);
    CRcRRectZero rounded(c.H, c.B, 0.0, c.Hh, c.Bh, 0.0);
    CRcRectangle rectangle(c.H, c.B, c.Hh, c.Bh);
    for (CRcBase* s : {static_cast<CRcBase*>(&rounded), static_cast<CRcBase*>(&rectangle)}) {
        AddFaceLayer(*s, 0, 90.0, 8, 506.7);
        AddFaceLayer(*s, 1, 90.0, 6, 506.7);
        AddFaceLayer(*s, 1, 160.0, 4, 387.1);
        AddFaceLayer(*s, 2, 100.0, 5, 387.1);
        AddFaceLayer(*s, 3, 100.0, 5, 387.1);
        AddFaceLayer(*s, 0, 90.0, 6, 198.6);  // faces 2 and 3 bend in direction 1
        s->SetDirection(c.direction);
        s->SetUseLevel2Layouts(1);
        for (int face = 0; face < 4; ++face) s->BuildFaceLevel2Layout(face);
    }
    CRcStressAnswerInfo a, b;
    const int ra = Solve(rounded, member, c.direction, c.forces, a);
    const int rb = Solve(rectangle, member, c.direction, c.forces, b);
    ASSERT_EQ(rb, 1);
    ASSERT_EQ(ra, rb);
    ExpectSameStresses(a, b);
    EXPECT_DOUBLE_EQ(rounded.GetTensionBarDepth(), rectangle.GetTensionBarDepth());
    const int tension = rectangle.TensionFace(c.forces.M < 0.0);
    EXPECT_NEAR(rounded.GetFaceRebarRatio(tension), rectangle.GetFaceRebarRatio(tension), 1e-12);

    double w1, h1, hw1, hh1, r1, p1, w2, h2, hw2, hh2, r2, p2;
    EXPECT_NEAR(rounded.GetShearSection(member, c.forces.M < 0.0, w1, h1, hw1, hh1, r1, p1),
                rectangle.GetShearSection(member, c.forces.M < 0.0, w2, h2, hw2, hh2, r2, p2), 1e-6);
    EXPECT_DOUBLE_EQ(p1, p2);
    const auto mu1 = rounded.CalcUltimateMoment(member, c.forces.M, c.forces.N);
    const auto mu2 = rectangle.CalcUltimateMoment(member, c.forces.M, c.forces.N);
    ASSERT_TRUE(mu1 && mu2);
    EXPECT_NEAR(*mu1, *mu2, 1e-9 * std::fabs(*mu2));

    const int compression = tension ^ 1;
    for (int byBar : {0, 1}) {
        for (int ignoreSides : {0, 1}) {
            double A1, I1, y1, A2, I2, y2;
            rounded.CalcLevel2SectionProperties(compression, byBar, ignoreSides, 15.0, A1, I1, y1);
            rectangle.CalcLevel2SectionProperties(compression, byBar, ignoreSides, 15.0, A2, I2, y2);
            EXPECT_NEAR(A1, A2, 1e-12) << byBar << ignoreSides;
            EXPECT_NEAR(I1, I2, 1e-12) << byBar << ignoreSides;
            EXPECT_NEAR(y1, y2, 1e-12) << byBar << ignoreSides;
        }
    }
    const double x = 0.4 * rectangle.GetHeight(), e = x * 0.001725 / 0.0035;
    EXPECT_DOUBLE_EQ(rounded.CalcLevel2RebarForceByBar(compression, 345.0, x, e, 0),
                     rectangle.CalcLevel2RebarForceByBar(compression, 345.0, x, e, 0));
    EXPECT_DOUBLE_EQ(rounded.GetTensionRebarArea(c.direction, 0, 0, x, c.forces.M),
                     rectangle.GetTensionRebarArea(c.direction, 0, 0, x, c.forces.M));
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceRoundedRectangleWithoutCorners, ::testing::ValuesIn(kRectangleCases));

// ---------------------------------------------------------------------------------------------
// Rounded corners against the strip integration.

struct CornerCase {
    const char* what;
    double Hh, Bh, r;
    Forces forces;
};

class FaceRoundedRectangleAgainstStrips : public RoundedRectangleTest,
                                          public ::testing::WithParamInterface<CornerCase> {};

TEST_P(FaceRoundedRectangleAgainstStrips, NeutralAxisStressesAndLevel2Properties) {
    // H = 1400, B = 1000, R = 250, direction 0; 10 bars of 506.7 at cover 90 in tension (face 0),
    // 6 at cover 90 in compression (face 1); no side bars.
    const CornerCase& c = GetParam();
    const double H = 1400.0, B = 1000.0, R = 250.0;
    const CRcMember member = SectionMember(1);
    CRcRRectZero section(H, B, R, c.Hh, c.Bh, c.r);
    AddFaceLayer(section, 0, 90.0, 10, 506.7);
    AddFaceLayer(section, 1, 90.0, 6, 506.7);
    CRcStressAnswerInfo answer;
    ASSERT_EQ(Solve(section, member, 0, c.forces, answer), 1);

    rc_test::StripSection strips;
    strips.h = H;
    strips.width = [&](double y) {
        return rc_test::RoundedWidth(B, H, R, y) - rc_test::RoundedWidth(c.Bh, c.Hh, c.r, y - (H - c.Hh) / 2.0);
    };
    strips.bars = {{H - 90.0, 15.0 * 10 * 506.7}, {90.0, 15.0 * 6 * 506.7}};
    double x = 0.0, sigmaC = 0.0;
    if (c.forces.N == 0.0)
        strips.SolveBending(c.forces.M * 1e6, x, sigmaC);
    else
        strips.SolveEccentric(c.forces.N * 1e3, c.forces.M * 1e6, x, sigmaC);
    EXPECT_NEAR(answer.m_dX, x, 0.2);
    EXPECT_NEAR(answer.m_dSigmaC, sigmaC, 2e-3 * sigmaC);
    EXPECT_NEAR(answer.m_dSigmaS, 15.0 * sigmaC * (H - 90.0 - x) / x, 3e-3 * answer.m_dSigmaS);

    // Uncracked transformed section (n' = 15) in metres: area, centroid and second moment.
    double A = 0.0, I = 0.0, yc = 0.0;
    section.CalcLevel2SectionProperties(1, 0, 0, 15.0, A, I, yc);
    rc_test::StripSection whole = strips;
    const double area = whole.Concrete(H, [](double) { return 1.0; }) + 16 * 15.0 * 506.7;
    const double first = whole.Concrete(H, [](double y) { return y; }) + 15.0 * 506.7 * (10 * (H - 90.0) + 6 * 90.0);
    const double y = first / area;
    const double second = whole.Concrete(H, [y](double t) { return (t - y) * (t - y); }) +
                          15.0 * 506.7 * (10 * (H - 90.0 - y) * (H - 90.0 - y) + 6 * (90.0 - y) * (90.0 - y));
    EXPECT_NEAR(A, area / 1e6, 1e-6 * A);
    EXPECT_NEAR(yc, y / 1e3, 1e-6);
    EXPECT_NEAR(I, second / 1e12, 1e-6 * I);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceRoundedRectangleAgainstStrips,
                         ::testing::Values(CornerCase{"solid, bending", 0.0, 0.0, 0.0, {1500.0, 0.0}},
                                           CornerCase{"hollow, bending", 700.0, 500.0, 100.0, {1500.0, 0.0}},
                                           CornerCase{"solid, compression", 0.0, 0.0, 0.0, {2500.0, 2500.0}},
                                           CornerCase{"hollow, compression", 700.0, 500.0, 100.0, {2500.0, 2500.0}}));

TEST_F(RoundedRectangleTest, RingRoundedRectangleAgainstStrips) {
    // H = 1200, B = 900, R = 150, direction 0; one ring at cover 70 (ρ = 80) of a = 387.1: 9 bars on
    // each horizontal part (face parts at 70 and 1130), 6 on each vertical part (side parts spread
    // over 150..1050) and 12 arc bars spread over the quarter circles' angle.
    const CRcMember member = SectionMember(1);
    CRcRRectangle section(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    AddRing(section, {70.0, 387.1, 4, 12, 6, 9});
    CRcStressAnswerInfo answer;
    ASSERT_EQ(Solve(section, member, 0, {700.0, 0.0}, answer), 1);
    const double n = 15.0, a = 387.1;
    rc_test::StripSection strips;
    strips.h = 1200.0;
    strips.width = [](double y) { return rc_test::RoundedWidth(900.0, 1200.0, 150.0, y); };
    strips.bars = {{70.0, n * 9 * a}, {1130.0, n * 9 * a}};
    rc_test::SpreadAlongDepth(strips.bars, n * 2 * 6 * a, 150.0, 1050.0);
    rc_test::SpreadOverArc(strips.bars, n * 6 * a, 150.0, 80.0, 0.0, std::numbers::pi / 2);
    rc_test::SpreadOverArc(strips.bars, n * 6 * a, 1050.0, 80.0, std::numbers::pi / 2, std::numbers::pi);
    double x = 0.0, sigmaC = 0.0;
    strips.SolveBending(700.0e6, x, sigmaC);
    EXPECT_NEAR(answer.m_dX, x, 0.2);
    EXPECT_NEAR(answer.m_dSigmaC, sigmaC, 2e-3 * sigmaC);
}

// ---------------------------------------------------------------------------------------------
// Ring rounded rectangle: equivalent rectangle, bar areas, arrangement.

TEST_F(RoundedRectangleTest, RingRoundedRectangleBarsOfOneSide) {
    // H = 1200, B = 900, R = 150; ring a = 500: 4 spaces per arc (3 bars on each of the 4 arcs,
    // all arcs 12·500 = 6000), 5 bars on each horizontal part (area 6·500 = 3000), 3 on each
    // vertical part (area 4·500 = 2000). Direction 0: one side carries its horizontal part and the
    // two corner arcs beside it, 3000 + 6000/2 = 6000; direction 1 its vertical part, 2000 + 3000.
    const CRcMember member = SectionMember(1);
    CRcRRectangle section(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    AddRing(section, {70.0, 500.0, 4, 12, 3, 5});
    EXPECT_DOUBLE_EQ(section.GetMainRebarArea(), 2 * 3000.0 + 2 * 2000.0 + 6000.0);
    double t = 0.0, c = 0.0;
    section.SetDirection(0);
    EXPECT_DOUBLE_EQ(section.GetRebarPair(member, 0, 1.0, t, c), 16000.0);
    EXPECT_DOUBLE_EQ(t, 6000.0);
    EXPECT_DOUBLE_EQ(c, 6000.0);
    section.SetDirection(1);
    section.GetRebarPair(member, 0, 1.0, t, c);
    EXPECT_DOUBLE_EQ(t, 5000.0);

    // Bars deeper than t in direction 0 (h = 1200, c = 70, ρ = 80): at t = 0 the face parts
    // 2·5·500, the side parts 2·3·500 and the 12 arc bars; at t = 600 one face part, half the side
    // and half the arc bars; at t = 110 the arc bars deeper than 110: (π − acos(40/80))/π = 2/3.
    section.SetDirection(0);
    EXPECT_DOUBLE_EQ(section.GetTensionRebarArea(0, 0, 0, 0.0, 1.0), 5000.0 + 3000.0 + 6000.0);
    EXPECT_DOUBLE_EQ(section.GetTensionRebarArea(0, 0, 0, 600.0, 1.0), 2500.0 + 1500.0 + 3000.0);
    EXPECT_NEAR(section.GetTensionRebarArea(0, 0, 0, 110.0, 1.0), 2500.0 + 3000.0 + 6000.0 * 2.0 / 3.0, 1e-9);

    // Shear section: bw = Ao/h with Ao = 900·1200 − 0.8584073464102042·150² = 1 060 685.835;
    // (1200 − 70)·Ao/1200 = 998 812.495; perimeter 2·(900 + 1200 − 0.8584073464102042·150).
    double bw, hs, bwh, hhs, p1, p2;
    section.SetDirection(0);
    EXPECT_NEAR(section.GetShearSection(member, 0, bw, hs, bwh, hhs, p1, p2), 998812.495, 0.001);
    EXPECT_NEAR(p1, 2.0 * (2100.0 - 0.8584073464102042 * 150.0), 1e-9);
}

TEST_F(RoundedRectangleTest, RingArrangementStep) {
    CRcMember member = SectionMember(1);
    member.m_nBarRoundingCount = 3;
    // A rounded rectangle that is a circle (H = B = 2R) takes the circle's rule: 4600/500 = 9.2 →
    // 10 bars, 10 sets with group 2, rounded up to a multiple of 4: 12 bars on the arcs; the pitch
    // 2π·(500 − 100)/12 along the bar circle of cover 100.
    CRcRRectangle circle(1000.0, 1000.0, 500.0, 0.0, 0.0, 0.0);
    CRcNeedAsRecord record;
    record.m_dFirstCover = 100.0;
    ASSERT_EQ(circle.ArrangeBars(member, &record, 2, 500.0, 4600.0), 1);
    EXPECT_EQ(record.m_nArcBars, 12);
    EXPECT_NEAR(record.m_dPitch, 2.0 * kRcPi * 400.0 / 12.0, 1e-9);
    EXPECT_EQ(record.m_nBarCount, 12);
    EXPECT_DOUBLE_EQ(record.m_dProvidedArea, 6000.0);
    // Otherwise the bars are shared out over arcs and straight parts; the straight-part counts name
    // the section's own parts whichever direction it is turned to.
    CRcRRectangle rounded(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    CRcNeedAsRecord turned0, turned1;
    rounded.SetDirection(0);
    rounded.ArrangeBars(member, &turned0, 2, 500.0, 4600.0);
    rounded.SetDirection(1);
    rounded.ArrangeBars(member, &turned1, 2, 500.0, 4600.0);
    EXPECT_EQ(turned0.m_nArcBars, 4);
    EXPECT_EQ(turned0.m_nWidthBars, 3);
    EXPECT_EQ(turned0.m_nSetCount, 2);
    EXPECT_EQ(turned1.m_nWidthBars, turned0.m_nWidthBars);
    EXPECT_EQ(turned1.m_nSetCount, turned0.m_nSetCount);
}

TEST_F(RoundedRectangleTest, FaceArrangementStepAndSpacing) {
    const CRcMember member = SectionMember(1);
    CRcRRectZero section(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    CRcNeedAsRecord record;
    // 2300/500 = 4.6 → 5 bars, sets ceil(2·5/3) = 4 with group 3 (even already); pitch over the
    // straight part 900 − 300 = 600 mm.
    ASSERT_EQ(section.ArrangeBars(member, &record, 3, 500.0, 2300.0), 1);
    EXPECT_DOUBLE_EQ(record.m_dPitch, 600.0 / 4);
    AddFaceLayer(section, 2, 80.0, 4, 387.1);
    section.UpdateLayerSpacing(2, 0);
    EXPECT_DOUBLE_EQ(section.GetBarLayer(2, 0)->GetSpacing(), (1200.0 - 300.0) / 4);
}

// ---------------------------------------------------------------------------------------------
// Level-2 positions of the face section.

TEST_F(RoundedRectangleTest, SideBarPositionsRunBetweenTheCorners) {
    // Face 2 (left) of H = 1200 with R = 150 and main-face layers at cover 90 < R: its bars run
    // between the corner arcs, −450 .. 450, bars on both ends.
    CRcRRectZero section(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    AddFaceLayer(section, 0, 90.0, 5, 506.7);
    AddFaceLayer(section, 1, 90.0, 5, 506.7);
    AddFaceLayer(section, 2, 80.0, 4, 387.1);
    section.SetUseLevel2Layouts(1);
    const auto copy = section.BuildFaceLevel2Layout(2);
    ASSERT_NE(copy, nullptr);
    const CRcSteelBarSuitePosition* bars = section.GetFaceLevel2Position(2, 0);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetBarCount(), 4);
    EXPECT_DOUBLE_EQ(bars->GetBarPosition(0), -450.0);
    EXPECT_DOUBLE_EQ(bars->GetBarPosition(3), 450.0);
    EXPECT_EQ(copy->GetLayer(0)->GetBarCount(), 4);
    // Turning the flag off drops the positions; copies and clones keep them while it is on.
    auto clone = section.Clone();
    EXPECT_NE(clone->GetFaceLevel2Layout(2), nullptr);
    EXPECT_EQ(clone->IsSameArrangement(&section), 1);
    section.SetUseLevel2Layouts(0);
    EXPECT_EQ(section.GetFaceLevel2Layout(2), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Stream forms.

void AppendHeader(LeBytes& b, std::int32_t kind, std::int32_t hollow) {
    b.I32(0).I32(kind).I32(hollow).F64(0.0).F64(0.0).F64(0.0).F64(0.0);
}

TEST_F(RoundedRectangleTest, FaceSectionStreamForm) {
    CRcRRectZero section(1200.0, 900.0, 150.0, 600.0, 300.0, 50.0);
    AddFaceLayer(section, 1, 90.0, 5, 506.7);
    platform::Archive ar;
    ar.WriteObject(&section);

    LeBytes expected;
    expected.NewClass(0, "CRcRRectZero");
    AppendHeader(expected, kRcRRectZero, 1);
    expected.I32(1).F64(150.0).F64(50.0).F64(900.0).F64(1200.0).F64(300.0).F64(600.0).I32(0);
    for (int face = 0; face < 4; ++face) {
        const bool withLayer = face == 1;
        expected.I32(0).I32(withLayer ? 1 : 0).F64(0.0).F64(0.0).F64(withLayer ? 5 * 506.7 : 0.0).F64(0.0).I32(-1);
        expected.I32(2).F64(0.0);
        if (withLayer) expected.I32(0).ShortString("D22").F64(90.0).F64(506.7).I32(5).F64(0.0).F64(0.0).F64(0.0).F64(5 * 506.7);
    }
    EXPECT_EQ(ar.Bytes(), expected.bytes());

    platform::Archive in(ar.Bytes());
    auto read = in.ReadObjectAs<CRcBase>();
    ASSERT_NE(dynamic_cast<CRcRRectZero*>(read.get()), nullptr);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read->GetFaceBarArea(1), 5 * 506.7);
    platform::Archive again;
    again.WriteObject(read.get());
    EXPECT_EQ(again.Bytes(), expected.bytes());
}

TEST_F(RoundedRectangleTest, FaceSectionKeepsItsPositionsInTheStream) {
    CRcRRectZero section(1200.0, 900.0, 150.0, 0.0, 0.0, 0.0);
    AddFaceLayer(section, 0, 90.0, 5, 506.7);
    AddFaceLayer(section, 2, 80.0, 4, 387.1);
    section.SetUseLevel2Layouts(1);
    section.BuildFaceLevel2Layout(0);
    section.BuildFaceLevel2Layout(2);
    const std::vector<std::uint8_t> bytes = test_support::StoreRecord(section);

    // The section's values and face layouts, then the four position layouts in face order, in one
    // stream (the position classes are numbered across the four).
    LeBytes expected;
    AppendHeader(expected, kRcRRectZero, 0);
    expected.I32(1).F64(150.0).F64(0.0).F64(900.0).F64(1200.0).F64(0.0).F64(0.0).I32(1);
    for (int face = 0; face < 4; ++face) {
        const bool withLayer = face == 0 || face == 2;
        const double cover = face == 0 ? 90.0 : 80.0, a = face == 0 ? 506.7 : 387.1;
        const int n = face == 0 ? 5 : 4;
        expected.I32(0).I32(withLayer ? 1 : 0).F64(0.0).F64(0.0).F64(withLayer ? n * a : 0.0).F64(0.0).I32(-1);
        expected.I32(2).F64(0.0);
        if (withLayer) expected.I32(0).ShortString("D22").F64(cover).F64(a).I32(n).F64(0.0).F64(0.0).F64(0.0).F64(n * a);
    }
    platform::Archive positions;
    for (int face = 0; face < 4; ++face) {
        CRcSteelBarRectangleLevel2 empty;  // faces 1 and 3 keep none: written as empty layouts
        CRcSteelBarRectangleLevel2* kept = section.GetFaceLevel2Layout(face);
        (kept != nullptr ? *kept : empty).Serialize(positions);
    }
    std::vector<std::uint8_t> whole = expected.bytes();
    whole.insert(whole.end(), positions.Bytes().begin(), positions.Bytes().end());
    EXPECT_EQ(bytes, whole);

    CRcRRectZero read;
    test_support::LoadRecord(read, bytes);
    EXPECT_EQ(read.GetUseLevel2Layouts(), 1);
    ASSERT_NE(read.GetFaceLevel2Position(2, 0), nullptr);
    EXPECT_DOUBLE_EQ(read.GetFaceLevel2Position(2, 0)->GetBarPosition(3), 450.0);
    EXPECT_NE(read.GetFaceLevel2Layout(3), nullptr);  // created when read
    EXPECT_EQ(test_support::StoreRecord(read), bytes);
    test_support::ExpectEveryTruncationRefused<CRcRRectZero>(bytes);
}

TEST_F(RoundedRectangleTest, OldRecordWithoutTheFlagIsWrittenSoThatItReadsBack) {
    // Version 0 stored no level-2 flag. Such a section is written as version 1 with its flag: a
    // version 0 followed by the flag would shift every later value when read again.
    LeBytes old;
    AppendHeader(old, kRcRRectZero, 0);
    old.I32(0).F64(100.0).F64(0.0).F64(800.0).F64(1000.0).F64(0.0).F64(0.0);
    CRcRRectZeroBase section;
    test_support::LoadRecord(section, old);
    EXPECT_EQ(section.GetUseLevel2Layouts(), 0);
    EXPECT_EQ(section.GetRadius(), 100.0);

    LeBytes current;
    AppendHeader(current, kRcRRectZero, 0);
    current.I32(1).F64(100.0).F64(0.0).F64(800.0).F64(1000.0).F64(0.0).F64(0.0).I32(0);
    EXPECT_EQ(test_support::StoreRecord(section), current.bytes());
    test_support::ExpectEveryTruncationRefused<CRcRRectZeroBase>(current);
}

// A face section of version 0 (no level-2 flag) with its four face layouts in the older layout
// forms: format version 0 holds exactly three layers whatever the layer count, version 1 holds
// layer-count layers, neither stores the extra area. Every stored value comes back; the section is
// written again as version 1 with its flag 0 and the four layouts as version 2 with extra area 0.0
// and only their layers in use.
TEST_F(RoundedRectangleTest, OldFaceSectionWithItsFaceLayoutsIsWrittenBackInTheCurrentLayout) {
    struct Layer {
        const char* bar;
        double cover, barArea;
        std::int32_t count;
        double layerArea;
    };
    struct Face {
        std::int32_t layoutVersion;
        std::vector<Layer> used;  // the layers in use
        double centroid, ratio, provided, required;
        std::int32_t governing;
    };
    const Layer leftOver{"D16", 300.0, 198.6, 2, 397.2};
    const Face faces[4] = {
        {0, {{"D25", 90.0, 506.7, 5, 2533.5}}, 90.0, 0.42, 2533.5, 2400.0, 3},
        {1, {{"D22", 80.0, 387.1, 4, 1548.4}, {"D19", 160.0, 286.5, 3, 859.5}}, 107.0, 0.35, 2407.9, 0.0, -1},
        {1, {{"D19", 100.0, 286.5, 2, 573.0}}, 100.0, 0.0, 573.0, 0.0, -1},
        {0, {}, 0.0, 0.0, 0.0, 0.0, -1},
    };
    // Layer: word, bar, cover, one bar's area, bar count, real count, pitch, standard pitch, layer area.
    const auto appendLayer = [](LeBytes& b, const Layer& l) {
        b.I32(0).ShortString(l.bar).F64(l.cover).F64(l.barArea);
        b.I32(l.count).F64(0.0).F64(0.0).F64(0.0).F64(l.layerArea);
    };
    const auto appendLayoutPart = [](LeBytes& b, const Face& f) {
        b.I32(0).I32(static_cast<std::int32_t>(f.used.size())).F64(f.centroid).F64(f.ratio).F64(f.provided);
        b.F64(f.required).I32(f.governing);
    };
    // Header (hollow), then the version, R 100, r 40, B 1000, H 800, Bh 400, Hh 300.
    const auto appendSection = [](LeBytes& b, std::int32_t version) {
        AppendHeader(b, kRcRRectZero, 1);
        b.I32(version).F64(100.0).F64(40.0).F64(1000.0).F64(800.0).F64(400.0).F64(300.0);
    };
    LeBytes old;
    appendSection(old, 0);  // no level-2 flag
    for (const Face& f : faces) {
        appendLayoutPart(old, f);
        old.I32(f.layoutVersion);
        for (const Layer& l : f.used) appendLayer(old, l);
        if (f.layoutVersion == 0)
            for (std::size_t i = f.used.size(); i < 3; ++i) appendLayer(old, leftOver);
    }
    LeBytes current;
    appendSection(current, 1);
    current.I32(0);  // level-2 flag
    for (const Face& f : faces) {
        appendLayoutPart(current, f);
        current.I32(2).F64(0.0);
        for (const Layer& l : f.used) appendLayer(current, l);
    }

    CRcRRectZero read;
    test_support::LoadRecord(read, old);
    EXPECT_EQ(read.GetShapeKind(), kRcRRectZero);
    EXPECT_EQ(read.IsHollow(), 1);
    EXPECT_EQ(read.GetUseLevel2Layouts(), 0);
    EXPECT_EQ(read.GetRadius(), 100.0);
    EXPECT_EQ(read.GetHollowRadius(), 40.0);
    EXPECT_EQ(read.GetShapeWidth(), 1000.0);
    EXPECT_EQ(read.GetShapeHeight(), 800.0);
    EXPECT_EQ(read.GetShapeHollowWidth(), 400.0);
    EXPECT_EQ(read.GetShapeHollowHeight(), 300.0);
    for (int face = 0; face < 4; ++face) {
        const Face& f = faces[face];
        SCOPED_TRACE(testing::Message() << "face " << face);
        ASSERT_EQ(read.GetLayerCount(face), static_cast<int>(f.used.size()));
        EXPECT_EQ(read.GetFaceBarCentroid(face), f.centroid);
        EXPECT_EQ(read.GetFaceRebarRatio(face), f.ratio);
        EXPECT_EQ(read.GetFaceBarArea(face), f.provided);
        EXPECT_EQ(read.GetRequiredRebarArea(face), f.required);
        EXPECT_EQ(read.GetRequiredRebarCase(face), f.governing);
        EXPECT_EQ(read.GetBarLayout(face)->GetExtraArea(), 0.0);
        EXPECT_EQ(read.GetFaceLevel2Layout(face), nullptr);
        for (std::size_t i = 0; i < f.used.size(); ++i) {
            const CRcSteelBarInfo* layer = read.GetBarLayer(face, static_cast<int>(i));
            EXPECT_EQ(layer->GetBarName(), f.used[i].bar);
            EXPECT_EQ(layer->GetCover(), f.used[i].cover);
            EXPECT_EQ(layer->GetBarArea(), f.used[i].barArea);
            EXPECT_EQ(layer->GetBarCount(), f.used[i].count);
            EXPECT_EQ(layer->GetLayerArea(), f.used[i].layerArea);
        }
    }
    EXPECT_EQ(test_support::StoreRecord(read), current.bytes());
    test_support::ExpectEveryTruncationRefused<CRcRRectZero>(old);
    test_support::ExpectEveryTruncationRefused<CRcRRectZero>(current);
}

TEST_F(RoundedRectangleTest, RingRoundedRectangleStreamForm) {
    CRcRRectangle section(1200.0, 900.0, 150.0, 600.0, 0.0, 50.0);  // no hollow width: no hollow
    EXPECT_EQ(section.IsHollow(), 0);
    EXPECT_EQ(section.GetHollowRadius(), 0.0);
    LeBytes expected;
    AppendHeader(expected, kRcRRectangle, 0);
    expected.I32(0).F64(150.0).F64(0.0).F64(900.0).F64(1200.0).F64(0.0).F64(0.0);
    expected.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(1);
    EXPECT_EQ(test_support::StoreRecord(section), expected.bytes());
}

// A hollow ring-reinforced rounded rectangle with one ring, H 1200, B 900, R 150, hollow 600 × 400
// with r 50; the ring: cover 90, bars of a = 500, 3 spaces per quarter arc, 8 arc bars, 5 bars on
// each vertical and 3 on each horizontal part. By hand:
//   one arc        = a·(3 − 1)              = 1000     all four arcs = 4·1000 = 4000
//   one vertical   = a·(5 + 1)              = 3000     one horizontal = a·(3 + 1) = 2000
//   layer area     = 2·(2000 + 3000) + 4000 = 14000 = As
//   arc pitch      = 2π·(150 − 90)/8 (π as the section library holds it)
//   vertical pitch = (1200 − 2·150)/5 = 180, horizontal pitch = (900 − 2·150)/3 = 200
// The current layout (format word 1, layer-count rings) and the old one (format word 0, exactly
// three rings: the two beyond the count are left-overs) read back to the same section, which is
// written in the current layout.
TEST_F(RoundedRectangleTest, FilledRingRoundedRectangleReadsBackFromBothLayouts) {
    constexpr double kLibraryPi = 3.141592653589796;
    const double arcPitch = 2.0 * kLibraryPi * 60.0 / 8.0;
    CRcRRectangle section(1200.0, 900.0, 150.0, 600.0, 400.0, 50.0);
    AddRing(section, {90.0, 500.0, 3, 8, 5, 3, "D25"});
    section.SetFaceBarCentroid(0, 90.0);
    section.SetFaceRebarRatio(0, 1.6);
    section.SetRequiredRebarArea(0, 12000.0);
    section.SetRequiredRebarCase(0, 5);

    const auto appendSection = [](LeBytes& b, std::int32_t rings, std::int32_t formatWord) {
        AppendHeader(b, kRcRRectangle, 1);
        b.I32(0).F64(150.0).F64(50.0).F64(900.0).F64(1200.0).F64(400.0).F64(600.0);  // oval word, R, r, B, H, Bh, Hh
        b.I32(0).I32(rings).F64(90.0).F64(1.6).F64(14000.0).F64(12000.0).I32(5).I32(formatWord);
    };
    // Ring: word, bar, cover, a, layer area, spaces per arc, arc pitch, one arc, arc bars, all arcs,
    // vertical bars, pitch, one part, horizontal bars, pitch, one part.
    const auto appendRing = [](LeBytes& b, const char* bar, double cover, double a, std::int32_t spaces,
                               double arcPitch, std::int32_t arcBars, std::int32_t vertical, std::int32_t horizontal,
                               double layerArea, double oneArc, double allArcs, double oneVertical,
                               double oneHorizontal, double verticalPitch, double horizontalPitch) {
        b.I32(0).ShortString(bar).F64(cover).F64(a);
        b.F64(layerArea).I32(spaces).F64(arcPitch).F64(oneArc).I32(arcBars).F64(allArcs);
        b.I32(vertical).F64(verticalPitch).F64(oneVertical);
        b.I32(horizontal).F64(horizontalPitch).F64(oneHorizontal);
    };
    LeBytes current;
    appendSection(current, 1, 1);
    appendRing(current, "D25", 90.0, 500.0, 3, arcPitch, 8, 5, 3, 14000.0, 1000.0, 4000.0, 3000.0, 2000.0, 180.0,
               200.0);
    EXPECT_EQ(test_support::StoreRecord(section), current.bytes());

    LeBytes old;
    appendSection(old, 1, 0);
    appendRing(old, "D25", 90.0, 500.0, 3, arcPitch, 8, 5, 3, 14000.0, 1000.0, 4000.0, 3000.0, 2000.0, 180.0, 200.0);
    for (int i = 0; i < 2; ++i)
        appendRing(old, "D32", 200.0, 794.2, 2, 0.0, 4, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);

    struct Stored {
        const char* what;
        const LeBytes& bytes;
    };
    for (const Stored& stored : {Stored{"current layout", current}, Stored{"old layout", old}}) {
        SCOPED_TRACE(stored.what);
        CRcRRectangle read;
        test_support::LoadRecord(read, stored.bytes);
        EXPECT_EQ(read.GetShapeKind(), kRcRRectangle);
        EXPECT_EQ(read.IsHollow(), 1);
        EXPECT_EQ(read.GetRadius(), 150.0);
        EXPECT_EQ(read.GetHollowRadius(), 50.0);
        EXPECT_EQ(read.GetShapeWidth(), 900.0);
        EXPECT_EQ(read.GetShapeHeight(), 1200.0);
        EXPECT_EQ(read.GetShapeHollowWidth(), 400.0);
        EXPECT_EQ(read.GetShapeHollowHeight(), 600.0);
        EXPECT_EQ(read.Layout().GetFormatWord(), 1);
        ASSERT_EQ(read.GetLayerCount(0), 1);
        EXPECT_EQ(read.GetFaceBarCentroid(0), 90.0);
        EXPECT_EQ(read.GetFaceRebarRatio(0), 1.6);
        EXPECT_EQ(read.GetFaceBarArea(0), 14000.0);
        EXPECT_EQ(read.GetRequiredRebarArea(0), 12000.0);
        EXPECT_EQ(read.GetRequiredRebarCase(0), 5);
        const CRcSteelBarKobanInfo& ring = *read.Layout().GetLayer(0);
        EXPECT_EQ(ring.GetBarName(), "D25");
        EXPECT_EQ(ring.GetCover(), 90.0);
        EXPECT_EQ(ring.GetBarArea(), 500.0);
        EXPECT_EQ(ring.m_nSpacesPerArc, 3);
        EXPECT_EQ(ring.m_nArcBars, 8);
        EXPECT_EQ(ring.m_nVerticalBars, 5);
        EXPECT_EQ(ring.m_nHorizontalBars, 3);
        EXPECT_EQ(ring.GetBarCount(), 8 + 2 * (5 + 3));
        EXPECT_EQ(ring.GetLayerArea(), 14000.0);
        EXPECT_EQ(ring.m_dOneArcArea, 1000.0);
        EXPECT_EQ(ring.m_dAllArcsArea, 4000.0);
        EXPECT_EQ(ring.m_dOneVerticalArea, 3000.0);
        EXPECT_EQ(ring.m_dOneHorizontalArea, 2000.0);
        EXPECT_EQ(ring.m_dArcSpacing, arcPitch);
        EXPECT_EQ(ring.m_dVerticalSpacing, 180.0);
        EXPECT_EQ(ring.m_dHorizontalSpacing, 200.0);
        EXPECT_EQ(test_support::StoreRecord(read), current.bytes());
        test_support::ExpectEveryTruncationRefused<CRcRRectangle>(stored.bytes);
    }
}

}  // namespace rounded_rectangle_test
