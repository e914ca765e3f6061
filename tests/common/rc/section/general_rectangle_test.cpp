// The rectangle with bars on four faces: the roles of the faces by direction and sign, the side bars
// that count with the bending faces through their positions, stresses and ultimate moments by hand
// and against the same bars laid out otherwise, the level-2 operations against an independent sum,
// and the document form with and without bar positions.

#include "common/model/globals.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_rectangle.h"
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

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using rc_test::AddLayer;
using rc_test::SectionMember;
using test_support::LeBytes;

class GeneralRectangle : public ::testing::Test {
protected:
    test_support::GlobalsScope globals;
    void SetUp() override { g_UnitSystem = 1; }
};

// A layer with a bar count, bar area and name, its area count × bar area.
void AddBars(CRcBase& s, int face, double cover, int count, double barArea) {
    AddLayer(s, face, cover, count * barArea);
    CRcSteelBarInfo* layer = s.GetBarLayer(face, s.GetLayerCount(face) - 1);
    layer->SetBarCount(count);
    layer->SetBarArea(barArea);
    s.RefreshRebarArea(face);
}

// H = 800 (upper to lower), B = 600; upper 3000 at 70, lower 2000 at 60, left 1000 at 50, right
// 1500 at 55 (all as entered covers from their own faces).
std::unique_ptr<CRcRectangle> FourFaces() {
    auto s = std::make_unique<CRcRectangle>(800.0, 600.0, 0.0, 0.0);
    AddLayer(*s, kFaceUpper, 70.0, 3000.0);
    AddLayer(*s, kFaceLower, 60.0, 2000.0);
    AddLayer(*s, kFaceLeft, 50.0, 1000.0);
    AddLayer(*s, kFaceRight, 55.0, 1500.0);
    return s;
}

struct RoleCase {
    int direction;
    double M;
    int tension, compression;
    double h, outerT, outerC, areaT, areaC;
};

class FaceRoles : public GeneralRectangle, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(FaceRoles, TensionAndCompressionFacesByDirectionAndSign) {
    const RoleCase& c = GetParam();
    auto s = FourFaces();
    s->SetDirection(c.direction);
    s->CalcRebarSums(SectionMember(0), c.M);
    EXPECT_EQ(s->TensionFace(c.M < 0.0), c.tension);
    EXPECT_DOUBLE_EQ(s->GetHeight(), c.h);
    EXPECT_DOUBLE_EQ(s->GetTensionBarDepth(), c.h - c.outerT);
    EXPECT_DOUBLE_EQ(s->GetCompressionBarDepth(), c.outerC);
    EXPECT_DOUBLE_EQ(s->GetFaceBarArea(c.tension), c.areaT);
    EXPECT_DOUBLE_EQ(s->GetFaceBarArea(c.compression), c.areaC);
    EXPECT_DOUBLE_EQ(s->GetFaceBarCentroid(c.tension), c.outerT);
    // Compression bars always count: n·(As + As'), n = 15.
    EXPECT_DOUBLE_EQ(s->GetSumNA(), 15.0 * (c.areaT + c.areaC));
    EXPECT_DOUBLE_EQ(s->GetSumNAy(), 15.0 * (c.areaT * (c.h - c.outerT) + c.areaC * c.outerC));
}

INSTANTIATE_TEST_SUITE_P(Directions, FaceRoles,
                         ::testing::Values(RoleCase{0, 10.0, kFaceUpper, kFaceLower, 800.0, 70.0, 60.0, 3000.0, 2000.0},
                                           RoleCase{0, 0.0, kFaceUpper, kFaceLower, 800.0, 70.0, 60.0, 3000.0, 2000.0},
                                           RoleCase{0, -10.0, kFaceLower, kFaceUpper, 800.0, 60.0, 70.0, 2000.0, 3000.0},
                                           RoleCase{1, 10.0, kFaceRight, kFaceLeft, 600.0, 55.0, 50.0, 1500.0, 1000.0},
                                           RoleCase{1, -10.0, kFaceLeft, kFaceRight, 600.0, 50.0, 55.0, 1000.0, 1500.0}));

// b = 1000, h = 500, As = 2000 at 100 on the tension face, no other bars, n = 15, M = 100 kN·m:
// x = √(2·15·2000·400/1000 + 30²) − 30 = 127.797; Icr = 1000·x³/3 + 30000·(400 − x)² = 2.91856e9;
// σc = 100e6·x/Icr = 4.3788; σs = 15·σc·(400 − x)/x = 139.90. The same in every role.
struct HandCase {
    int direction;
    double H, B;
    int face;
    double M;
};

class RectangleByHand : public GeneralRectangle, public ::testing::WithParamInterface<HandCase> {};

TEST_P(RectangleByHand, CrackedStressesInEveryRole) {
    const HandCase& c = GetParam();
    CRcRectangle s(c.H, c.B, 0.0, 0.0);
    AddLayer(s, c.face, 100.0, 2000.0);
    s.SetDirection(c.direction);
    const CRcMember member = SectionMember(1);
    s.CalcRebarSums(member, c.M);
    CRcStressAnswerInfo answer;
    answer.SetMoment(c.M);
    ASSERT_EQ(s.CalcStresses(member, &answer), 1);
    EXPECT_NEAR(answer.m_dX, 127.797, 1e-3);
    EXPECT_NEAR(answer.m_dSigmaC, 4.3788, 1e-4);
    EXPECT_NEAR(answer.m_dSigmaS, 139.90, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Roles, RectangleByHand,
                         ::testing::Values(HandCase{0, 500.0, 1000.0, kFaceUpper, 100.0},
                                           HandCase{0, 500.0, 1000.0, kFaceLower, -100.0},
                                           HandCase{1, 1000.0, 500.0, kFaceRight, 100.0},
                                           HandCase{1, 1000.0, 500.0, kFaceLeft, -100.0}));

// H = 1000, B = 600, upper 3000 at 70, lower 2000 at 60 and on the left face six bars of 200 whose
// positions are spread between the upper and lower bars: 870 over 7 spaces of 124.3 from −440:
// −315.7, −191.4, −67.1, 57.2, 181.5, 305.8 (upwards from mid-depth). With the range on, the first
// two and the last two bars (start number 5) count with the bending faces.
std::unique_ptr<CRcRectangle> WithSideBars() {
    auto s = std::make_unique<CRcRectangle>(1000.0, 600.0, 0.0, 0.0);
    AddBars(*s, kFaceUpper, 70.0, 6, 500.0);
    AddBars(*s, kFaceLower, 60.0, 4, 500.0);
    AddBars(*s, kFaceLeft, 50.0, 6, 200.0);
    s->SetUseLevel2Layouts(1);
    s->BuildFaceLevel2Layout(kFaceLeft);
    CRcSteelBarSuitePosition* side = s->GetFaceLevel2Position(kFaceLeft, 0);
    side->SetRangeOn(1);
    side->SetFirstCount(2);
    side->SetStartNumber(5);
    return s;
}

TEST_F(GeneralRectangle, SideBarsAreSpreadBetweenTheMainFacesBars) {
    auto s = WithSideBars();
    const CRcSteelBarSuitePosition* side = s->GetFaceLevel2Position(kFaceLeft, 0);
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->GetBarCount(), 6);
    const double expected[] = {-315.7, -191.4, -67.1, 57.2, 181.5, 305.8};
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(side->GetBarPosition(j), expected[j], 1e-9) << j;
    EXPECT_EQ(s->GetFaceLevel2Layout(kFaceRight), nullptr);
}

// M ≥ 0 in direction 0: the lower face is compressed and a side bar at p lies 500 + p below it.
// The first two bars (depths 184.3, 308.6) count with the compression side, the last two (681.5,
// 805.8) with the tension side: tension cover (3000·70 + 200·318.5 + 200·194.2)/3400 = 91.924,
// compression cover (2000·60 + 200·184.3 + 200·308.6)/2400 = 91.075.
TEST_F(GeneralRectangle, RangeBarsCountWithTheirEnds) {
    auto s = WithSideBars();
    const CRcMember member = SectionMember(1);
    s->CalcRebarSums(member, 50.0);
    EXPECT_DOUBLE_EQ(s->GetBarLayout(kFaceUpper)->GetExtraArea(), 400.0);
    EXPECT_DOUBLE_EQ(s->GetBarLayout(kFaceLower)->GetExtraArea(), 400.0);
    EXPECT_DOUBLE_EQ(s->GetFaceBarArea(kFaceUpper), 3000.0);  // side bars not included
    EXPECT_NEAR(s->GetTensionBarCover(), (3000.0 * 70.0 + 200.0 * 318.5 + 200.0 * 194.2) / 3400.0, 1e-9);
    EXPECT_NEAR(s->GetCompressionBarCover(), (2000.0 * 60.0 + 200.0 * 184.3 + 200.0 * 308.6) / 2400.0, 1e-9);
    EXPECT_NEAR(s->GetTensionBarDepth(), 1000.0 - s->GetTensionBarCover(), 1e-9);
    EXPECT_DOUBLE_EQ(s->GetSumNA(), 15.0 * (3000.0 + 2000.0 + 800.0));
    // (As + side bars) over b·(h − centroid).
    EXPECT_NEAR(s->GetFaceRebarRatio(kFaceUpper), 3400.0 / (600.0 * (1000.0 - s->GetTensionBarCover())) * 100.0, 1e-12);

    double t = 0, c = 0;
    EXPECT_DOUBLE_EQ(s->GetRebarPair(member, 0, 50.0, t, c), 5800.0);
    EXPECT_DOUBLE_EQ(t, 3400.0);
    EXPECT_DOUBLE_EQ(c, 2400.0);
    EXPECT_DOUBLE_EQ(s->GetRebarPair(member, 1, 50.0, t, c), 3000.0 + 2000.0 + 1200.0);  // the four faces

    s->SetUseLevel2Layouts(0);  // without positions the side bars do not count
    s->CalcRebarSums(member, 50.0);
    EXPECT_DOUBLE_EQ(s->GetBarLayout(kFaceUpper)->GetExtraArea(), 0.0);
    EXPECT_DOUBLE_EQ(s->GetSumNA(), 15.0 * 5000.0);
}

// The ultimate moment by strains: b = 1000, h = 500, 2000 mm² at d = 400 (σck 24, σsy 345):
// x = 42.279 and Mu = 264.33 kN·m, in either direction.
TEST_F(GeneralRectangle, UltimateMomentByStrainsByHand) {
    const CRcMember member = SectionMember(1);
    for (const HandCase c : {HandCase{0, 500.0, 1000.0, kFaceUpper, 1.0}, HandCase{1, 1000.0, 500.0, kFaceRight, 1.0},
                             HandCase{1, 1000.0, 500.0, kFaceLeft, -1.0}}) {
        CRcRectangle s(c.H, c.B, 0.0, 0.0);
        AddLayer(s, c.face, 100.0, 2000.0);
        s.SetDirection(c.direction);
        s.CalcRebarSums(member, c.M);
        CRcSegmentAnswerInfo answer;
        answer.m_dM = c.M;
        ASSERT_EQ(s.CalcUltimateMomentByStrain(member, &answer), 1) << c.direction << c.face;
        EXPECT_NEAR(answer.m_dX, 42.279, 0.01) << c.direction << c.face;
        EXPECT_NEAR(answer.m_dM, 264.33e6, 0.01e6);
        const auto Mu = s.CalcUltimateMoment(member, c.M, 0.0);
        ASSERT_TRUE(Mu.has_value());
        EXPECT_NEAR(*Mu, 264.33, 0.005);
    }
}

// A side bar counted at the tension end acts like a tension-face layer at its depth: the section
// with the side bar and the section with that layer instead give the same ultimate moment, in
// both directions and for both signs (outermost-bar rule, where the bars enter one by one).
struct SideBarCase {
    int direction;
    double M;
};

class SideBarAtTheTensionEnd : public GeneralRectangle, public ::testing::WithParamInterface<SideBarCase> {};

TEST_P(SideBarAtTheTensionEnd, ActsAsATensionLayerAtItsDepth) {
    // Plain variables, not a structured binding: the lambdas below capture them (clang 14 cannot).
    const int direction = GetParam().direction;
    const double M = GetParam().M;
    const bool negative = M < 0.0;
    // The bending faces of the direction at 1000 × 600 (direction 0) or 600 × 1000 (direction 1).
    const double H = direction == 0 ? 1000.0 : 600.0;
    const double B = direction == 0 ? 600.0 : 1000.0;
    CRcRectangle probe(H, B, 0.0, 0.0);
    probe.SetDirection(direction);
    const int tension = probe.TensionFace(negative);
    const int compression = tension ^ 1;
    const int side = direction == 0 ? kFaceLeft : kFaceUpper;
    auto build = [&](CRcRectangle& s) {
        AddBars(s, tension, 70.0, 6, 500.0);
        AddBars(s, compression, 60.0, 4, 500.0);
        s.SetDirection(direction);
    };

    CRcRectangle withSide(H, B, 0.0, 0.0);
    build(withSide);
    AddBars(withSide, side, 50.0, 2, 400.0);
    withSide.SetUseLevel2Layouts(1);
    withSide.BuildFaceLevel2Layout(side);
    CRcSteelBarSuitePosition* bars = withSide.GetFaceLevel2Position(side, 0);
    // The bar that lies in the tension half counts alone.
    const double h = withSide.GetHeight();
    const bool plus = compression == kFaceLower || compression == kFaceLeft;
    auto depth = [&](int j) { return plus ? h / 2.0 + bars->GetBarPosition(j) : h / 2.0 - bars->GetBarPosition(j); };
    const int j = depth(0) > h / 2.0 ? 0 : 1;
    ASSERT_GT(depth(j), h / 2.0);
    bars->SetRangeOn(1);
    bars->SetFirstCount(j == 0 ? 1 : 0);
    bars->SetStartNumber(j == 0 ? 0 : 2);

    CRcRectangle withLayer(H, B, 0.0, 0.0);
    build(withLayer);
    AddBars(withLayer, tension, h - depth(j), 1, 400.0);

    const CRcMember member = SectionMember(0);
    double results[2][2];
    int k = 0;
    for (CRcRectangle* s : {&withSide, &withLayer}) {
        s->CalcRebarSums(member, M);
        CRcSegmentAnswerInfo answer;
        answer.m_dM = M;
        ASSERT_EQ(s->CalcUltimateMomentByStrain(member, &answer), 1);
        results[k][0] = answer.m_dX;
        results[k][1] = answer.m_dM;
        ++k;
    }
    EXPECT_NEAR(results[0][0], results[1][0], 1e-3);
    EXPECT_NEAR(results[0][1], results[1][1], 1e-6 * std::fabs(results[1][1]));
}

INSTANTIATE_TEST_SUITE_P(Roles, SideBarAtTheTensionEnd,
                         ::testing::Values(SideBarCase{0, 10.0}, SideBarCase{0, -10.0}, SideBarCase{1, 10.0},
                                           SideBarCase{1, -10.0}));

// ---- level 2 ----

// The bilinear bar law of the level-2 calculation, written out for the reference sums.
double BarForce(double x, double e, double y, double fy, double area) {
    if (y <= x - e) return fy * area;
    if (y >= x + e) return -fy * area;
    return fy * area * (x - y) / e;
}

struct Level2Case {
    double x, e;
};

class RectangleLevel2 : public GeneralRectangle, public ::testing::WithParamInterface<Level2Case> {};

// Compression face 1 (direction 0, M ≥ 0): its layers at their covers, face 0's at h − cover, and the
// side faces' 1000 + 1500 mm² spread evenly from 60 (face 1's innermost) to 1000 − 140 (face 0's).
TEST_P(RectangleLevel2, ThinPlateAndBarByBarAgainstBarSums) {
    const double x = GetParam().x, e = GetParam().e;  // captured below: no structured binding
    const double fy = 345.0, h = 1000.0;
    auto s = std::make_unique<CRcRectangle>(1000.0, 600.0, 0.0, 0.0);
    AddBars(*s, kFaceUpper, 70.0, 6, 500.0);
    AddBars(*s, kFaceUpper, 140.0, 2, 500.0);
    AddBars(*s, kFaceLower, 60.0, 4, 500.0);
    AddBars(*s, kFaceLeft, 50.0, 5, 200.0);
    AddBars(*s, kFaceRight, 50.0, 5, 300.0);

    double force = 0.0, moment = 0.0;
    auto add = [&](double y, double area) {
        force += BarForce(x, e, y, fy, area);
        moment += BarForce(x, e, y, fy, area) * (h / 2.0 - y);
    };
    add(60.0, 2000.0);
    add(h - 70.0, 3000.0);
    add(h - 140.0, 1000.0);
    const double bendingForce = force, bendingMoment = moment;
    std::vector<rc_test::StripBar> plate;
    rc_test::SpreadAlongDepth(plate, 2500.0, 60.0, h - 140.0, 20000);
    for (const rc_test::StripBar& bar : plate) add(bar.y, bar.nArea);
    const double scale = fy * 8500.0;
    EXPECT_NEAR(s->CalcLevel2RebarForce(kFaceLower, 0, fy, x, e, 0), force, 1e-6 * scale);
    EXPECT_NEAR(s->CalcLevel2RebarMoment(kFaceLower, 0, fy, x, e, 0), moment, 1e-6 * scale * h);
    EXPECT_NEAR(s->CalcLevel2RebarForce(kFaceLower, 0, fy, x, e, 1), bendingForce, 1e-9 * scale);

    // Bar by bar without positions: each side layer's bars at 60 + j·800/(n + 1).
    force = bendingForce;
    moment = bendingMoment;
    for (int jj = 1; jj <= 5; ++jj) add(60.0 + jj * 800.0 / 6.0, 500.0);
    EXPECT_NEAR(s->CalcLevel2RebarForceByBar(kFaceLower, fy, x, e, 0), force, 1e-9 * scale);
    EXPECT_NEAR(s->CalcLevel2RebarMomentByBar(kFaceLower, fy, x, e, 0), moment, 1e-9 * scale * h);
    EXPECT_NEAR(s->CalcLevel2RebarForceByBar(kFaceLower, fy, x, e, 1), bendingForce, 1e-9 * scale);
}

INSTANTIATE_TEST_SUITE_P(NeutralAxes, RectangleLevel2,
                         ::testing::Values(Level2Case{300.0, 80.0}, Level2Case{30.0, 20.0}, Level2Case{950.0, 40.0},
                                           Level2Case{500.0, 700.0}));

// Transformed section of compression face 1 in metres, n = 10, b = 600, h = 1000: the concrete and
// the bars as points, the side layers as plates from 60 to 860.
TEST_F(GeneralRectangle, Level2SectionPropertiesAgainstPointSums) {
    auto s = std::make_unique<CRcRectangle>(1000.0, 600.0, 0.0, 0.0);
    AddBars(*s, kFaceUpper, 140.0, 2, 500.0);
    AddBars(*s, kFaceLower, 60.0, 4, 500.0);
    AddBars(*s, kFaceLeft, 50.0, 5, 200.0);
    AddBars(*s, kFaceRight, 50.0, 5, 300.0);
    const double n = 10.0;
    std::vector<rc_test::StripBar> bars{{60.0, 2000.0}, {860.0, 1000.0}};
    rc_test::SpreadAlongDepth(bars, 2500.0, 60.0, 860.0, 20000);
    double A = 600000.0, Q = 600000.0 * 500.0;
    for (const auto& b : bars) {
        A += n * b.nArea;
        Q += n * b.nArea * b.y;
    }
    const double yc = Q / A;
    double I = 600.0 * std::pow(1000.0, 3) / 12.0 + 600000.0 * (yc - 500.0) * (yc - 500.0);
    for (const auto& b : bars) I += n * b.nArea * (b.y - yc) * (b.y - yc);

    double a = 0, i = 0, y = 0;
    s->CalcLevel2SectionProperties(kFaceLower, 0, 0, n, a, i, y);
    EXPECT_NEAR(a, A / 1e6, 1e-12);
    EXPECT_NEAR(y, yc / 1000.0, 1e-12);
    EXPECT_NEAR(i, I / 1e12, 1e-6 * I / 1e12);
    s->CalcLevel2SectionProperties(kFaceLower, 0, 1, n, a, i, y);  // side faces left out
    EXPECT_NEAR(a, (600000.0 + n * 3000.0) / 1e6, 1e-12);
    EXPECT_DOUBLE_EQ(s->GetCompressionRebarDepth(kFaceLower), 60.0);
    EXPECT_DOUBLE_EQ(s->GetCompressionRebarDepth(7), 50.0);  // any other face: the right face
}

// Side bars G = 2500 spread from c = 60 (the compression face's outermost layer) to 1000 − 60.
TEST_F(GeneralRectangle, TensionBarsBeyondADepth) {
    auto s = std::make_unique<CRcRectangle>(1000.0, 600.0, 0.0, 0.0);
    AddBars(*s, kFaceUpper, 70.0, 6, 500.0);
    AddBars(*s, kFaceLower, 60.0, 4, 500.0);
    AddBars(*s, kFaceLeft, 50.0, 5, 200.0);
    AddBars(*s, kFaceRight, 50.0, 5, 300.0);
    struct Case {
        double y, area;
    };
    // Compression (lower) bars count when y ≤ 60, tension bars when y ≤ 930.
    for (const Case c : {Case{59.9, 2000.0 + 3000.0 + 2500.0}, Case{60.1, 3000.0 + 2500.0 * 879.9 / 880.0},
                         Case{939.9, 2500.0 * 0.1 / 880.0}, Case{940.1, 0.0}, Case{1000.0, 0.0}}) {
        EXPECT_NEAR(s->GetTensionRebarArea(0, 0, 0, c.y, 1.0), c.area, 1e-9) << c.y;
    }
}

TEST_F(GeneralRectangle, LayerPitchOverTheEnteredSide) {
    auto s = FourFaces();
    s->GetBarLayer(kFaceUpper, 0)->SetBarCount(6);
    s->GetBarLayer(kFaceLeft, 0)->SetBarCount(0);
    s->UpdateLayerSpacing(kFaceUpper, 0);
    s->UpdateLayerSpacing(kFaceLeft, 0);
    EXPECT_DOUBLE_EQ(s->GetBarLayer(kFaceUpper, 0)->GetSpacing(), 100.0);  // B / 6
    EXPECT_DOUBLE_EQ(s->GetBarLayer(kFaceLeft, 0)->GetSpacing(), 800.0);   // no bars: H
    g_UnitSystem = 0;
    s->UpdateLayerSpacing(kFaceLeft, 0);
    EXPECT_DOUBLE_EQ(s->GetBarLayer(kFaceLeft, 0)->GetSpacing(), 8000.0);  // cm to mm
    EXPECT_EQ(s->GetBarLayer(4, 0), nullptr);
    EXPECT_EQ(s->GetLayerCount(4), -1);
    EXPECT_DOUBLE_EQ(s->GetFaceBarArea(-1), -1.0);
}

// The smallest and largest diameters over the faces that have one (SD345: D19 19.1, D25 25.4).
TEST_F(GeneralRectangle, BarDiametersOverTheFourFaces) {
    rc_test::SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    auto s = FourFaces();
    s->GetBarLayer(kFaceLower, 0)->SetBarName("D19");
    s->GetBarLayer(kFaceLeft, 0)->SetBarName("X99");
    EXPECT_DOUBLE_EQ(s->GetMinBarDiameter("SD345"), 19.1);
    EXPECT_DOUBLE_EQ(s->GetMaxBarDiameter("SD345"), 25.4);
    EXPECT_DOUBLE_EQ(s->GetMinBarDiameter("SD345", kFaceLeft), -1.0);
    EXPECT_DOUBLE_EQ(s->GetMinBarDiameter("SD345", 5), -1.0);
    EXPECT_DOUBLE_EQ(CRcRectangle(800.0, 600.0, 0.0, 0.0).GetMinBarDiameter("SD345"), -1.0);
}

// ---- document form ----

void AppendRectanglePart(LeBytes& b, std::int32_t level2) {
    b.I32(0).I32(2).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0);          // header
    b.I32(1).I32(0).F64(600.0).F64(1000.0).F64(0.0).F64(0.0);             // version, unit width, B, H, hollow
    b.F64(1000.0).F64(600.0).F64(0.0).F64(0.0).I32(level2);               // h, b, hh, hb, level-2 layouts
}

void AppendLayout(LeBytes& b, int count, double provided, double cover, int bars, double barArea) {
    b.I32(0).I32(count).F64(0.0).F64(0.0).F64(provided).F64(0.0).I32(-1).I32(2).F64(0.0);
    if (count == 1) b.I32(0).ShortString("D25").F64(cover).F64(barArea).I32(bars).F64(0.0).F64(0.0).F64(0.0).F64(bars * barArea);
}

std::unique_ptr<CRcRectangle> StreamSection() {
    auto s = std::make_unique<CRcRectangle>(1000.0, 600.0, 0.0, 0.0);
    AddBars(*s, kFaceUpper, 70.0, 6, 500.0);
    AddBars(*s, kFaceLeft, 50.0, 2, 200.0);
    return s;
}

TEST(GeneralRectangleStream, WithoutBarPositions) {
    auto s = StreamSection();
    s->SetUseLevel2Layouts(1);
    s->BuildFaceLevel2Layout(kFaceLeft);
    s->SetUseLevel2Layouts(0);  // drops them

    LeBytes expected;
    AppendRectanglePart(expected, 0);
    AppendLayout(expected, 1, 3000.0, 70.0, 6, 500.0);
    AppendLayout(expected, 0, 0.0, 0.0, 0, 0.0);
    AppendLayout(expected, 1, 400.0, 50.0, 2, 200.0);
    AppendLayout(expected, 0, 0.0, 0.0, 0, 0.0);
    EXPECT_EQ(test_support::StoreRecord(*s), expected.bytes());

    CRcRectangle loaded;
    test_support::LoadRecord(loaded, expected);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(loaded.GetFaceLevel2Layout(f), nullptr);
    EXPECT_EQ(test_support::StoreRecord(loaded), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CRcRectangle>(expected);
}

// With the flag the four position layouts follow; a face without positions is written empty. The
// left face's two bars share the 930 between the lower edge (no lower bars) and the upper bars'
// cover 70 in three spaces of 310: at −190 and 120.
TEST(GeneralRectangleStream, WithBarPositions) {
    auto s = StreamSection();
    s->SetUseLevel2Layouts(1);
    s->BuildFaceLevel2Layout(kFaceLeft);

    LeBytes expected;
    AppendRectanglePart(expected, 1);
    AppendLayout(expected, 1, 3000.0, 70.0, 6, 500.0);
    AppendLayout(expected, 0, 0.0, 0.0, 0, 0.0);
    AppendLayout(expected, 1, 400.0, 50.0, 2, 200.0);
    AppendLayout(expected, 0, 0.0, 0.0, 0, 0.0);
    auto emptyPositions = [&] { expected.I32(0).I32(0).F64(0.0).F64(0.0).F64(0.0).F64(0.0).I32(-1).I32(0); };
    emptyPositions();
    emptyPositions();
    expected.I32(0).I32(1).F64(0.0).F64(0.0).F64(400.0).F64(0.0).I32(-1).I32(0);
    expected.I32(0).ShortString("D25").F64(50.0).F64(200.0).I32(1).F64(400.0).I32(0).I32(-1).I32(-1);
    expected.U16(2).NewClass(0, "CRcSteelBarPosition").I32(1).F64(310.0).F64(-190.0);
    expected.OldClass(1).I32(1).F64(310.0).F64(120.0);
    emptyPositions();
    EXPECT_EQ(test_support::StoreRecord(*s), expected.bytes());

    CRcRectangle loaded;
    test_support::LoadRecord(loaded, expected);
    ASSERT_NE(loaded.GetFaceLevel2Layout(kFaceUpper), nullptr);  // created on loading
    EXPECT_DOUBLE_EQ(loaded.GetFaceLevel2Position(kFaceLeft, 0)->GetBarPosition(1), 120.0);
    EXPECT_EQ(test_support::StoreRecord(loaded), expected.bytes());
    const std::unique_ptr<CRcBase> clone = loaded.Clone();
    EXPECT_EQ(test_support::StoreRecord(*clone), expected.bytes());
    test_support::ExpectEveryTruncationRefused<CRcRectangle>(expected);
}

TEST(GeneralRectangleFaces, CopyingAFaceCarriesItsPositions) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    auto s = StreamSection();
    s->SetUseLevel2Layouts(1);
    s->BuildFaceLevel2Layout(kFaceLeft);
    s->CopyFaceLayout(kFaceLeft, kFaceRight);
    ASSERT_NE(s->GetFaceLevel2Layout(kFaceRight), nullptr);
    EXPECT_DOUBLE_EQ(s->GetFaceLevel2Position(kFaceRight, 0)->GetBarPosition(0), -190.0);
    EXPECT_DOUBLE_EQ(s->GetFaceBarArea(kFaceRight), 400.0);
    EXPECT_EQ(s->GetLayerCount(kFaceRight), 1);
    EXPECT_EQ(s->HasFourFaces(), 1);
    EXPECT_EQ(s->SupportsLevel2(), 0);
}

// The general rectangle, the circle and the trapezoids come from the factory by kind and travel
// through the archive's object form under their class names.
TEST(SectionFactory, MakesTheFourFacedRectangleTheCircleAndTheTrapezoids) {
    struct Case {
        int kind;
        const char* className;
    };
    for (const Case c : {Case{kRcRectangle, "CRcRectangle"}, Case{kRcCircle, "CRcCircle"},
                         Case{kRcVTrapezoid, "CRcVTrapezoid"}, Case{kRcHTrapezoid, "CRcHTrapezoid"}}) {
        const std::unique_ptr<CRcBase> section = CreateRcSection(c.kind);
        ASSERT_NE(section, nullptr) << c.kind;
        EXPECT_EQ(section->GetShapeKind(), c.kind);
        EXPECT_EQ(section->GetHeight(), 0.0);
        platform::Archive out;
        out.WriteObject(section.get());
        LeBytes tag;
        tag.NewClass(0, c.className);
        ASSERT_GE(out.Bytes().size(), tag.bytes().size());
        EXPECT_TRUE(std::equal(tag.bytes().begin(), tag.bytes().end(), out.Bytes().begin())) << c.className;
        platform::Archive in(out.Bytes());
        const std::unique_ptr<CRcBase> read = in.ReadObjectAs<CRcBase>();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetShapeKind(), c.kind);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

}  // namespace
