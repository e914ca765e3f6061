// The dimensions of the structure figure: every text of pier A worked out from its dimensions,
// the heads at both ends, lengths of 0 left out, the column's width over a pier without a cap beam,
// and the chains under the footing moved down by the piles.

#include "pier/figures/structure/structure_dimensions.h"
#include "pier/figures/structure/structure_figure.h"
#include "pier/figures/structure/structure_strokes.h"

#include "common/graphics/figure/figure_context.h"
#include "common/graphics/surface/coordinates.h"
#include "pier/figures/figure_model.h"
#include "structure_fixtures.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace structure_figure_test {
namespace {

using pier::CTarvoPCalc;
using Kind = RecordingSurface::CallKind;

class StructureDimensions : public ::testing::Test {
protected:
    void SetUp() override { UseViewFont(surface); }
    void Draw() {
        surface.Clear();
        pier::figures::DrawStructureFigure(model, surface, {0, 2250, 2250, 0}, {2250, 2250});
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    RecordingSurface surface{graphics::MapMode::LoMetric};
};

TEST_F(StructureDimensions, EveryTextOfPierAInMillimetres) {
    BuildPierA(model);
    Draw();
    const std::vector<std::string> expected = {
        // Titles.
        "橋軸方向", "橋軸直角方向",
        // View 1 under the footing: the column centre 4.5 from the start end, B3 2.0: 3.5, 2.0, 2.5.
        "3500", "2000", "2500",
        // View 2: the column 0.3 left of the footing's centre, L3 3.0: 3.0 − 0.3 − 1.5, 3.0, 3.0 + 0.3 − 1.5.
        "1200", "3000", "1800",
        // Under the beam across the axis: L1L − L2/2, L2, L1R − L2/2; along it B2.
        "2000", "4000", "2000", "2000",
        // From the footing ends to the column centre: 4.0 ± 0.5 along the axis, 3.0 ∓ 0.3 across it.
        "4500", "3500", "2700", "3300",
        // Heights of each of three passes: H1, H2, the column 10.0 − 2.0, the footing 1.5 at the
        // face (across the step T; along it the faces at 3.5 and 5.5 on the upper level), the rest
        // 11.5 − 1.5.
        "1000", "1000", "8000", "1500", "10000",
        "1000", "1000", "8000", "1500", "10000",
        "1000", "1000", "8000", "1500", "10000",
        // Over view 2 the beam 8.0 in two halves; over view 1 B1.
        "8000", "4000", "4000", "2500",
        // Lower row: the footing's length, its top's parts 2, 1, 5 and steps 1.0, 0.5; its
        // underside's parts 8 − 2.0 = 6.0, 0.8, 1.2 and rise 0.4.
        "8000", "2000", "1000", "5000", "1000", "500", "6000", "800", "1200", "400"};
    EXPECT_EQ(SortedTexts(surface), Sorted(expected));
}

TEST_F(StructureDimensions, EveryDimensionHasHeadsAtBothEnds) {
    BuildPierA(model);
    Draw();
    // The lower row's footing length: from the left end 265 at 126 − (int)(4·28) = 14,
    // (int)(8 s) = 629 long; heads 1.4 mm long and 0.4 mm to each side.
    EXPECT_TRUE(HasLine(surface, {265, 14}, {894, 14}));
    EXPECT_TRUE(HasLine(surface, {265, 14}, {279, 18}));
    EXPECT_TRUE(HasLine(surface, {265, 14}, {279, 10}));
    EXPECT_TRUE(HasLine(surface, {894, 14}, {880, 18}));
    EXPECT_TRUE(HasLine(surface, {894, 14}, {880, 10}));
    // Its extension lines from 0.8 mm below the underside's ends (the base at the thin end, the
    // rise 0.4 ((int)31.5) at the far one) to 0.8 mm past the line.
    EXPECT_TRUE(HasLine(surface, {265, 126 - 8}, {265, 14 - 8}));
    EXPECT_TRUE(HasLine(surface, {894, 126 + 31 - 8}, {894, 14 - 8}));
    // Dimension lines are drawn one pixel wide.
    for (const auto& line : surface.CallsOf(Kind::DrawLine)) {
        if (line.points[0].y == 14 && line.points[1].y == 14) {
            EXPECT_EQ(line.pen, pier::figures::ThinPen());
        }
    }
}

TEST_F(StructureDimensions, AColumnFlushWithTheFootingEndHasNoDistance) {
    BuildPierA(model);
    // The column's start-side face on the footing's start end: the centre 3.0 towards the start.
    model.SetColumnCenterPosition({-3.0, 0.3});
    Draw();
    const auto texts = SortedTexts(surface);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 0);
    // The chain goes on with the column's width 2.0 and the rest 8 − 2 = 6.0 (also the underside's
    // level part).
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "6000"), 2);
    // The width starts at the footing's end.
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    const int left = a.firstViewCentre - graphics::ToCoordinate(1.0 * graphics::GetFigureContext().scale);
    const int yd = a.upperRowBase - 42;
    EXPECT_TRUE(HasLine(surface, {left, yd}, {left + graphics::ToCoordinate(2.0 * graphics::GetFigureContext().scale), yd}));
}

TEST_F(StructureDimensions, WithoutACapBeamView2ShowsTheColumnWidthOnTop) {
    BuildPierA(model);
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dL1 = 0.0;
    pier.m_dH1 = 0.0;
    pier.m_dH2 = 0.0;
    pier.m_dB1 = 2.0;
    pier.m_dB2 = 2.0;
    model.SetStructPier(pier);
    Draw();
    const auto texts = SortedTexts(surface);
    // Over view 2 the column's L3 alone, over view 1 B1; no parts, no beam underside.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "3000"), 2);  // also the column's width below
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "4000"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1000"), 2) << "only the footing's top in the lower row";
    const graphics::FigureAnchors& a = graphics::GetFigureContext().anchors;
    const int half = graphics::ToCoordinate(3.0 * graphics::GetFigureContext().scale / 2.0);
    const int y = a.upperRowTop + 112;
    EXPECT_TRUE(HasLine(surface, {a.secondViewCentre - half, y}, {a.secondViewCentre + half, y}));
}

TEST_F(StructureDimensions, PilesMoveTheChainsUnderTheFootingDown) {
    BuildPierB(model);
    Draw();
    // Pier B: base 1284, piles (int)(1.6 s) = 127 deep. The widths 1.5 lines below them at
    // 1284 − 42 − 127 = 1115: in view 1 (across the step) from its left end 356 the column's
    // distance 2.5 + 0.2 − 0.8 = 1.9 ((int)150.92).
    EXPECT_TRUE(HasLine(surface, {356, 1115}, {506, 1115}));
    // The footing's lengths 4 lines below at 1045: 2.5 + 0.2 ((int)214.46) to the column centre.
    EXPECT_TRUE(HasLine(surface, {356, 1045}, {570, 1045}));
    const auto texts = SortedTexts(surface);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "1900"), 2);  // also view 2's right-hand distance
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2700"), 2);  // also view 2's left-hand one
}

}  // namespace
}  // namespace structure_figure_test
