// The arbitrary-load figure on pier A seen along the bridge axis (its step direction; footing 8.0
// long, 1.5 deep, the column 0.5 towards the end side of its centre; beam top 11.5), worked by
// hand in a box 550 × 310 units (55 × 31 mm) at the page's top-left, in the page's font (line
// height 28). The layout: D = 4.5 left and R = 3.5 right of the column centre, sx = (550 − 100 −
// 84)/8 = 45.75, sy = (310 − 15 − 42)/11.5 = 22, so s = 22; the column centre 42 + 99 = 141, the
// footing's right end 141 + 77 = 218, the structure's top 253, the height line 218 + 42 = 260.

#include "pier/figures/loads/anyload_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/loads/anyload_info.h"
#include "load_figure_fixtures.h"
#include "pier/figures/structure/structure_fixtures.h"
#include "pier/figures/structure/structure_strokes.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace load_figure_test {
namespace anyload_test {

using pier::CTarvoPCalc;

constexpr graphics::Colour kYellow{255, 255, 0};

class AnyloadFigure : public ::testing::Test {
protected:
    void SetUp() override { structure_figure_test::BuildPierA(model); }
    // Adds the load (values 1 to 6) and draws it.
    void DrawLoad(int form, std::array<double, 6> values, int direction = 0) {
        CAnyloadInfo load;
        load.m_nLoadForm = form;
        load.m_dValues = values;
        model.AddAnyload(load);
        DrawIndex(static_cast<int>(model.GetAnyloadCount()) - 1, direction);
    }
    void DrawIndex(int index, int direction = 0) {
        graphics::Rect box{0, 0, 550, 310};
        pier::figures::DrawAnyloadFigure(model, page, box, direction, index);
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    Page page;
};

TEST(AnyloadArrowLengths, TheLargerIntensityTakesSixMillimetresAndTheOtherItsShare) {
    Page page;  // 10 units to the millimetre
    graphics::SetFigureScale(page);
    const struct {
        double w1, w2;
        int start, end;
    } cases[] = {
        {10.0, 20.0, 30, 60},     // 60·0.5
        {20.0, 7.0, 60, 21},      // (int)(60·0.35)
        {0.0, 5.0, 0, 60},        // one zero: 6 mm and nothing
        {4.0, 0.0, 60, 0},
        {0.0, 0.0, 60, 60},       // both zero: 6 mm at both ends
        {-10.0, -5.0, -60, -30},  // signs kept
        {-3.0, 9.0, -20, 60},
        {12.86, 20.0, 38, 60},    // (int)(60·0.643)
    };
    for (const auto& c : cases) {
        const pier::figures::LoadArrowLengths l = pier::figures::ComputeLoadArrowLengths(c.w1, c.w2);
        EXPECT_EQ(l.start, c.start) << c.w1 << ", " << c.w2;
        EXPECT_EQ(l.end, c.end) << c.w1 << ", " << c.w2;
    }
}

TEST_F(AnyloadFigure, AVerticalLoadAtTheColumnCentreHasNoHorizontalDimension) {
    DrawLoad(0, {100.0, 0, 0, 0.0, 2.0, 0});
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 22.0);
    // The arrow 10 mm up from the load's point (141, 77), 0.2 mm wide; "V" right of it, its top
    // 0.8 mm above the arrow's tail.
    EXPECT_TRUE(HasLine(page, {141, 77}, {141, 177}));
    EXPECT_EQ(PenOfLine(page, {141, 77}, {141, 177}), pier::figures::OutlinePen());
    EXPECT_EQ(TextAt(page, "V"), At(149, 185));
    // Thin extension lines up past the top and to the height line; the height 1.5 + 2.0.
    EXPECT_TRUE(HasLine(page, {141, 185}, {141, 276}));
    EXPECT_TRUE(HasLine(page, {226, 0}, {268, 0}));
    EXPECT_TRUE(HasLine(page, {149, 77}, {268, 77}));
    EXPECT_TRUE(HasLine(page, {260, 0}, {260, 77}));
    EXPECT_EQ(PenOfLine(page, {260, 0}, {260, 77}), pier::figures::ThinPen());
    EXPECT_EQ(TextsNamed(page, "3500").size(), 1u);
    // No distance from the centre.
    EXPECT_FALSE(HasLine(page, {141, 268}, {141, 268}));
    EXPECT_EQ(page.CallsOf(Kind::DrawText).size(), 2u);
    // The pier over it: the column's centre line, the footing's thin end from the base.
    EXPECT_EQ(PenOfLine(page, {141, 0}, {141, 310}), pier::figures::CentreLinePen());
    EXPECT_TRUE(HasLine(page, {42, 0}, {42, 22}));
    // The page's pen is put back.
    EXPECT_EQ(page.GetPen(), graphics::Pen{});
}

TEST_F(AnyloadFigure, ALoadLeftOfTheCentreHasItsDistanceAndSymbolOnTheLeft) {
    DrawLoad(0, {100.0, 0, 0, -1.0, 2.0, 0});
    EXPECT_TRUE(HasLine(page, {119, 77}, {119, 177}));
    EXPECT_TRUE(HasLine(page, {119, 268}, {141, 268}));
    EXPECT_EQ(TextsNamed(page, "1000").size(), 1u);
    EXPECT_EQ(TextAt(page, "V"), At(111 - 14, 185));
}

TEST_F(AnyloadFigure, AHorizontalLoadStandsBesideTheFootingsEnd) {
    DrawLoad(1, {50.0, 0, 0, 0, 2.0, 0});
    EXPECT_TRUE(HasLine(page, {226, 77}, {326, 77}));
    EXPECT_TRUE(HasLine(page, {326, 77}, {376, 77}));
    EXPECT_TRUE(HasLine(page, {226, 0}, {376, 0}));
    EXPECT_TRUE(HasLine(page, {368, 0}, {368, 77}));
    EXPECT_EQ(TextsNamed(page, "3500").size(), 1u);
    EXPECT_EQ(TextAt(page, "H"), At(238, 85 + 28));
}

TEST_F(AnyloadFigure, AMomentIsAnArcAboutItsPoint) {
    DrawLoad(2, {30.0, 0, 0, 0.5, 2.0, 0});
    const auto arcs = page.CallsOf(Kind::DrawArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, (graphics::Rect{At(102, 127).x, At(102, 127).y, At(202, 27).x, At(202, 27).y}));
    EXPECT_TRUE(HasLine(page, {152, 135}, {152, 276}));
    EXPECT_TRUE(HasLine(page, {141, 268}, {152, 268}));
    EXPECT_EQ(TextsNamed(page, "500").size(), 1u);
    EXPECT_EQ(TextAt(page, "M"), At(160, 77 + 28));
}

TEST_F(AnyloadFigure, AHorizontalDistributedLoadBelowTheUndersideIsCutThere) {
    // From 2.5 below the footing top to 1.0 above it, 10 to 20: cut at the underside (1.5 below
    // the top), where the intensity is 10 + 1.0·10/3.5 = 12.86; the diagram 2.5 high, 38 and 60
    // long (ComputeLoadArrowLengths).
    DrawLoad(3, {0, 10.0, 20.0, -2.5, 1.0, 0});
    const auto yellow = PolygonsIn(page, kYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0], OnPage({{226, 0}, {264, 0}, {286, 55}, {226, 55}}));
    EXPECT_EQ(TextAt(page, "W1"), At(226, -8));
    EXPECT_EQ(TextAt(page, "W2"), At(226, 63 + 28));
    // Extension lines to x3 = 226 + 60 + 42; only the length 2500 is dimensioned (it starts at the
    // underside).
    EXPECT_TRUE(HasLine(page, {272, 0}, {336, 0}));
    EXPECT_TRUE(HasLine(page, {294, 55}, {336, 55}));
    EXPECT_TRUE(HasLine(page, {328, 0}, {328, 55}));
    EXPECT_EQ(TextsNamed(page, "2500").size(), 1u);
    EXPECT_TRUE(TextsNamed(page, "0").empty());
}

TEST_F(AnyloadFigure, DistributedLoadsWithNothingToDrawDrawOnlyThePier) {
    DrawLoad(3, {0, 10.0, 20.0, -4.0, -2.0, 0});  // wholly below the underside
    DrawLoad(3, {0, 0.0, 0.0, 0.0, 2.0, 0});      // no intensity
    DrawLoad(5, {0, 10.0, 10.0, 5.0, 6.0, 0});    // beyond the footing's end
    DrawLoad(4, {0, 10.0, 10.0, 2.0, 2.0, 0.5});  // no length
    EXPECT_TRUE(PolygonsIn(page, kYellow).empty());
    EXPECT_TRUE(TextsNamed(page, "W1").empty());
    EXPECT_TRUE(HasLine(page, {42, 0}, {42, 22}));
}

TEST_F(AnyloadFigure, AFootingLoadAcrossTheCentreHasTwoDimensionsMeetingThere) {
    // From 1.0 left to 2.0 right of the column centre, 10 throughout: on the footing top + 0.8 mm.
    DrawLoad(5, {0, 10.0, 10.0, -1.0, 2.0, 0});
    const auto yellow = PolygonsIn(page, kYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0], OnPage({{119, 41}, {119, 101}, {185, 101}, {185, 41}}));
    EXPECT_EQ(TextAt(page, "W1"), At(83, 57));
    EXPECT_EQ(TextAt(page, "W2"), At(193, 57));
    EXPECT_TRUE(HasLine(page, {119, 109}, {119, 276}));
    EXPECT_TRUE(HasLine(page, {185, 109}, {185, 276}));
    EXPECT_TRUE(HasLine(page, {119, 268}, {141, 268}));
    EXPECT_TRUE(HasLine(page, {141, 268}, {185, 268}));
    EXPECT_EQ(TextsNamed(page, "1000").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "2000").size(), 1u);
}

TEST_F(AnyloadFigure, NegativeIntensitiesDrawToTheOtherSideAndDimensionFromTheirBase) {
    DrawLoad(5, {0, -10.0, -5.0, 0.5, 1.5, 0});
    const auto yellow = PolygonsIn(page, kYellow);
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0], OnPage({{152, 41}, {152, -19}, {174, 11}, {174, 41}}));
    // The extension lines start from the footing side of the diagram: its lengths count as 0.
    EXPECT_TRUE(HasLine(page, {152, 49}, {152, 276}));
    EXPECT_TRUE(HasLine(page, {174, 49}, {174, 276}));
    EXPECT_TRUE(HasLine(page, {141, 268}, {152, 268}));
    EXPECT_TRUE(HasLine(page, {152, 268}, {174, 268}));
    EXPECT_EQ(TextsNamed(page, "500").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "1000").size(), 1u);
}

TEST_F(AnyloadFigure, AColumnLoadStandsOnItsLineWithItsDistanceFromTheCentre) {
    // Along the height from 1.0 to 3.0 above the footing top, on the line 0.5 right of the centre.
    DrawLoad(4, {0, 20.0, 10.0, 1.0, 3.0, 0.5});
    const auto yellow = PolygonsIn(page, kYellow);
    ASSERT_EQ(yellow.size(), 1u);
    // x0 = 141 + 11, from 1.5 + 1.0 to 1.5 + 3.0 above the underside: 55 and 99.
    EXPECT_EQ(yellow[0], OnPage({{152, 55}, {212, 55}, {182, 99}, {152, 99}}));
    EXPECT_EQ(TextAt(page, "W1"), At(160, 47));
    // x3 = max(152 + 60, 218) + 42: the start 2500 above the underside, then the length 2000.
    EXPECT_TRUE(HasLine(page, {260, 0}, {260, 55}));
    EXPECT_TRUE(HasLine(page, {260, 55}, {260, 99}));
    EXPECT_TRUE(HasLine(page, {141, 268}, {152, 268}));
    EXPECT_EQ(TextsNamed(page, "500").size(), 1u);
}

TEST_F(AnyloadFigure, ALoadBelowTheUndersideLiftsTheDrawingToTheBoxsBottom) {
    // 2.5 below the footing top, 1.0 below its underside: H = 11.5 + 1.0, s = 253/12.5 = 20.24, the
    // underside raised to (int)20.24 = 20: the load's point on the box's bottom edge.
    DrawLoad(0, {100.0, 0, 0, 0.0, -2.5, 0});
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 20.24);
    EXPECT_EQ(graphics::GetFigureContext().anchors.upperRowBase, 20);
    const int centre = graphics::GetFigureContext().anchors.firstViewCentre;
    EXPECT_TRUE(HasLine(page, {centre, 0}, {centre, 100}));
    EXPECT_EQ(At(centre, 0).y, 310);
    // No height above the underside to dimension.
    EXPECT_TRUE(TextsNamed(page, "-1000").empty());
}

TEST_F(AnyloadFigure, AnIndexOutOfRangeDrawsTheDefaultVerticalArrow) {
    DrawIndex(5);
    EXPECT_TRUE(HasLine(page, {141, 33}, {141, 133}));
    EXPECT_EQ(TextsNamed(page, "1500").size(), 1u);
    EXPECT_EQ(TextAt(page, "V"), At(149, 141));
}

TEST_F(AnyloadFigure, AcrossTheBridgeAxisTheFootingIsSeenAcrossItsStep) {
    // L = F2 = 6.0 with the column 0.3 left of the footing centre seen this way; the beam 4.0 each
    // side: D = R = 4.0, s = min(366/8, 22) = 22, the centre 42 + 88; the footing from
    // 130 − (int)(2.7·22) to 130 + (int)(3.3·22).
    DrawIndex(-1, 1);
    EXPECT_TRUE(HasLine(page, {71, 0}, {202, 0}));
    EXPECT_TRUE(HasLine(page, {130, 33}, {130, 133}));
    EXPECT_EQ(PenOfLine(page, {130, 0}, {130, 310}), pier::figures::CentreLinePen());
}

}  // namespace anyload_test
}  // namespace load_figure_test
