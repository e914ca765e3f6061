// The footing plan and the pile layout on the recorder (member_fixtures.h) for the piers of the
// structure figure's tests (structure_fixtures.h).
//
// Pier B steps across the bridge axis (from the left side): its plan is 5.0 along the bridge axis by
// 7.0 across it. In a box 1164 × 1564 the margins a = 4 mm + 2 lines = 96 and b = 1 line + 4 mm = 68
// give s = min((1164 − 164) / 5, (1564 − 164) / 7) = 200, the footing centre at (0 + 68 + 500,
// 0 + 96 + 700) = (568, 796), its edges x 68 and 1068, y 96 and 1496.

#include "pier/figures/members/footing/footing_plan_figure.h"
#include "pier/figures/members/footing/plan_marks.h"

#include "../member_fixtures.h"
#include "common/graphics/figure/figure_context.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace footing_plan_figure_test {

using namespace member_test;

class FootingPlan : public ::testing::Test {
protected:
    void DrawPlan(int width, int height) {
        surface.Clear();
        graphics::Rect box{0, height, width, 0};
        pier::figures::DrawFootingPlanFigure(model, surface, box);
    }
    // Lines across the whole footing at y (the 0.2 mm pen, 2 units wide).
    bool StepLineAt(int y) const { return HasLine(surface, {68, y}, {1068, y}); }
    int PileCircles(int radius) const {
        int n = 0;
        for (const auto& arc : surface.CallsOf(Kind::DrawArc)) n += ArcRadius(arc) == radius ? 1 : 0;
        return n;
    }
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    MemberSurface surface;
};

TEST_F(FootingPlan, StepsAcrossTheBridgeAxisAreHorizontalLines) {
    structure_figure_test::BuildPierB(model);
    DrawPlan(1164, 1564);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 200.0);
    // From the top edge down (step position 1): 1.5, 2.0, 3.5 and 4.0 m.
    for (const int y : {1196, 1096, 796, 696}) EXPECT_TRUE(StepLineAt(y)) << y;
    // The column (offsets 0.2 along, −0.4 across, drawn upward) filled grey, 1.6 × 2.4.
    const auto polygons = surface.CallsOf(Kind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<Point>{{448, 956}, {768, 956}, {768, 476}, {448, 476}}));
    EXPECT_EQ(polygons[0].brush.colour, (graphics::Colour{192, 192, 192}));
    // Nine piles of radius trunc(0.8·200 / 2).
    EXPECT_EQ(PileCircles(80), 9);
    for (const char* letter : {"Ａ", "Ｂ", "Ｃ", "Ｄ"}) EXPECT_EQ(CountText(surface, letter), 2) << letter;
    EXPECT_EQ(CountText(surface, "7000"), 1);
    EXPECT_EQ(CountText(surface, "5000"), 1);
    // The bridge axis from 2 mm and a line left of the footing to as far right of it.
    EXPECT_TRUE(HasLine(surface, {20, 796}, {1116, 796}));

    // Steps from the right side are measured from the bottom edge up.
    structure_figure_test::SetOptions(model, 3, 1, 0, 0);
    DrawPlan(1164, 1564);
    for (const int y : {396, 496, 796, 896}) EXPECT_TRUE(StepLineAt(y)) << y;
}

TEST_F(FootingPlan, ACircularColumnIsFilledInThePlanAndDottedInThePileLayout) {
    structure_figure_test::BuildPierC(model);
    DrawPlan(1164, 1564);
    const auto dots = surface.CallsOf(Kind::DrawChord);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].brush.colour, (graphics::Colour{192, 192, 192}));
    surface.Clear();
    graphics::Rect box{0, 1000, 1200, 0};
    pier::figures::DrawPileLayoutFigure(model, surface, box);
    const auto arcs = surface.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen.style, graphics::LineStyle::Dot);
}

// Pile layout of pier B with four rows along the bridge axis at ±0.75 and ±2.25 (edge distances
// 0.25): Lx 5.0, Ly 7.0, t = trunc(4.5 · 28) = 126, r = 8; in a box 1142 × 1542 s = 200 and the
// footing centre (0 + 8 + 500, 126 + 0 + 8 + 700) = (508, 834); edges x 8 and 1008, y 134 and 1534.
class PileLayout : public FootingPlan {
protected:
    void SetUp() override {
        structure_figure_test::BuildPierB(model);
        pier::CTarvoPileArrangement& piles = model.GetPileArrangement();
        piles.SetRowCount(0, 4);
        const double along[] = {-2.25, -0.75, 0.75, 2.25};
        for (int i = 0; i < 4; ++i) piles.SetRowPosition(0, i, along[i]);
        piles.SetAllPresent();
        piles.CountPiles();
    }
    void DrawLayout() {
        surface.Clear();
        graphics::Rect box{0, 1542, 1142, 0};
        pier::figures::DrawPileLayoutFigure(model, surface, box);
    }
};

TEST_F(PileLayout, EqualSpacingsShareOneLinkAndTheEdgesStandAlone) {
    DrawLayout();
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 200.0);
    EXPECT_EQ(CountText(surface, "3 @ 1500=4500"), 1);
    EXPECT_EQ(CountText(surface, "250"), 2);
    // Across: −3.5, −2.5, 0, 2.5, 3.5 → 1000, 2 @ 2500, 1000.
    EXPECT_EQ(CountText(surface, "2 @ 2500=5000"), 1);
    EXPECT_EQ(CountText(surface, "1000"), 2);
    EXPECT_EQ(CountText(surface, "5000"), 1);
    EXPECT_EQ(CountText(surface, "7000"), 1);
    // The chain along at yb − 2 lines: the group from x 8 + 50 to 958 (4.5 m).
    EXPECT_TRUE(HasLine(surface, {58, 78}, {958, 78}));
    EXPECT_EQ(PileCircles(80), 12);
}

TEST_F(PileLayout, AMissingPileLeavesAGapAndTheChainsStay) {
    model.GetPileArrangement().TogglePile(1, 1);
    ASSERT_EQ(model.GetPileArrangement().IsPilePresent(1, 1), 0);
    DrawLayout();
    EXPECT_EQ(PileCircles(80), 11);
    EXPECT_EQ(CountText(surface, "3 @ 1500=4500"), 1);
}

TEST_F(FootingPlan, ASpreadFoundationHasNoPilesButItsOverallDimensions) {
    structure_figure_test::BuildPierA(model);
    DrawPlan(1164, 1564);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawArc).empty());
    surface.Clear();
    graphics::Rect box{0, 1000, 1200, 0};
    pier::figures::DrawPileLayoutFigure(model, surface, box);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawArc).empty());
    EXPECT_EQ(SortedTexts(surface), Sorted({"8000", "6000", "橋軸"}));
}

TEST(SpacingLinks, GroupsBetweenTheEdges) {
    const std::vector<double> points{-2.5, -1.5, 0.0, 1.5, 3.0, 3.5};
    const auto links = pier::figures::GroupSpacings(points);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].count, 1u);  // the edge distance
    EXPECT_EQ(links[1].first, 1u);
    EXPECT_EQ(links[1].count, 3u);  // 1.5 three times
    EXPECT_DOUBLE_EQ(links[1].Length(), 4.5);
    EXPECT_EQ(links[2].count, 1u);  // the far edge, alone
    // A differing spacing breaks a group.
    const std::vector<double> broken{0.0, 1.0, 2.0, 3.5, 5.0, 6.0};
    const auto parts = pier::figures::GroupSpacings(broken);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1].count, 1u);
    EXPECT_EQ(parts[2].count, 2u);
}

}  // namespace footing_plan_figure_test
