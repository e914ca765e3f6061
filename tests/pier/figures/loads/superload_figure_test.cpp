// The superstructure reaction figure, worked by hand on pier A's head (cap beam B1 2.5, B2 2.0,
// L1 8.0 symmetric, L2 4.0, H1 1.0, H2 1.0 on a column B3 2.0 × L3 3.0) in a box 600 × 400 units
// (60 × 40 mm) at the page's top-left, in the page's font (line height 28).

#include "pier/figures/loads/superload_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "load_figure_fixtures.h"
#include "pier/figures/figure_model.h"
#include "pier/figures/structure/structure_fixtures.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace load_figure_test {
namespace superload_test {

using pier::CTarvoPCalc;

class SuperloadFigure : public ::testing::Test {
protected:
    void SetUp() override { structure_figure_test::BuildPierA(model); }
    void Draw(int direction, graphics::Rect area = {0, 0, 600, 400}) {
        pier::figures::DrawSuperloadFigure(model, page, area, direction);
    }
    void EnterPerBearing(int direction) {
        pier::CSuperloadMethod method;
        model.GetSuperloadMethod(method, direction);
        method.m_nInputMethod = pier::SuperloadInput::PerBearing;
        model.SetSuperloadMethod(method, direction);
    }
    void Protrude(int shape, double HT, double BT) {
        structure_figure_test::SetOptions(model, 0, 0, 0, 0, shape);
        pier::CTarvoStructPier pier = model.GetStructPier();
        pier.m_dHT = HT;
        pier.m_dBT = BT;
        model.SetStructPier(pier);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    Page page;
};

// Along the bridge axis: sv = (400 − 100 − 42 − 25 − 14)/2 = 109.5; the width 2.5 with margins of
// 15 + 42 gives 486/2.5 = 194.4, so s = 109.5; base 14 (half a line), centre 57 + (int)136.875.
TEST_F(SuperloadFigure, ResultantsAlongTheBridgeAxis) {
    Draw(0);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 109.5);
    // The head: beam ends at 193 ∓ 136, the underside at the ends 14 + 109, the top 14 + 219, the
    // haunch from the column top ∓109; the line of the haunch's end across (L1 > L2), the column's
    // top and its sides cut at the box's bottom, the dash-dot centre line up the box.
    EXPECT_TRUE(HasLine(page, {57, 233}, {57, 123}));
    EXPECT_TRUE(HasLine(page, {57, 123}, {84, 14}));
    EXPECT_TRUE(HasLine(page, {84, 14}, {302, 14}));
    EXPECT_TRUE(HasLine(page, {329, 123}, {329, 233}));
    EXPECT_TRUE(HasLine(page, {57, 123}, {329, 123}));
    EXPECT_TRUE(HasLine(page, {84, 14}, {84, 0}));
    EXPECT_TRUE(HasLine(page, {302, 14}, {302, 0}));
    EXPECT_TRUE(HasLine(page, {57, 233}, {329, 233}));
    EXPECT_EQ(PenOfLine(page, {193, 0}, {193, 400}), pier::figures::CentreLinePen());
    EXPECT_EQ(PenOfLine(page, {57, 233}, {329, 233}), pier::figures::OutlinePen());
    // V: 10 mm up from the beam top, its head there, "Ｖ" 1 mm right of its top.
    EXPECT_TRUE(HasLine(page, {193, 233}, {193, 333}));
    EXPECT_EQ(TextAt(page, "Ｖ"), At(203, 333));
    // H: 6 mm above the beam top, 5 mm either side, "Ｈ" beyond its right end, centred on it.
    EXPECT_TRUE(HasLine(page, {143, 293}, {243, 293}));
    EXPECT_EQ(TextAt(page, "Ｈ"), At(253, 307));
    // M: the arc of 5 mm from −30° to 210° about the beam top's centre, "Ｍ" ending at its left.
    const auto arcs = page.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points[0], At(193 + 43, 233 - 25));  // (int)(50·cos −30°), (int)(50·sin −30°)
    EXPECT_EQ(arcs[0].points[1], At(193 - 43, 233 - 25));
    EXPECT_EQ(TextAt(page, "Ｍ"), At(143 - 28, 233 + 28));
}

TEST_F(SuperloadFigure, AProtrusionOfAboutSixMillimetresMovesTheHorizontalArrowBelowItsTop) {
    // HT 0.55 stands (int)60.225 = 60 units above the beam top, where the arrow would be: the arrow
    // goes 1 mm lower. (sv: min(109.5, (400 − 14)/2.55) stays 109.5.)
    Protrude(1, 0.55, 0.8);
    Draw(0);
    EXPECT_TRUE(HasLine(page, {143, 283}, {243, 283}));
    // The protrusion on the start side: up at the left end to 14 + 279, across to 193 − (int)49.275.
    EXPECT_TRUE(HasLine(page, {57, 233}, {57, 293}));
    EXPECT_TRUE(HasLine(page, {57, 293}, {144, 293}));
    EXPECT_TRUE(HasLine(page, {144, 293}, {144, 233}));
    // A protrusion well away from 6 mm leaves the arrow at 6 mm.
    page.Clear();
    Protrude(1, 0.2, 0.8);
    Draw(0);
    EXPECT_TRUE(HasLine(page, {143, 293}, {243, 293}));
}

TEST_F(SuperloadFigure, ABeamNarrowerThanTheColumnIsScaledByTheColumn) {
    // Across the bridge axis a beam 2.0 long on the column 3.0 wide: the width to fit is 3.0, centred.
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dL1 = 2.0;
    pier.m_dL2 = 2.0;
    model.SetStructPier(pier);
    Draw(1, {0, 0, 600, 2000});
    // sv = (2000 − 181)/2 = 909.5, sh = 486/3.0 = 162; centre 57 + (int)(1.5·162).
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 162.0);
    EXPECT_TRUE(HasLine(page, {300 - 243, 14}, {300 + 243, 14}));  // the column top, 3.0 wide
    EXPECT_TRUE(HasLine(page, {300 - 162, 14 + 324}, {300 + 162, 14 + 324}));  // the beam top, 2.0
}

TEST_F(SuperloadFigure, WithoutACapBeamTheHeightIsLimitedByAProtrusionOrNotAtAll) {
    pier::CTarvoStructPier pier = model.GetStructPier();
    pier.m_dH1 = 0.0;
    pier.m_dH2 = 0.0;
    model.SetStructPier(pier);
    // Only the width: 486/2.5.
    Draw(0, {0, 0, 600, 2000});
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 194.4);
    // A protrusion 2.0 high: (400 − 14)/2.0 = 193 is below it.
    Protrude(2, 2.0, 0.8);
    Draw(0);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 193.0);
}

// Per bearing along the bridge axis (same layout): p = 100, f = 60, v = 8, the beam top e = 233,
// the labels' line q = 233 + 100 + 25, the beam's right end xr = 329, the Y line at 329 + 42.
TEST_F(SuperloadFigure, PerBearingInputShowsTwoVerticalsTheHeightYAndTheSignRule) {
    EnterPerBearing(0);
    Draw(0);
    EXPECT_TRUE(HasLine(page, {133, 241}, {133, 341}));
    EXPECT_TRUE(HasLine(page, {253, 241}, {253, 341}));
    EXPECT_EQ(TextAt(page, "Ｖ"), At(125 - 28, 341));
    EXPECT_TRUE(HasLine(page, {201, 293}, {301, 293}));
    EXPECT_EQ(TextAt(page, "Ｈ"), At(301 - 28, 233 + 8 + 60 + 28));
    // The sign rule over two 6 mm dimensions either side of the axis, with their extension lines.
    EXPECT_TRUE(HasLine(page, {133, 349}, {133, 366}));
    EXPECT_TRUE(HasLine(page, {253, 349}, {253, 366}));
    EXPECT_EQ(TextAt(page, "(-)Ｘ(+)"), At(193 - 56, 358 + 8 + 28));
    EXPECT_TRUE(HasLine(page, {133, 358}, {193, 358}));
    EXPECT_TRUE(HasLine(page, {193, 358}, {253, 358}));
    EXPECT_EQ(PenOfLine(page, {133, 358}, {193, 358}), pier::figures::ThinPen());
    // Y: the arrow's height above the beam top, dimensioned right of the beam.
    EXPECT_TRUE(HasLine(page, {309, 293}, {379, 293}));
    EXPECT_TRUE(HasLine(page, {337, 233}, {379, 233}));
    EXPECT_TRUE(HasLine(page, {371, 233}, {371, 293}));
    EXPECT_EQ(TextsNamed(page, "Ｙ").size(), 1u);
    EXPECT_TRUE(page.CallsOf(Kind::DrawArc).empty());
    // The other direction still takes resultants.
    page.Clear();
    Draw(1);
    EXPECT_EQ(page.CallsOf(Kind::DrawArc).size(), 1u);
}

}  // namespace superload_test
}  // namespace load_figure_test
