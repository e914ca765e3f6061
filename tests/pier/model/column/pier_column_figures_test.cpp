// The layouts of the column's shear and bending figures, measured on the test recorder: at 0.1 mm
// per logical unit (10 units per mm) and a line 16 + 3 units high, the margins are m1 = 10,
// m25 = 25 and m15 = trunc(1.5 × 19) = 28; every position below is worked by hand from those.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/pier_column_info.h"

#include <gtest/gtest.h>

namespace pier_column_figures_test {

using graphics::MapMode;
using graphics::RecordingSurface;
using pier::ColumnFigureLayout;
using pier::CPierColumnInfo;

ColumnFigureLayout Frame(int right, int bottom) {
    ColumnFigureLayout layout;
    layout.frameRight = right;
    layout.frameBottom = bottom;
    return layout;
}

// An 8 m column whose governing shear across the bridge axis is V (the other sign has none).
void ShearColumn(CPierColumnInfo& column, double V) {
    column.m_momentPositions[1][0].m_dValues[0] = 8.0;
    column.GetGoverningShear(1, 0)->m_nShearCase = 0;
    column.GetGoverningShear(1, 0)->m_dSecondValue = V;
    column.GetGoverningShear(1, 1)->m_dSecondValue = 10.0 * V;  // no case: not counted
}

TEST(PierColumnFigures, ShearFigureLayout) {
    CPierColumnInfo column;
    ShearColumn(column, 62.5);
    RecordingSurface surface(MapMode::LoMetric, 300);
    ColumnFigureLayout layout = Frame(1001, 1500);
    layout.direction = 1;
    ASSERT_EQ(column.LayoutShearFigure(layout, surface), 1);
    EXPECT_EQ(layout.unitsPerMm, 10.0);
    EXPECT_EQ(layout.lineHeight, 19);
    // A = 1500 − 2·(19 + 10) = 1442; scale (1442 − 28)/8 = 176.75; h = 1414; y top (1442 − 1414 −
    // 28)/2 + 19 + 10 + 28 = 57.
    EXPECT_EQ(layout.verticalScale, 176.75);
    EXPECT_EQ(layout.yTop, 57);
    EXPECT_EQ(layout.yBottom, 1471);
    // S = 1.2 · 62.5 = 75; W = 1001 − 2·(10 + 28) − 25 = 900; scale 900/150 = 6; x left = 0 + 38;
    // x0 = 75·6 + 38 + 25 + 28 = 541.
    EXPECT_EQ(layout.maximumShear, 62.5);
    EXPECT_EQ(layout.horizontalScale, 6.0);
    EXPECT_EQ(layout.xLeft, 38);
    EXPECT_EQ(layout.x0, 541);
    EXPECT_EQ(layout.marginB, 4);  // 75 → 7.5 of the tens: four ticks of 5
    EXPECT_EQ(layout.tickStep, 5.0);
}

TEST(PierColumnFigures, ShearAxisTicks) {
    struct Case {
        double V;
        int ticks;
        double step;
    };
    const Case cases[] = {
        {73.0, 4, 5.0},      // S = 87.6 → 8.76 of the tens
        {3.0, 5, 0.2},       // S = 3.6
        {4.0, 5, 0.2},       // S = 4.8
        {8.0, 4, 0.5},       // S = 9.6
        {500.0, 4, 50.0},    // S = 600 → 6.0 of the hundreds
        {1000.0, 5, 200.0},  // S = 1200 → 1.2 of the thousands
    };
    for (const Case& c : cases) {
        CPierColumnInfo column;
        ShearColumn(column, c.V);
        RecordingSurface surface(MapMode::LoMetric, 300);
        ColumnFigureLayout layout = Frame(1001, 1500);
        layout.direction = 1;
        ASSERT_EQ(column.LayoutShearFigure(layout, surface), 1) << c.V;
        EXPECT_EQ(layout.marginB, c.ticks) << c.V;
        EXPECT_DOUBLE_EQ(layout.tickStep, c.step) << c.V;
    }
}

TEST(PierColumnFigures, FiguresThatDoNotFit) {
    RecordingSurface surface(MapMode::LoMetric, 300);
    struct Case {
        const char* what;
        double H, V;
        int right, bottom;
    };
    const Case cases[] = {
        {"no column height", 0.0, 50.0, 1001, 1500},
        {"no governing shear", 8.0, 0.0, 1001, 1500},
        {"a frame narrower than its margins", 8.0, 50.0, 90, 1500},
        {"a frame lower than its lines", 8.0, 50.0, 1001, 80},
    };
    for (const Case& c : cases) {
        CPierColumnInfo column;
        ShearColumn(column, c.V);
        column.m_momentPositions[1][0].m_dValues[0] = c.H;
        ColumnFigureLayout layout = Frame(c.right, c.bottom);
        layout.direction = 1;
        EXPECT_EQ(column.LayoutShearFigure(layout, surface), 0) << c.what;
        EXPECT_EQ(column.LayoutMomentSectionFigure(layout, surface), 0) << c.what;
    }
    CPierColumnInfo column;
    ShearColumn(column, 50.0);
    ColumnFigureLayout layout = Frame(1001, 1500);
    layout.direction = 1;
    RecordingSurface noResolution(MapMode::Text, 0);
    EXPECT_EQ(column.LayoutShearFigure(layout, noResolution), 0);
    layout.direction = 2;
    EXPECT_EQ(column.LayoutShearFigure(layout, surface), 0);
}

TEST(PierColumnFigures, LineHeightWithoutFontMetricsIsEightPoints) {
    CPierColumnInfo column;
    ShearColumn(column, 62.5);
    RecordingSurface surface(MapMode::LoMetric, 300);
    surface.SetMetricsAvailable(false);
    ColumnFigureLayout layout = Frame(1001, 1500);
    layout.direction = 1;
    ASSERT_EQ(column.LayoutShearFigure(layout, surface), 1);
    EXPECT_EQ(layout.lineHeight, 28);  // trunc(10 × 2.8222)
    // On a screen of 96 dpi a unit is 25.4/96 mm: 3.78 units per mm.
    RecordingSurface screen(MapMode::Text, 96);
    ASSERT_EQ(column.LayoutShearFigure(layout, screen), 1);
    EXPECT_NEAR(layout.unitsPerMm, 96.0 / 25.4, 1e-12);
}

// An 8 m column with a rectangular base section: face 1 with two bar layers, face 0 with three.
// Bridge-axis lists: kind 0 (face 1) capacity 1234.56, largest moment −606; kind 1 (face 0)
// capacity −50, largest moment 300.
void MomentColumn(CPierColumnInfo& column) {
    auto base = column_model_test::Section(0x1, 0.0);
    base->GetSection()->GetBarLayout(kFaceLower)->SetLayerCount(2);
    base->GetSection()->GetBarLayout(kFaceUpper)->SetLayerCount(3);
    column.AddSection(std::move(base));
    pier::CColumnMrListRoot& first = column.m_momentPositions[0][0];
    first.m_nFace = 1;
    first.m_dValues[0] = 8.0;
    first.m_dValues[7] = 1234.56;
    first.m_dValues[8] = -606.0;
    pier::CColumnMrListRoot& second = column.m_momentPositions[0][1];
    second.m_nFace = 0;
    second.m_dValues[7] = -50.0;
    second.m_dValues[8] = 300.0;
}

TEST(PierColumnFigures, BendingFigureWithOneDiagram) {
    CPierColumnInfo column;
    MomentColumn(column);
    column.m_momentPositions[0][0].m_dValues[8] = 1442.0;
    RecordingSurface surface(MapMode::LoMetric, 300);
    ColumnFigureLayout layout = Frame(1000, 1500);
    ASSERT_EQ(column.LayoutMomentSectionFigure(layout, surface), 1);
    // Labels: two layers, B = 3·28 + trunc(1.2·19·2) = 84 + 45 = 129; "1234.6" is 6 × 7 = 42 wide.
    // W = 1000 − 50 − 30 − 42 − 129 − 28 = 721; scale 721/1442 = 0.5; p = 721; q = 0;
    // x left 25; axis 28 + 0 + 25 + 129 + 10 = 192; x0 = 42 + 721 + 20 + 192 = 975.
    EXPECT_EQ(layout.marginA, 28);
    EXPECT_EQ(layout.marginB, 28);
    EXPECT_EQ(layout.horizontalScale, 0.5);
    EXPECT_EQ(layout.xLeft, 25);
    EXPECT_EQ(layout.xAxis1, 192);
    EXPECT_EQ(layout.x0, 975);
    EXPECT_EQ(layout.yTop, 57);
    ASSERT_EQ(surface.CallsOf(RecordingSurface::CallKind::GetTextExtent).size(), 1u);
    EXPECT_EQ(surface.CallsOf(RecordingSurface::CallKind::GetTextExtent)[0].text, "1234.6");

    // A list of no face has no diagram to draw; nor has a column without moments.
    column.m_momentPositions[0][0].m_nFace = -1;
    EXPECT_EQ(column.LayoutMomentSectionFigure(layout, surface), 0);
    column.m_momentPositions[0][0].m_nFace = 1;
    column.m_momentPositions[0][0].m_dValues[8] = 0.0;
    EXPECT_EQ(column.LayoutMomentSectionFigure(layout, surface), 0);
}

TEST(PierColumnFigures, BendingFigureWithTwoDiagrams) {
    CPierColumnInfo column;
    MomentColumn(column);
    column.m_bSymmetricAxis = 0;
    RecordingSurface surface(MapMode::LoMetric, 300);
    ColumnFigureLayout layout = Frame(1000, 1500);
    ASSERT_EQ(column.LayoutMomentSectionFigure(layout, surface), 1);
    // Three layers: B = 84 + trunc(68.4) = 152; labels 42 and "-50.0" 35 wide.
    // D = 1000 − 2·(152 + 30 + 25 + 28) = 530; W = 530 − 77 = 453; scale 453/(606 + 300) = 0.5;
    // q = 0; x left 25; axis 25 + 152 + 10 + 28 = 215; x0 = 303 + 20 + 42 + 215 = 580;
    // x end 2 = 28 + 150 + 20 + 35 + 580 = 813; x end 2b = 838.
    EXPECT_EQ(layout.horizontalScale, 0.5);
    EXPECT_EQ(layout.xLeft, 25);
    EXPECT_EQ(layout.xAxis1, 215);
    EXPECT_EQ(layout.x0, 580);
    EXPECT_EQ(layout.xEnd2, 813);
    EXPECT_EQ(layout.xEnd2b, 838);
    EXPECT_EQ(column.MaxBarLayerCount(0, 0), 2);
    EXPECT_EQ(column.MaxBarLayerCount(0, 1), 3);

    // The second list without a face keeps its moment in the scale but has no label: W = 488,
    // scale 488/906 = 0.53863; x0 = trunc(326.41) + 20 + 42 + 215 = 603; x end 2 = 28 +
    // trunc(161.59) + 20 + 0 + 603 = 812.
    column.m_momentPositions[0][1].m_nFace = -1;
    ASSERT_EQ(column.LayoutMomentSectionFigure(layout, surface), 1);
    EXPECT_NEAR(layout.horizontalScale, 488.0 / 906.0, 1e-15);
    EXPECT_EQ(layout.x0, 603);
    EXPECT_EQ(layout.xEnd2, 812);
}

}  // namespace pier_column_figures_test
