// The footing, piles, ground and water of the structure figure, drawn on the recording surface for
// the test piers (structure_fixtures.h) on the view's first drawing, 2250 × 2250 units of 0.1 mm.

#include "pier/figures/structure/footing_outline.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_layout.h"
#include "pier/figures/structure/structure_strokes.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/soil/water_level_info.h"
#include "pier/figures/figure_model.h"
#include "structure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <set>

namespace structure_figure_test {
namespace {

using pier::CTarvoPCalc;
using Kind = RecordingSurface::CallKind;

class StructureFooting : public ::testing::Test {
protected:
    void SetUp() override { UseViewFont(surface); }
    void Draw() {
        surface.Clear();
        pier::figures::DrawStructureFigure(model, surface, {0, 2250, 2250, 0}, {2250, 2250});
    }
    void LayOut() {
        pier::figures::LoadFigureModel(model);
        ASSERT_EQ(pier::figures::LayoutStructureFigure(model, surface, 2250, 2250, 0), 1);
        surface.Clear();
    }
    void SetWater(int which, int flag, double level) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, which);
        water.m_nBuoyancy = flag;
        water.m_dHw = level;
        model.SetWaterLevel(water, which);
    }
    void SetGround(int option, double height, double angle) {
        CTarvoSoilData soil = model.GetSoilData();
        soil.m_nShape = option;
        soil.m_dHd = height;
        soil.m_dThetaD = angle;
        model.SetSoilData(soil);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    RecordingSurface surface{graphics::MapMode::LoMetric};
};

TEST_F(StructureFooting, AOneStepProfileHasOneSlopeAboveAndBelow) {
    BuildPierA(model);
    LayOut();
    // Scale s = 1811/23 = 78.739, base 1157, thin end at the view-1 left end 619 − (int)(4.5 s) = 265.
    const int x = pier::figures::FootingProfileStartX(0);
    EXPECT_EQ(x, 265);
    pier::figures::DrawFootingTopProfile(model, surface, x, 1157, 0, 1);
    // The end edge up to h1 (+ (int)78.74), level over L1 = 2 ((int)157.48), the slope up to 1.5
    // ((int)118.11) at 3 ((int)236.22), level to 8 ((int)629.91): four strokes.
    const std::vector<std::pair<Point, Point>> top = {
        {{265, 1157}, {265, 1235}}, {{265, 1235}, {422, 1235}}, {{422, 1235}, {501, 1275}}, {{501, 1275}, {894, 1275}}};
    auto lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), top.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(lines[i].points[0], top[i].first) << i;
        EXPECT_EQ(lines[i].points[1], top[i].second) << i;
    }
    surface.Clear();
    pier::figures::DrawFootingUnderside(surface, x, 1157, 0);
    // Level to 6 ((int)472.43), rising 0.4 ((int)31.50) at 6.8 ((int)535.43), level to 8, up the
    // far end to T.
    const std::vector<std::pair<Point, Point>> under = {
        {{265, 1157}, {737, 1157}}, {{737, 1157}, {800, 1188}}, {{800, 1188}, {894, 1188}}, {{894, 1188}, {894, 1275}}};
    lines = surface.CallsOf(Kind::DrawLine);
    ASSERT_EQ(lines.size(), under.size());
    for (std::size_t i = 0; i < under.size(); ++i) {
        EXPECT_EQ(lines[i].points[0], under[i].first) << i;
        EXPECT_EQ(lines[i].points[1], under[i].second) << i;
    }
}

TEST_F(StructureFooting, TwoStepsAddASecondSlopeAboveAndBelowAndASecondStepLineAcross) {
    BuildPierA(model);
    LayOut();
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    pier::figures::DrawFootingAcrossStep(model, surface, a.secondViewCentre, a.upperRowBase);
    const std::size_t oneStepAcross = surface.CallsOf(Kind::DrawLine).size();
    // Outline 3; the underside's step dotted 1; the top dotted across and solid outside the column
    // 3; the thin end's level solid 1.
    EXPECT_EQ(oneStepAcross, 8u);

    BuildPierB(model);
    LayOut();
    const int x = pier::figures::FootingProfileStartX(0);
    pier::figures::DrawFootingTopProfile(model, surface, x, a.upperRowBase, 0, 1);
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 6u);
    surface.Clear();
    pier::figures::DrawFootingUnderside(surface, x, a.upperRowBase, 0);
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 6u);
    surface.Clear();
    // Seen across the step from the left side: the outline, the top's steps dotted, the underside's
    // steps and the top solid.
    pier::figures::DrawFootingAcrossStep(model, surface, a.firstViewCentre, a.upperRowBase);
    const auto dotted = LinesWith(surface, pier::figures::DottedPen());
    ASSERT_EQ(dotted.size(), 2u);
    // Base 1284, s = 79.430: steps at (int)(1.0 s) = 79 and (int)(1.4 s) = 111 above it.
    EXPECT_EQ(dotted[0].points[0].y, 1284 + 79);
    EXPECT_EQ(dotted[1].points[0].y, 1284 + 111);
    EXPECT_EQ(surface.CallsOf(Kind::DrawLine).size(), 8u);
}

TEST_F(StructureFooting, WaterLevelsAreBlueWithTheirHeightsAndAZeroLevelShowsOnlyItsMark) {
    BuildPierB(model);
    SetWater(0, 1, 1.2);
    SetWater(1, 1, 0.0);
    Draw();
    const graphics::Pen blue{{0, 0, 255}, 0, graphics::LineStyle::Solid};
    const auto water = LinesWith(surface, blue);
    // Only the ordinary level has a line: in view 1 (across the step), from its footing's left end
    // 570 − (int)(2.7 s) = 356 less 2 lines to the right end 570 + (int)(2.3 s) = 752 plus
    // (int)(4.5·28) + 14, at 1284 + (int)(1.2 s) = 1284 + 95.
    ASSERT_EQ(water.size(), 1u);
    EXPECT_EQ(water[0].points[0], (Point{300, 1379}));
    EXPECT_EQ(water[0].points[1], (Point{892, 1379}));
    const auto texts = SortedTexts(surface);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(常時)"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(地震時)"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1200"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 0);
    // Both marks are blue triangles: the seismic one (k = 2) with its apex on the base at
    // 752 + (int)(5.5·28) − 14; the ordinary one at 752 + (int)(3.5·28) − 14 on the level.
    std::set<std::pair<int, int>> apexes;
    for (const auto& polygon : surface.CallsOf(Kind::DrawPolygon)) {
        if (!(polygon.brush.colour == graphics::Colour{0, 0, 255})) continue;
        ASSERT_EQ(polygon.points.size(), 3u);
        apexes.insert({polygon.points[2].x, polygon.points[2].y});
        // The triangle is (int)(2 · tan 30° · 10) = 11 to each side and 20 high.
        EXPECT_EQ(polygon.points[1].x - polygon.points[2].x, 11);
        EXPECT_EQ(polygon.points[0].y - polygon.points[2].y, 20);
    }
    EXPECT_EQ(apexes, (std::set<std::pair<int, int>>{{836, 1379}, {892, 1284}}));

    // A level whose flag is clear or that lies below the footing shows nothing.
    SetWater(0, 0, 1.2);
    SetWater(1, 1, -0.5);
    Draw();
    EXPECT_TRUE(LinesWith(surface, blue).empty());
    const auto none = SortedTexts(surface);
    EXPECT_EQ(std::count(none.begin(), none.end(), "(常時)"), 0);
    EXPECT_EQ(std::count(none.begin(), none.end(), "(地震時)"), 0);
}

TEST_F(StructureFooting, TheGroundIsDarkRedAndItsSlopeArcNeedsAnAngle) {
    BuildPierA(model);
    const graphics::Pen ground{{128, 0, 0}, 0, graphics::LineStyle::Solid};
    // A constant height of 0 draws no ground at all.
    SetGround(2, 0.0, 0.0);
    Draw();
    EXPECT_TRUE(LinesWith(surface, ground).empty());
    // 0.5 above the footing: its top raised in both rows (4 strokes each, the end edge left out as a
    // stroke of no length), and in the lower row the heights h1 + 0.5 and T + 0.5.
    SetGround(2, 0.5, 0.0);
    Draw();
    EXPECT_EQ(LinesWith(surface, ground).size(), 8u);
    const auto texts = SortedTexts(surface);
    // "2000" five times without the ground (the column's width, the beam's parts under it twice, its
    // underside at the column, the top's first level part), and T + 0.5.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2000"), 5 + 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1500"), 3 + 1);  // footing depths, and h1 + 0.5

    // The ground by its slope: level at the column centre 2.0; an angle of 0.0001° or less draws no arc.
    SetGround(1, 2.0, 0.0001);
    Draw();
    EXPECT_TRUE(surface.CallsOf(Kind::DrawArc).empty());
    EXPECT_FALSE(LinesWith(surface, ground).empty());
    SetGround(1, 2.0, 10.0);
    Draw();
    ASSERT_EQ(surface.CallsOf(Kind::DrawArc).size(), 1u);
    const auto sloped = SortedTexts(surface);
    EXPECT_EQ(std::count(sloped.begin(), sloped.end(), "10.00度"), 1);
    // Heights at the thin end 2.0 − tan 10°·4.5 = 1.2065 and the far end 2.0 + tan 10°·3.5 = 2.6171.
    EXPECT_EQ(std::count(sloped.begin(), sloped.end(), "1207"), 1);
    EXPECT_EQ(std::count(sloped.begin(), sloped.end(), "2617"), 1);
}

TEST_F(StructureFooting, TheLowerRowDrawsTheUpperRowsPilesShiftedDown) {
    BuildPierB(model);
    Draw();
    // View 2's piles (rows −2.5, 0, 2.5 across the bridge axis, radius 0.4) about its footing centre
    // 1613: sides at 1613 + (int)(s · (−2.9, −2.1, −0.4, 0.4, 2.1, 2.9)), each from the underside at
    // the side down to twice the diameter below the base, 1284 − (int)(1.6 s) = 1157. The third row's
    // sides meet the rising underside at 0.3 and 0.6 ((int)23.83, (int)47.66).
    const std::vector<std::pair<Point, Point>> upper = {
        {{1383, 1284}, {1383, 1157}}, {{1447, 1284}, {1447, 1157}}, {{1582, 1284}, {1582, 1157}},
        {{1644, 1284}, {1644, 1157}}, {{1779, 1307}, {1779, 1157}}, {{1843, 1331}, {1843, 1157}}};
    const int shift = 1284 - 253;
    for (const auto& [from, to] : upper) {
        EXPECT_EQ(CountLinesAt(surface, from, to), 1) << from.x;
        EXPECT_EQ(CountLinesAt(surface, {from.x, from.y - shift}, {to.x, to.y - shift}), 1) << from.x;
    }
    // View 1's piles meet the stepped underside: each filled white and outlined, and the footing's
    // bottom line over its head blanked white; the lower row does not show view 1.
    int white = 0;
    for (const auto& polygon : surface.CallsOf(Kind::DrawPolygon))
        if (polygon.brush.colour == graphics::Colour{255, 255, 255} && polygon.brush.style == graphics::FillStyle::Solid)
            ++white;
    EXPECT_EQ(white, 3);
    const auto blanks = LinesWith(surface, pier::figures::OutlinePen(pier::figures::kFigureWhite));
    ASSERT_EQ(blanks.size(), 3u);
    // The row at −1.5: 555 + (int)(−1.5 s) = 436, ∓ (int)(0.4 s) = 31.
    EXPECT_EQ(blanks[0].points[0], (Point{405, 1284}));
    EXPECT_EQ(blanks[0].points[1], (Point{467, 1284}));
    // Every pile is cut by the three arcs of the break mark.
    EXPECT_EQ(surface.CallsOf(Kind::DrawArc).size(), 3u * (3 + 3 + 3));
}

}  // namespace
}  // namespace structure_figure_test
