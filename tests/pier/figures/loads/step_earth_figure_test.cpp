// The earth-pressure figure of the step, worked by hand on pier A (the footing steps along the
// bridge axis from the start side: T 1.5, F1 8.0, its underside level over 6.0 and rising 0.4 over
// the next 0.8) on a report page, the figure 1000 × 800 units (100 × 80 mm) at the page's top-left.

#include "pier/figures/loads/step_earth_figure.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/soil/earth_press_info.h"
#include "load_figure_fixtures.h"
#include "pier/calc/earth/step_earth_cases.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/figures/structure/structure_fixtures.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace load_figure_test {
namespace step_earth_test {

using pier::CTarvoPCalc;
using pier::figures::DrawStepEarthPressureFigure;
using pier::figures::kStepFigureColumn;

constexpr int kFootingMember = 3;

class StepEarthFigure : public ::testing::Test {
protected:
    void SetUp() override { structure_figure_test::BuildPierA(model); }
    CEarthPressInfo& Footing() { return *model.GetStepEarthPressRecord(0); }
    int Draw(int member, int level1, int filter) {
        graphics::Rect area{0, 0, 1000, 800};
        return DrawStepEarthPressureFigure(model, page, member, level1, area, {1000, 800}, filter);
    }
    // Entered pressures acting at 1.2 m (ordinary, without buoyancy), 0.0 (ordinary, with),
    // 0.9 and 0.6 m (seismic).
    void EnterPressures() {
        Footing().m_nInputMethod = 1;
        Footing().m_input[0].m_dY = {1.2, 0.0};
        Footing().m_input[1].m_dY = {0.9, 0.6};
    }
    // The pressure from soil 3.0 m high above its lower end 0.5 m, level ground.
    void EnterSoil() {
        Footing().m_nInputMethod = 0;
        Footing().m_dH = 3.0;
        Footing().m_blocks[0].m_dValue2 = 0.5;
    }
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    Page page;
};

// Entered pressures: the layout (structure_layout.h) gives s = min((1000 − 6·28)/8, (800 − 56)/1.5)
// = 104, base 42 (1.5 lines), the footing from x 0 to its far end 832. Each case's column starts at
// xa = 832 + n·84 with its dimension at xt = xa + 70 (2.5 lines).
TEST_F(StepEarthFigure, EnteredPressuresDrawOneArrowAndHeightPerStateAndBuoyancy) {
    EnterPressures();
    ASSERT_EQ(Draw(kFootingMember, 1, 0), 1);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().unitsPerMm, 10.0);
    EXPECT_DOUBLE_EQ(graphics::GetFigureContext().scale, 104.0);
    // "pv": an arrow from the footing top (42 + 156) up 1.5 lines, its text beside its top.
    EXPECT_TRUE(HasLine(page, {832, 198}, {832, 240}));
    EXPECT_EQ(TextAt(page, "pv"), At(842, 240));
    // 1.2 m: the arrow at 42 + (int)124.8 pointing at the footing, the base's extension line from
    // 837 to 832 + 98, and the height 124 dimensioned at 902 with its text rotated: it is longer
    // than the line (8 half and 4 full characters, 224), so it starts at the lower end: its corner
    // (902 − 28 − 5, 42), moved 0.5 mm in.
    EXPECT_TRUE(HasLine(page, {832, 166}, {916, 166}));
    EXPECT_TRUE(HasLine(page, {837, 42}, {930, 42}));
    EXPECT_TRUE(HasLine(page, {902, 42}, {902, 166}));
    EXPECT_EQ(TextAt(page, "1.200(常時:浮無)"), At(874, 47));
    // Ordinary with buoyancy acts at 0: its arrow lies on the base and the state's long name stands
    // rotated in its column instead of a dimension.
    EXPECT_TRUE(HasLine(page, {916, 42}, {1000, 42}));
    EXPECT_EQ(TextsNamed(page, "常時").size(), 1u);
    // Seismic: 0.9 m at the third column (arrow at 42 + 93, dimension at 1070), 0.6 m at the fourth.
    EXPECT_TRUE(HasLine(page, {1000, 135}, {1084, 135}));
    EXPECT_TRUE(HasLine(page, {1070, 42}, {1070, 135}));
    EXPECT_EQ(TextsNamed(page, "0.900(地震:浮無)").size(), 1u);
    EXPECT_TRUE(HasLine(page, {1154, 42}, {1154, 104}));
    EXPECT_EQ(TextsNamed(page, "0.600(地震:浮有)").size(), 1u);
    // Its figure font is put back.
    EXPECT_EQ(page.GetFont().height, kFontHeight);
}

TEST_F(StepEarthFigure, TheFilterDrawsOnlyTheStatesAndBuoyanciesOfTheLoadCases) {
    EnterPressures();
    // Only seismic cases with buoyancy carry the pressure on the active side.
    model.GetStepPressureCaseFlags()[0][1][1] = 1;
    ASSERT_EQ(Draw(kFootingMember, 1, 1), 1);
    // It takes the first column.
    EXPECT_TRUE(HasLine(page, {902, 42}, {902, 104}));
    EXPECT_EQ(TextsNamed(page, "0.600(地震:浮有)").size(), 1u);
    for (const std::string& text : AllTexts(page)) {
        EXPECT_EQ(text.find("常時"), std::string::npos) << text;
        EXPECT_EQ(text.find("浮無"), std::string::npos) << text;
    }
}

TEST_F(StepEarthFigure, LevelTwoShowsOnlyThePressuresThatAct) {
    Footing().m_nInputMethod = 1;
    Footing().m_input[0].m_dY = {0.0, 0.8};  // type I: with buoyancy only
    Footing().m_input[1].m_dY = {0.5, 0.0};  // type II: without buoyancy only
    ASSERT_EQ(Draw(kFootingMember, 0, 0), 1);
    // The two that act take the first two columns; nothing stands for the others.
    EXPECT_TRUE(HasLine(page, {902, 42}, {902, 42 + 83}));
    EXPECT_TRUE(HasLine(page, {986, 42}, {986, 42 + 52}));
    EXPECT_EQ(TextsNamed(page, "0.800(ﾀｲﾌﾟⅠ地震動:浮有)").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "0.500(ﾀｲﾌﾟⅡ地震動:浮無)").size(), 1u);
    EXPECT_TRUE(TextsNamed(page, "常時").empty());
    EXPECT_TRUE(TextsNamed(page, "地震時").empty());
}

// The pressure from soil 3.0 m high above its lower end 0.5 m, level ground: the layout gives
// s = 944/8.9, base 42, the footing from 14 to 862 (structure_layout_test.cpp).
// E = 3.0, Bh = 0.5: v = (int)(0.9·s) = 95, the surface H = 42 + (int)(3.5·s) = 413.
TEST_F(StepEarthFigure, ThePressureFromTheSoilShowsTheSoilTheTriangleAndTheHeights) {
    EnterSoil();
    ASSERT_EQ(Draw(kFootingMember, 1, 0), 1);
    ASSERT_NEAR(graphics::GetFigureContext().scale, 944.0 / 8.9, 1e-9);
    // The stub left of the wall, (int)(0.225·s) = 23 long, and the yellow triangle from 0.2·E
    // below the surface out to v at the pressure's foot, 413 − 318.
    EXPECT_TRUE(HasLine(page, {862, 413}, {839, 413}));
    const auto yellow = PolygonsIn(page, graphics::Colour{255, 255, 0});
    ASSERT_EQ(yellow.size(), 1u);
    EXPECT_EQ(yellow[0], OnPage({{862, 350}, {957, 95}, {862, 95}}));
    // The surface over I = 95 + 100 with its parallel 1.5 lines higher, and the surcharge's arrows
    // every half line: (int)(195 / 14) = 13, the last at 862 + 182.
    EXPECT_TRUE(HasLine(page, {862, 413}, {1057, 413}));
    EXPECT_TRUE(HasLine(page, {862, 455}, {1057, 455}));
    EXPECT_TRUE(HasLine(page, {876, 455}, {876, 413}));
    EXPECT_TRUE(HasLine(page, {1044, 455}, {1044, 413}));
    EXPECT_FALSE(HasLine(page, {1058, 455}, {1058, 413}));
    // "ｑ" ends 5 mm left of the wall, its bottom 1 mm above the surface; its arrow through its
    // middle points at the wall.
    EXPECT_EQ(TextAt(page, "ｑ"), At(784, 451));
    EXPECT_TRUE(HasLine(page, {812, 437}, {862, 437}));
    // "φ" and "Ｃ" 2 mm before the surface's end, half a line and a line and a half below it.
    EXPECT_EQ(TextAt(page, "φ"), At(1037, 399));
    EXPECT_EQ(TextAt(page, "Ｃ"), At(1037, 371));
    // The footing's length below: extension lines from 0.8 mm under its ends (the far end's
    // underside risen 42), the dimension 8.000 m 1.5 lines below the base, and the base line from
    // the underside's level part on to beyond the triangle.
    EXPECT_TRUE(HasLine(page, {14, 34}, {14, -8}));
    EXPECT_TRUE(HasLine(page, {862, 76}, {862, -8}));
    EXPECT_TRUE(HasLine(page, {14, 0}, {862, 0}));
    EXPECT_EQ(TextsNamed(page, "8.000").size(), 1u);
    EXPECT_TRUE(HasLine(page, {650, 42}, {1007, 42}));
    // Heights at xh = 862 + 95 + 42: the lower end 500 from the base, the soil 3000 above it.
    EXPECT_TRUE(HasLine(page, {870, 95}, {1007, 95}));
    EXPECT_TRUE(HasLine(page, {999, 42}, {999, 95}));
    EXPECT_TRUE(HasLine(page, {870, 413}, {1007, 413}));
    EXPECT_TRUE(HasLine(page, {999, 95}, {999, 413}));
    EXPECT_EQ(TextsNamed(page, "500").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "3000").size(), 1u);
    EXPECT_TRUE(TextsNamed(page, "X").empty());
}

TEST_F(StepEarthFigure, WithTheFilterTheSoilMarksTheDepthXAndMovesTheSymbols) {
    EnterSoil();
    ASSERT_EQ(Draw(kFootingMember, 1, 1), 1);
    // The wider margin: s = min((1000 − 56 − 42)/8.9, 744/3.5) = 902/8.9; v = (int)(0.9·s) = 91,
    // H = 42 + (int)(3.5·s) = 396; the footing's far end 14 + (int)(8·s) = 824, xh = 824 + 91 + 42.
    ASSERT_NEAR(graphics::GetFigureContext().scale, 902.0 / 8.9, 1e-9);
    // "φ" and "Ｃ" beside the triangle: 824 + 91 + 10 + 2·42.
    EXPECT_EQ(TextAt(page, "φ"), At(1009, 382));
    // The depth X: 6 mm down from the surface at xh + 42, its head at the lower end.
    EXPECT_TRUE(HasLine(page, {957, 396}, {1007, 396}));
    EXPECT_TRUE(HasLine(page, {999, 336}, {999, 396}));
    EXPECT_EQ(TextsNamed(page, "X").size(), 1u);
}

TEST_F(StepEarthFigure, TheColumnsFiguresMarkItsBaseAndTakeTheBaseOffTheHeights) {
    // The column of pier A stands on its base 1.5 m above the footing's lowest underside and rises
    // 10 m; entered pressures at 4.0 and 5.0 m above that underside act 2.5 and 3.5 m above the
    // base. Layout: s = min((1000 − 168)/2.0, (800 − 84)/10) = 71.6, the column from 14 to 157.
    pier::CTarvoStructPier pier = model.GetStructPier();
    ASSERT_DOUBLE_EQ(pier.m_dColumnBaseLevel, 1.5);
    CEarthPressInfo& column = model.GetColumnInfo().m_earthPress;
    column.m_nInputMethod = 1;
    column.m_input[0].m_dY = {4.0, 5.0};
    ASSERT_EQ(Draw(kStepFigureColumn, 1, 0), 1);
    EXPECT_NEAR(graphics::GetFigureContext().scale, 71.6, 1e-9);
    EXPECT_EQ(TextsNamed(page, "2.500(常時:浮無)").size(), 1u);
    EXPECT_EQ(TextsNamed(page, "3.500(常時:浮有)").size(), 1u);
    // "Pv" 1 mm right of the column at 0.8 of its height (42 + (int)(8·71.6)), "柱基部" centred under
    // its base at the column's centre 85.
    EXPECT_TRUE(HasLine(page, {167, 614}, {167, 656}));
    EXPECT_EQ(TextAt(page, "Pv"), At(177, 656));
    EXPECT_EQ(TextsNamed(page, "柱基部").size(), 1u);
    EXPECT_EQ(TextAt(page, "柱基部"), At(85 - 42, 32));
}

TEST_F(StepEarthFigure, AColumnWhoseSoilStaysBelowItsBaseHasNoTriangle) {
    CEarthPressInfo& column = model.GetColumnInfo().m_earthPress;
    column.m_nInputMethod = 0;
    column.m_dH = 1.5;  // exactly at the column base
    ASSERT_EQ(Draw(kStepFigureColumn, 1, 0), 1);
    EXPECT_TRUE(PolygonsIn(page, graphics::Colour{255, 255, 0}).empty());
    EXPECT_EQ(TextsNamed(page, "ｑ").size(), 1u);
    // Soil above the base has its triangle.
    page.Clear();
    column.m_dH = 4.5;
    ASSERT_EQ(Draw(kStepFigureColumn, 1, 0), 1);
    EXPECT_EQ(PolygonsIn(page, graphics::Colour{255, 255, 0}).size(), 1u);
    EXPECT_EQ(TextsNamed(page, "3000").size(), 1u);  // the soil's height above the base
}

TEST_F(StepEarthFigure, AFontWithoutHeightDrawsNoSurchargeArrowsAndEnds) {
    // A device whose fonts have no height: half a line is no spacing for the surcharge's arrows.
    RecordingSurface flat(graphics::MapMode::Text, kPagePixelsPerInch, graphics::FontMetrics{0, 0, 0, 0, 0, 0}, 0);
    Footing().m_nInputMethod = 0;
    Footing().m_dH = 3.0;
    graphics::Rect area{0, 0, 1000, 800};
    ASSERT_EQ(DrawStepEarthPressureFigure(model, flat, kFootingMember, 1, area, {1000, 800}, 0), 1);
    EXPECT_EQ(graphics::GetFigureContext().lineHeight, 0);
    EXPECT_EQ(PolygonsIn(flat, graphics::Colour{255, 255, 0}).size(), 1u);
}

TEST_F(StepEarthFigure, AnAreaTooSmallDrawsTheFailureAndNothingBeside) {
    EnterPressures();
    graphics::Rect area{0, 0, 100, 30};
    EXPECT_EQ(DrawStepEarthPressureFigure(model, page, kFootingMember, 1, area, {100, 30}, 0), 0);
    const auto texts = AllTexts(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "構造図を表示できません");
}

}  // namespace step_earth_test
}  // namespace load_figure_test
