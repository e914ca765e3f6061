// The level-2 curves on the recorder (member_fixtures.h). Every coordinate below is worked by hand
// from the frame and the measures h = 28, mm(0.8) = 8, mm(1.5) = 15, mm(2) = 20, mm(3) = 30.

#include "pier/figures/members/level2/level2_curves.h"

#include "../member_fixtures.h"
#include "common/model/globals.h"
#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/level2/column_level2_result.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace level2_curves_test {

using namespace member_test;
using pier::figures::DrawConcreteStressStrainCurve;
using pier::figures::DrawLoadDisplacementCurve;

// P-δ: the largest force 400 ("400", tw = 42) and "Ｐu =   400.0" (pw = 70 + 112 = 182) leave in a
// frame 1325 × 964 a plot of Wp = 1325 − 42 − 182 − 20 − 28 − 30 − 15 − 8 = 1000 by Hp = 964 −
// 4·36 − 20 = 800 from x0 = 8 + 42 + 20 + 28 + 15 = 113, y0 = 20 + 16 + 56 = 92. With δu = 0.1 m
// (100 mm) and P = 400: sx = 10 per mm, sy = 2 per kN.
constexpr graphics::Rect kCurveFrame{0, 964, 1325, 0};

class LoadDisplacementCurve : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        // P = moment / lever arm, δ in metres: cracking, first yield, yield, ultimate.
        const double M[] = {300.0, 900.0, 1050.0, 1200.0};
        const double delta[] = {0.005, 0.02, 0.025, 0.1};
        for (int k = 0; k < 4; ++k) {
            pier::CColumnLV2MomentResult& state = result.m_states[static_cast<std::size_t>(k)];
            state.m_dM = M[k];
            state.m_dY = 3.0;
            state.m_dPWithoutMe = M[k] / 3.0;
            state.m_dP = M[k] / 3.0;  // no eccentric moment
            state.m_dDelta = delta[k];
        }
    }
    test_support::GlobalsScope globals;
    pier::CColumnLevel2Result result;
    MemberSurface surface;
};

TEST_F(LoadDisplacementCurve, StatesOfTheEditions) {
    g_CodeEdition = 4;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    EXPECT_EQ(CountText(surface, "Ｃ"), 0);
    EXPECT_EQ(CountText(surface, "Ｙo"), 1);
    EXPECT_EQ(CountText(surface, "Ｙ"), 1);
    EXPECT_EQ(CountText(surface, "Ｕ"), 1);
    EXPECT_EQ(CountText(surface, "Ｐu =   400.0"), 1);
    EXPECT_EQ(CountText(surface, "δu =  100.00"), 1);
    EXPECT_EQ(CountText(surface, "Ｐyo =   300.0"), 1);
    EXPECT_EQ(CountText(surface, "Ｐy =   350.0"), 1);
    // The ultimate point at (113 + 100·10, 92 + 400·2), circled mm(0.8); the curve from the origin.
    EXPECT_TRUE(HasLine(surface, {113 + 250, 92 + 700}, {1113, 892}));
    EXPECT_TRUE(HasLine(surface, {113, 92}, {313, 692}));
    bool circled = false;
    for (const auto& arc : surface.CallsOf(Kind::DrawArc))
        circled = circled || (ArcCentre(arc) == Point{1113, 892} && ArcRadius(arc) == 8);
    EXPECT_TRUE(circled);
    EXPECT_EQ(CountText(surface, "δ0="), 0);

    surface.Clear();
    g_CodeEdition = 2;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    EXPECT_EQ(CountText(surface, "Ｃ"), 1);
    EXPECT_EQ(CountText(surface, "Ｙo"), 0);
    EXPECT_EQ(CountText(surface, "Ｙ"), 1);
    EXPECT_EQ(CountText(surface, "Ｐc =   100.0"), 1);
    // Before H8 the yield state is the second record: (113 + 200, 92 + 600); the third is not drawn.
    EXPECT_TRUE(HasLine(surface, {113 + 50, 92 + 200}, {313, 692}));
    EXPECT_EQ(CountText(surface, "Ｐy =   350.0"), 0);
}

TEST_F(LoadDisplacementCurve, TheInitialDisplacementMovesTheStart) {
    g_CodeEdition = 4;
    result.m_bEccentricPresent = 1;
    result.m_dDelta0 = 0.005;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    // The ultimate label "ＰuE =   400.0" (pw = 28 + 12·14 = 196) leaves Wp = 986: sx = 9.86 per mm. δ0
    // 5 mm: trunc(49.3) = 49 from x0, circled and labelled mm(1.5) right of it one line above the axis;
    // the first yield at 113 + trunc(20 × 9.86) = 310.
    EXPECT_TRUE(HasLine(surface, {162, 92}, {310, 692}));
    EXPECT_EQ(TextAt(surface, "δ0=    5.00"), (Point{162 + 15 + 5, 92 + 28 + 8}));
}

TEST_F(LoadDisplacementCurve, TheYieldAndFirstYieldLettersStandApartWhereTheirPointsAlmostMeet) {
    g_CodeEdition = 4;
    // Py 301 kN against Pyo 300 kN (sy = 2: two units apart), δy 20.5 mm against δyo 20 mm.
    result.m_states[2].m_dPWithoutMe = 301.0;
    result.m_states[2].m_dDelta = 0.0205;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    const Point yo = TextAt(surface, "Ｙo"), y = TextAt(surface, "Ｙ");
    // Each letter a line (h = 28) high: their lines do not overlap.
    EXPECT_GE(std::abs(y.y - yo.y), 28) << "the letters Ｙ at " << y.y << " and Ｙo at " << yo.y << " are drawn over one another";
}

TEST_F(LoadDisplacementCurve, WithTheEccentricMomentItDrawsAndNamesTheCapacitiesJudged) {
    g_CodeEdition = 4;
    // (M − M0)/y with M0 = 150 kN･m at y = 3 m: 50 kN below each M/y.
    for (auto& state : result.m_states) state.m_dP = state.m_dPWithoutMe - 50.0;
    result.m_bEccentricPresent = 1;
    result.m_dDelta0 = 0.002;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    EXPECT_EQ(CountText(surface, "ＰuE =   350.0"), 1) << "the ultimate point is not the judged PuE = Pu − M0/y";
    EXPECT_EQ(CountText(surface, "ＰyoE =   250.0"), 1);
    EXPECT_EQ(CountText(surface, "ＰyE =   300.0"), 1);
    EXPECT_EQ(CountText(surface, "Ｐu =   400.0"), 0) << "M/y drawn as though it were the capacity";
    // Without it the same states stand at M/y and carry no "E".
    surface.Clear();
    result.m_bEccentricPresent = 0;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    EXPECT_EQ(CountText(surface, "Ｐu =   400.0"), 1);
    EXPECT_EQ(CountText(surface, "ＰuE =   350.0"), 0);
}

TEST_F(LoadDisplacementCurve, TicksEveryNiceStepInsideTheFrame) {
    g_CodeEdition = 4;
    DrawLoadDisplacementCurve(surface, kCurveFrame, result);
    // Displacements: NiceTickStep(150 / 10, 10) = 10 mm, ticks every 100 units from 213 below 1325;
    // forces: NiceTickStep(100 / 2, 10) = 50 kN, every 100 units from 192 below 964.
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(HasLine(surface, {113 + 100 * k, 92}, {113 + 100 * k, 72})) << k;
    EXPECT_FALSE(HasLine(surface, {1313 + 100, 92}, {1413, 72}));
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(HasLine(surface, {93, 92 + 100 * k}, {113, 92 + 100 * k})) << k;
    EXPECT_EQ(CountText(surface, "110"), 1);
    EXPECT_EQ(CountText(surface, "400"), 1);
}

TEST_F(LoadDisplacementCurve, AFrameWithoutRoomOrAResultWithoutExtentEnds) {
    g_CodeEdition = 4;
    // Smaller than its margins: the scales turn negative, no tick and no state is drawn.
    DrawLoadDisplacementCurve(surface, {0, 100, 100, 0}, result);
    EXPECT_EQ(CountText(surface, "Ｕ"), 0);
    EXPECT_EQ(CountText(surface, "0"), 2);
    // No displacement and no force: no scale at all.
    surface.Clear();
    pier::CColumnLevel2Result empty;
    DrawLoadDisplacementCurve(surface, kCurveFrame, empty);
    EXPECT_EQ(CountText(surface, "Ｕ"), 0);
    EXPECT_EQ(Sorted(Texts(surface)), Sorted({"0", "0", "水平力Ｐ(kN)", "水平変位δ(mm)"}));
}

// Stress-strain: a frame 1100 × 372 with the strain range 0.005 and the stress range 30 gives
// sx = (1100 − 16 − 84) / 0.005 = 200000 and sy = (372 − 72) / 30 = 10; the axes cross at
// x0 = 8 + (1100 − 84 − 1000 − 16) / 2 + 56 = 64 and y0 = 28 + 8 + 0 = 36.
constexpr graphics::Rect kStrainFrame{0, 372, 1100, 0};

class StressStrainCurve : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        concrete.m_nStressStrainLaw = 1;
        concrete.m_dEc = 25000.0;
        data.m_dSigmaCc = 30.0;
        data.m_dEpsCc = 0.004;
        // n = Ec·εcc / (Ec·εcc − σcc) = 100 / 70.
        data.m_dCurveExponent = 100.0 / 70.0;
        data.m_dEdes = 1000.0;
        data.m_dEpsCu1 = data.m_dEpsCu2 = 0.005;
    }
    // The end y of the i-th segment of the rising curve (the 0.2 mm pen, width 2).
    int RisingY(int i) const {
        int n = 0;
        for (const auto& line : surface.CallsOf(Kind::DrawLine))
            if (line.pen.width == 2 && ++n == i) return line.points[1].y;
        return -1;
    }
    int RisingX(int i) const {
        int n = 0;
        for (const auto& line : surface.CallsOf(Kind::DrawLine))
            if (line.pen.width == 2 && ++n == i) return line.points[1].x;
        return -1;
    }
    test_support::GlobalsScope globals;
    CRcSegmentBase concrete;
    CRcSegmentStressData data;
    MemberSurface surface;
};

TEST_F(StressStrainCurve, ConfinedConcreteAgainstTheCurveWorkedByHand) {
    DrawConcreteStressStrainCurve(surface, kStrainFrame, concrete, data);
    // σ(0.001) = 25000·0.001·(1 − 0.25^0.4286 / 1.4286) = 25·(1 − 0.5520 / 1.4286) = 15.339;
    // σ(0.002) = 50·(1 − 0.5^0.4286 / 1.4286) = 50·(1 − 0.7430 / 1.4286) = 23.995.
    EXPECT_EQ(RisingY(5), 36 + 153);
    EXPECT_EQ(RisingY(10), 36 + 239);
    EXPECT_NEAR(RisingX(5), 64 + 200, 1);
    // The peak (0.004, 30) and the straight part to (0.005, 30 − 1000·0.001 = 29).
    EXPECT_EQ(RisingY(20), 36 + 300);
    EXPECT_EQ(RisingY(21), 36 + 290);
    EXPECT_EQ(CountText(surface, "σcc=30.000"), 1);
    EXPECT_EQ(CountText(surface, "εcc=0.004000"), 1);
    EXPECT_EQ(CountText(surface, "0.8σcc=29.000"), 1);
    EXPECT_EQ(CountText(surface, "εcu=0.005000"), 1);
    // εbt = 0: no tension part and no σbt or εbt.
    EXPECT_EQ(CountText(surface, "σbt=0.000"), 0);
    for (const std::string& text : Texts(surface)) EXPECT_EQ(text.find("εbt"), std::string::npos) << text;
}

TEST_F(StressStrainCurve, UnconfinedConcreteRisesAsAParabola) {
    concrete.m_nStressStrainLaw = 0;
    data.m_dSigmaCc = 20.4;  // 0.85 × 24
    data.m_dEpsCc = 0.002;
    DrawConcreteStressStrainCurve(surface, kStrainFrame, concrete, data);
    // sy = 300 / 20.4; σ(0.001) = 20.4·0.5·(2 − 0.5) = 15.30, at 36 + 15.30·300 / 20.4 = 36 + 225.
    EXPECT_NEAR(RisingY(10), 36 + 225, 1);
    EXPECT_EQ(CountText(surface, "0.85σck=20.400"), 1);
    EXPECT_EQ(CountText(surface, "0.8σcc=20.400"), 0);
}

TEST_F(StressStrainCurve, TheTensionPartBelowZero) {
    data.m_dTensionLimitStrain = -0.0001;
    data.m_dTensionLimitStress = -2.0;
    DrawConcreteStressStrainCurve(surface, kStrainFrame, concrete, data);
    EXPECT_EQ(CountText(surface, "σbt=-2.000"), 1);
    EXPECT_EQ(CountText(surface, "εbt=-0.000100"), 1);
    // Three tension segments and twenty rising ones, then the straight part.
    int curve = 0;
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) curve += line.pen.width == 2 ? 1 : 0;
    EXPECT_EQ(curve, 3 + 20 + 1);
}

TEST_F(StressStrainCurve, ARangeOfNothingLeavesTheAxesAndTitles) {
    data.m_dSigmaCc = 0.0;
    DrawConcreteStressStrainCurve(surface, kStrainFrame, concrete, data);
    EXPECT_EQ(Sorted(Texts(surface)), Sorted({"応力(N/mm2)", "ひずみ"}));
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) EXPECT_NE(line.pen.width, 2);
}

}  // namespace level2_curves_test
