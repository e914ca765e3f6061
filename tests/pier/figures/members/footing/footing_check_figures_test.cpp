// The footing check figures on the recorder (member_fixtures.h): the sketch of a check section with
// its numbered positions, the RC section at a position, and the slab of one side, for the piers of
// the structure figure's tests (structure_fixtures.h).

#include "pier/figures/members/footing/footing_check_section.h"
#include "pier/figures/members/footing/footing_section_sketch.h"
#include "pier/figures/members/footing/footing_slab_figure.h"

#include "../member_fixtures.h"
#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <climits>

namespace footing_check_figures_test {

using namespace member_test;

// A level-1 bending position at a distance from the column centre: 1500 × 1000, d = 1300, its bars
// 200 from the tension face.
void AddMomentPosition(pier::CTarvoPCalc& model, int section, int side, double distance) {
    AddFootingMomentPosition(model, section, side, distance, 1500.0, 1000.0, 1300.0, {200.0});
}

class FootingSketch : public ::testing::Test {
protected:
    void Draw(int section) {
        surface.Clear();
        layout.m_nCheckKind = 0;
        layout.m_nSection = section;
        layout.m_nDirection = section < 2 ? 0 : 1;
        layout.m_nSide = 1;
        graphics::Rect box{0, 450, 1400, 0};
        pier::figures::DrawFootingSectionSketch(model, surface, box, layout, 1);
    }
    // The footing's underside: the lowest level of the 0.2 mm lines (2 units wide).
    int BaseY() const {
        int y = INT_MAX;
        for (const auto& line : surface.CallsOf(Kind::DrawLine))
            if (line.pen.width == 2 && line.pen.style == graphics::LineStyle::Solid)
                y = std::min({y, line.points[0].y, line.points[1].y});
        return y;
    }
    // Where the second text of that content stands (the lower number).
    Point SecondTextAt(const std::string& text) const {
        int seen = 0;
        for (const auto& call : surface.CallsOf(Kind::DrawText))
            if (call.text == text && ++seen == 2) return call.points[0];
        return {-1, -1};
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    pier::CCalcPosDrawingData layout;
    MemberSurface surface;
};

TEST_F(FootingSketch, NumbersTooCloseArePushedApartAndHangBelowTheBase) {
    structure_figure_test::BuildPierA(model);
    for (const double distance : {1.0, 1.05, 2.0}) AddMomentPosition(model, 0, 1, distance);
    Draw(0);
    const double s = graphics::GetFigureContext().scale;
    ASSERT_GT(s, 0.0);
    // Section A walks to the left. 0.05 m lies closer than a number's width (14): the second number
    // stands one width left of the first; its tick stays at its true place.
    for (const char* number : {"1", "2", "3"}) EXPECT_EQ(CountText(surface, number), 2) << number;
    EXPECT_EQ(TextAt(surface, "2").x, TextAt(surface, "1").x - 14);
    const int tick1 = TextAt(surface, "1").x + 7;
    const int tick2 = tick1 - (graphics::ToCoordinate(1.05 * s) - graphics::ToCoordinate(1.0 * s));
    int ticksAtTwo = 0;
    for (const auto& line : surface.CallsOf(Kind::DrawLine))
        ticksAtTwo += line.points[0].x == tick2 && line.points[1].x == tick2 && line.pen.width == 0 ? 1 : 0;
    EXPECT_EQ(ticksAtTwo, 1);
    // No piles: the lower numbers hang 3 mm below the base.
    EXPECT_EQ(SecondTextAt("1").y, BaseY() - 30);
    EXPECT_EQ(SecondTextAt("3").y, BaseY() - 30);
}

TEST_F(FootingSketch, PilesPushTheLowerNumbersDown) {
    structure_figure_test::BuildPierB(model);
    AddMomentPosition(model, 2, 1, 1.0);
    Draw(2);
    ASSERT_EQ(CountText(surface, "1"), 2);
    // The piles, cut with their arc marks, now reach lowest: the numbers hang 3 mm below their foot.
    EXPECT_FALSE(surface.CallsOf(Kind::DrawArc).empty());
    EXPECT_EQ(SecondTextAt("1").y, BaseY() - 30);
}

TEST_F(FootingSketch, ASectionAcrossTheStepsShowsTheStepLevelsOverTheWholeWidth) {
    structure_figure_test::BuildPierA(model);
    Draw(2);
    const double s = graphics::GetFigureContext().scale;
    const int base = BaseY();
    // The base line gives the footing's ends.
    int left = INT_MAX, right = INT_MIN;
    for (const auto& line : surface.CallsOf(Kind::DrawLine))
        if (line.points[0].y == base && line.points[1].y == base) {
            left = std::min({left, line.points[0].x, line.points[1].x});
            right = std::max({right, line.points[0].x, line.points[1].x});
        }
    // Stepping from the start side: the top's step 1.0 above the base dotted, the underside's step
    // 0.4 above it solid, each over the whole width.
    const int top = base + graphics::ToCoordinate(1.0 * s), under = base + graphics::ToCoordinate(0.4 * s);
    bool dotted = false, solid = false;
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) {
        const bool across = std::min(line.points[0].x, line.points[1].x) == left &&
                            std::max(line.points[0].x, line.points[1].x) == right;
        dotted = dotted || (across && line.points[0].y == top && line.pen.style == graphics::LineStyle::Dot);
        solid = solid || (across && line.points[0].y == under && line.pen.style == graphics::LineStyle::Solid);
    }
    EXPECT_TRUE(dotted);
    EXPECT_TRUE(solid);
}

TEST(PlaceCheckNumbers, CloseNumbersMoveInTheWalkingDirection) {
    EXPECT_EQ(pier::figures::PlaceCheckNumbers({100, 110, 200}, {14, 14, 14}, 1), (std::vector<int>{100, 114, 200}));
    EXPECT_EQ(pier::figures::PlaceCheckNumbers({300, 290, 280}, {14, 14, 28}, -1), (std::vector<int>{300, 286, 258}));
}

// The section 1500 × 1000 with d = 1300 in a box 1400 × 362: s = min((362 − 20 − 42) / 1500,
// (1400 − 60 − 98) / 1000) = 0.2; y0 = 10 + 42 = 52, x0 = 28 + (1400 − 200 − 60 − 98) / 2 + 50 = 599,
// x1 = 799, y1 = 352.
class FootingCheckSection : public FootingSketch {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        structure_figure_test::BuildPierA(model);
    }
    void Draw(int level2, int kind) {
        surface.Clear();
        pier::figures::DrawFootingCheckSectionFigure(model, surface, {0, 362, 1400, 0}, level2, 0, 1, 0, kind);
    }
};

TEST_F(FootingCheckSection, TheSectionSplitAtItsEffectiveDepth) {
    AddMomentPosition(model, 0, 1, 1.0);
    Draw(0, 0);
    EXPECT_TRUE(HasLine(surface, {599, 52}, {799, 52}));
    // The lower bars (side 1) 200 from the bottom: 52 + 40, 2 mm in from each side.
    EXPECT_TRUE(HasLine(surface, {619, 92}, {779, 92}));
    // The right chain at x1 + 1.5 lines: h − d = 200 from the bottom, then d = 1300.
    EXPECT_TRUE(HasLine(surface, {841, 52}, {841, 92}));
    EXPECT_TRUE(HasLine(surface, {841, 92}, {841, 352}));
    EXPECT_TRUE(HasLine(surface, {549, 52}, {549, 352}));  // h at x0 − 5 mm
    EXPECT_TRUE(HasLine(surface, {599, 2}, {799, 2}));     // b below
    EXPECT_EQ(SortedTexts(surface), Sorted({"200", "1300", "1500", "1000"}));
}

TEST_F(FootingCheckSection, ALevel2PositionWithoutItsLevel1PositionDrawsNothing) {
    auto shear = std::make_unique<CRcEqShearPosition>();
    shear->m_dH = 1500.0;
    shear->m_dB = 1000.0;
    shear->m_dD = 1300.0;
    shear->SetBarPositionIndex(0);
    shear->SetBarPositionSide(1);  // the level-1 bending list
    model.GetEqShearCheckRoot(0, 1)->InsertPosition(std::move(shear), -1);
    Draw(1, 1);
    EXPECT_TRUE(surface.DrawingCalls().empty());
    AddMomentPosition(model, 0, 1, 1.0);
    Draw(1, 1);
    EXPECT_EQ(SortedTexts(surface), Sorted({"200", "1300", "1500", "1000"}));
    // No level-2 position at all.
    Draw(1, 0);
    EXPECT_TRUE(surface.DrawingCalls().empty());
}

class FootingSlab : public FootingSketch {
protected:
    void SetUp() override {
        structure_figure_test::BuildPierB(model);
        pier::CFootingSlabRoot& root = *model.GetFootingSlabRoot(0);
        root.m_dValue16 = 1.9;          // column face to the outer edge
        root.m_dValues19to22[0] = 1.0;  // thickness at the face: the check zone 0.5 deep
        root.m_dValues19to22[3] = 1.6;  // the column seen from the side
        root.m_dValue17 = 7.0;          // the footing across the span
        root.m_dValue25 = 1.6;
        root.m_dValue26 = 2.4;
        root.m_faces[0].m_dRange = 0.5;
        root.m_faces[1].m_dRange = root.m_faces[2].m_dRange = 0.3;
        root.m_faces[1].m_dL = root.m_faces[2].m_dL = 1.0;
    }
    void Draw(int barZone) {
        surface.Clear();
        pier::figures::DrawFootingSlabFigure(surface, {0, 700, 1400, 0}, model, 0, barZone);
    }
    int PileCircles() const {
        const int r = graphics::ToCoordinate(0.8 * graphics::GetFigureContext().scale / 2.0);
        int n = 0;
        for (const auto& arc : surface.CallsOf(Kind::DrawArc)) n += ArcRadius(arc) == r ? 1 : 0;
        return n;
    }
};

TEST_F(FootingSlab, OnlyThePileRowsUpToTheColumnCentre) {
    Draw(1);
    // Rows along the bridge axis at −1.5, 0 and 1.5 about a column 0.2 towards the end side: the
    // first two lie on the start side of its centre, three piles each; the third is not drawn.
    EXPECT_EQ(PileCircles(), 6);
    EXPECT_EQ(CountText(surface, "(C)"), 1);
    EXPECT_EQ(CountText(surface, "(L)"), 1);
    EXPECT_EQ(CountText(surface, "(R)"), 1);
    const auto zones = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].points.size(), 8u);
    EXPECT_EQ(zones[0].brush.colour, (graphics::Colour{192, 192, 192}));
    EXPECT_EQ(CountText(surface, "2700"), 1);  // the slab: 1.9 beyond the face and half the column
    EXPECT_EQ(CountText(surface, "7000"), 1);
    EXPECT_EQ(CountText(surface, "1300"), 1);  // the bar zone: half the column and 0.5
    Draw(0);
    EXPECT_EQ(CountText(surface, "(C)"), 0);
    EXPECT_EQ(CountText(surface, "1300"), 1);  // the check zone: 0.5 and half the column
    EXPECT_EQ(CountText(surface, "3400"), 1);  // 0.5 + 2.4 + 0.5 beside the column
}

}  // namespace footing_check_figures_test
