// The bar-arrangement displays of a face: the dimension and area texts of a rectangle and of a circle,
// and the layer grids of the arrangement page and of the four-face rectangle's page.

#include "common/ui/results/steel_arrange_display.h"

#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/ui/results/layer_fixture.h"
#include "common/ui/results/table_rows.h"

#include <gtest/gtest.h>

namespace {

using result_fixtures::AddShownLayer;
using result_tests::Row;
using result_tests::RowTexts;

// A 2000 × 1500 section (H × B) whose lower face (1) holds two layers: centroid 150, d = 1850.
std::unique_ptr<CRcRectangle> Rectangle() {
    auto section = std::make_unique<CRcRectangle>(2000.0, 1500.0, 0.0, 0.0);
    section->GetBarLayout(1)->SetBarCentroid(150.0);
    section->SetRequiredRebarArea(1, 8765.4);
    section->SetFaceBarArea(1, 9531.2);
    section->SetFaceRebarRatio(1, 0.3436);
    AddShownLayer(*section, 1, "D32", 120.0, 10, 7.26, 150.0, 150.0, 7942.0);
    AddShownLayer(*section, 1, "D25", 210.0, 4, 2.5, 300.0, 150.0, 2026.8);
    return section;
}

TEST(SteelArrangeTexts, RectangleFaceInBothUnitSystems) {
    const auto section = Rectangle();
    results::SteelArrangeInputs inputs{1, 0, section.get()};
    const results::SteelArrangeTexts si = results::GetSteelArrangeTexts(inputs, 1);
    EXPECT_EQ(si.heightLabel, "部材高");
    EXPECT_EQ(si.depthSymbol, "ｄ");
    EXPECT_TRUE(si.widthInUse);
    EXPECT_EQ(si.height, "2000.0");
    EXPECT_EQ(si.width, "1500.0");
    EXPECT_EQ(si.depth, "1850.0");
    EXPECT_EQ(si.required, "8765.4");
    EXPECT_EQ(si.provided, "9531.2");
    EXPECT_EQ(si.ratio, "0.344");
    const results::SteelArrangeTexts grav = results::GetSteelArrangeTexts(inputs, 0);
    EXPECT_EQ(grav.height, "2000.00");
    EXPECT_EQ(grav.required, "8765.400");
}

TEST(SteelArrangeTexts, ACircleShowsItsDiameterAndTheRadiusOfItsBarCircle) {
    CRcCircle circle(1000.0, 0.0);  // D = 2000
    circle.GetBarLayout(0)->SetBarCentroid(150.0);
    const results::SteelArrangeTexts t = results::GetSteelArrangeTexts({0, 0, &circle}, 1);
    EXPECT_EQ(t.heightLabel, "部材直径");
    EXPECT_EQ(t.heightSymbol, "Ｄ");
    EXPECT_EQ(t.depthLabel, "鉄筋半径");
    EXPECT_EQ(t.depthSymbol, "Ｒs");
    EXPECT_FALSE(t.widthInUse);
    EXPECT_EQ(t.height, "2000.0");
    EXPECT_EQ(t.width, "");
    // d = 2000 − 150 = 1850, less D/2: Rs = 1000 − 150 = 850.
    EXPECT_EQ(t.depth, "850.0");
}

TEST(SteelArrangeTexts, WithoutASectionOnlyTheLabels) {
    const results::SteelArrangeTexts t = results::GetSteelArrangeTexts({}, 1);
    EXPECT_EQ(t.heightLabel, "部材高");
    EXPECT_EQ(t.height, "");
    EXPECT_EQ(t.ratio, "");
}

TEST(LayerTable, ArrangementPageKeepsTheBlanksOfItsFormats) {
    const auto section = Rectangle();
    const results::ResultTable t = results::BuildLayerTable(section.get(), 1, 0, false, 1);
    ASSERT_EQ(t.Rows(), 4);
    ASSERT_EQ(t.Cols(), 7);
    EXPECT_EQ(t.FixedRows(), 1);
    EXPECT_EQ(t.FixedCols(), 1);
    EXPECT_EQ(RowTexts(t, 0), (Row{"段数", "do(mm)", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "標準ﾋﾟｯﾁ", "As(mm2)"}));
    EXPECT_EQ(RowTexts(t, 1), (Row{"1段", "     120.0", "D32", "10", "     150.0", "     150.0", "    7942.0"}));
    EXPECT_EQ(RowTexts(t, 2), (Row{"2段", "     210.0", "D25", "4", "     300.0", "     150.0", "    2026.8"}));
    EXPECT_EQ(RowTexts(t, 3), Row(7, ""));
    const int widths[] = {500, 800, 700, 800, 900, 900, 1000};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(t.ColWidth(col), widths[col]);
    EXPECT_EQ(t.Cell(1, 0).align, results::kCentre);
    EXPECT_EQ(t.Cell(1, 1).align, results::kRight);
    EXPECT_EQ(t.Cell(1, 2).align, results::kCentre);
    EXPECT_FALSE(t.MergesRow(0));
    EXPECT_EQ(t.CurrentRow(), 1);
    EXPECT_EQ(t.CurrentCol(), 1);

    // Counts as bars per metre: one decimal (7.26 shows 7.3).
    const results::ResultTable real = results::BuildLayerTable(section.get(), 1, 1, false, 1);
    EXPECT_EQ(real.Text(1, 3), "       7.3");
    EXPECT_EQ(real.Text(2, 3), "       2.5");
    // Gravitational units: lengths and areas in cm.
    const results::ResultTable grav = results::BuildLayerTable(section.get(), 1, 0, false, 0);
    EXPECT_EQ(RowTexts(grav, 0)[1], "do(cm)");
    EXPECT_EQ(RowTexts(grav, 0)[6], "As(cm2)");
    EXPECT_EQ(grav.Text(1, 1), "    120.00");
    EXPECT_EQ(grav.Text(1, 6), "  7942.000");
}

TEST(LayerTable, AFaceWithoutLayersShowsItsHeadingsOverThreeEmptyRows) {
    const auto section = Rectangle();
    for (bool rectangle : {false, true}) {
        const results::ResultTable t = results::BuildLayerTable(section.get(), 0, 0, rectangle, 1);
        EXPECT_EQ(t.Rows(), 4);
        for (int row = 1; row < 4; ++row) EXPECT_EQ(RowTexts(t, row), Row(t.Cols(), ""));
    }
    EXPECT_EQ(results::BuildLayerTable(nullptr, 0, 0, true, 1).Rows(), 4);
}

TEST(LayerTable, EveryLayerOfTheFaceHasItsRow) {
    const auto section = Rectangle();
    // Rows: max(4, layers + 1), on both pages; the arrangement page shows a fourth and fifth layer too.
    const int expectedRows[] = {4, 4, 4, 5, 6};
    for (int layers = 1; layers <= 5; ++layers) {
        CRcRectangle s(2000.0, 1500.0, 0.0, 0.0);
        for (int i = 0; i < layers; ++i) AddShownLayer(s, 2, "D22", 100.0 + 80.0 * i, 5, 5.0, 125.0, 125.0, 1935.5);
        for (bool rectangle : {false, true}) {
            const results::ResultTable t = results::BuildLayerTable(&s, 2, 0, rectangle, 1);
            EXPECT_EQ(t.Rows(), expectedRows[layers - 1]) << layers << rectangle;
            EXPECT_EQ(t.Text(layers, 0), std::to_string(layers) + "段");
        }
    }
}

TEST(LayerTable, RectanglePageDropsTheBlanksOfCountPitchAndAreaAndMerges) {
    const auto section = Rectangle();
    const results::ResultTable t = results::BuildLayerTable(section.get(), 1, 1, true, 1);
    ASSERT_EQ(t.Cols(), 6);
    EXPECT_EQ(RowTexts(t, 0), (Row{"段数", "do(mm)", "鉄筋径", "本数", "ﾋﾟｯﾁ(mm)", "As(mm2)"}));
    // Integer counts always; do keeps its blanks.
    EXPECT_EQ(RowTexts(t, 1), (Row{"1段", "     120.0", "D32", "10", "150.0", "7942.0"}));
    const int widths[] = {500, 800, 700, 800, 900, 1000};
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(t.ColWidth(col), widths[col]);
        EXPECT_TRUE(t.MergesCol(col));
    }
    EXPECT_TRUE(t.MergesRow(0));
}

}  // namespace
