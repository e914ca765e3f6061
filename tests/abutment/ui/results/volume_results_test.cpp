// The abutment's quantity (421) and cost (423) result tables on the small abutment whose quantities
// were run as the quantity form's button runs them. The values are worked by hand from the
// quantities the calculation tests derive from the geometry (tests/abutment/calc/quantities):
// wall concrete 6.15 m² × LW 4 = 24.6 m3, footing 7.125 m² × LF 7 = 49.9 m3, formwork wall 59.2 +
// footing 33.4 = 92.6 m2, rebar 24.6 × 0.1 = 2.5 and 49.9 × 0.05 = 2.5, excavation 140.3 m3.

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "abutment/model/structure/volume.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/results/volume_results.h"
#include "common/model/globals.h"
#include "common/ui/forms/grid_cells.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// The quantity data of the calculation tests (α = atan 0.1, H 2.0, d 0.5, 1:0.5, rebar 0.1 and
// 0.05 per m3) and unit prices in yen, then the quantity form's button.
void RunVolumeResultsQuantities(TamsoloFormContext& context) {
    abutment::test::ConfigureSmallAbutment(context.Model(), {});
    CTarvoVolume& v = context.Model().GetVolume();
    // The record takes the slope angle in degrees while std::atan gives radians, hence the factor
    // 180/π: atan(0.1) is stored as about 5.71.
    v.m_dValues[CTarvoVolume::kSlopeAngleValue] = std::atan(0.1) * 180.0 / std::numbers::pi;
    v.m_dValues[CTarvoVolume::kExcavationDepthValue] = 2.0;
    v.m_dValues[CTarvoVolume::kExcavationMarginValue] = 0.5;
    v.m_dValues[CTarvoVolume::kExcavationSlopeValue] = 0.5;
    v.m_dValues[CTarvoVolume::kWallRebarRateValue] = 0.1;
    v.m_dValues[CTarvoVolume::kFootingRebarRateValue] = 0.05;
    v.m_dUnitPrice[CTarvoVolume::kConcreteWallItem] = 20000.0;
    v.m_dUnitPrice[CTarvoVolume::kConcreteFootingItem] = 18000.0;
    v.m_dUnitPrice[CTarvoVolume::kFormworkItem] = 5000.0;
    v.m_dUnitPrice[CTarvoVolume::kRebarWallItem] = 100000.0;
    v.m_dUnitPrice[CTarvoVolume::kRebarFootingItem] = 100000.0;
    v.m_dUnitPrice[CTarvoVolume::kExcavationItem] = 2000.0;
    CFDataVolumeCalc form(context);
    // The form is brought up before its button is pressed. The run leaves its quantities and costs
    // in the model's volume record, and both tests fill their tables from there.
    form.OnInitialUpdate();
    form.OnCalculate();
    // A failed ASSERT in a void helper leaves only the helper, so the calling test still goes on
    // to its table checks. If this line fails, look at it before any cell mismatch.
    ASSERT_TRUE(context.recorder.Shown().empty());
}

// One item line shared by both tables. The quantity test reads group, name, unit and quantity, the
// cost test quantity, unit, price and cost. The strings are compared as shown, so the decimals
// count: "24.6" and "20000" are the expected formats as well as the values.
struct VolumeResultRow {
    int row;
    const char* group;
    const char* name;
    const char* unit;
    const char* quantity;
    const char* price;
    const char* cost;  // thousand yen, each rounded on its own
};
// Costs: 24.6 × 20 = 492; 49.9 × 18 = 898.2 → 898; formwork 59.2 × 5 = 296 and 33.4 × 5 = 167;
// 2.5 × 100 = 250 twice; 140.3 × 2 = 280.6 → 281. Total 492 + 898 + 463 + 250 + 250 + 281 = 2634.
constexpr VolumeResultRow kVolumeResultRows[] = {
    {2, "ｺﾝｸﾘｰﾄ", "竪壁部", "m3", "24.6", "20000", "492"},
    {3, "ｺﾝｸﾘｰﾄ", "底版部", "m3", "49.9", "18000", "898"},
    {4, "型枠", "普通型枠", "m2", "92.6", "5000", "463"},
    {5, "鉄筋", "竪壁部", "tf", "2.5", "100000", "250"},
    {6, "鉄筋", "底版部", "tf", "2.5", "100000", "250"},
    {7, "掘削", "掘削", "m3", "140.3", "2000", "281"},
};

TEST(AbutmentVolumeResults, TheQuantityTableShowsTheSixItemsWorkedByHand) {
    TamsoloFormContext context;
    g_UnitSystem = 1;  // an SI document: the reinforcement stays in tf
    RunVolumeResultsQuantities(context);
    forms::GridCells grid;
    FillQuantityResults(context.Model().GetVolume(), grid);
    // Two heading rows and six items make 8 rows, so the items begin at row 2, as the row numbers
    // of kVolumeResultRows assume.
    EXPECT_EQ(grid.Rows(), 8);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.ColWidths(), (std::map<int, int>{{0, 700}, {1, 1000}, {2, 1000}, {3, 800}}));
    // at() throws for a column without an entry, so a merge setting that was never made fails here
    // just as a false one does. Column 2 must have no entry at all and is therefore checked by
    // count().
    for (int col : {0, 1, 3}) EXPECT_TRUE(grid.MergeCols().at(col)) << col;
    EXPECT_EQ(grid.MergeCols().count(2), 0u) << "the quantities do not merge down";
    EXPECT_TRUE(grid.MergeFixedOnly()) << "the two rebar rows of 2.5 keep a cell each";
    for (int row = 0; row <= 7; ++row) EXPECT_TRUE(grid.MergeRows().at(row)) << row;
    // The item heading is checked at two opposite corners of its block, rows 0 to 1 by columns 0
    // to 1. Merged cells need the same text, so the heading has to be repeated in them.
    EXPECT_EQ(grid.Text(0, 0), "項　目");
    EXPECT_EQ(grid.Text(1, 1), "項　目");
    EXPECT_EQ(grid.Text(0, 2), "数　量");
    EXPECT_EQ(grid.Text(0, 3), "数　量");
    EXPECT_EQ(grid.Text(1, 2), "数量");
    EXPECT_EQ(grid.Text(1, 3), "単位");
    for (const VolumeResultRow& r : kVolumeResultRows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(grid.Text(r.row, 0), r.group);
        EXPECT_EQ(grid.Text(r.row, 1), r.name);
        EXPECT_EQ(grid.Text(r.row, 3), r.unit);
        EXPECT_EQ(grid.Text(r.row, 2), r.quantity);
        EXPECT_EQ(grid.Cell(r.row, 0)->alignment, forms::kAlignLeft);
        EXPECT_EQ(grid.Cell(r.row, 2)->alignment, forms::kAlignRight);
        EXPECT_EQ(grid.Cell(r.row, 3)->alignment, forms::kAlignCentre);
    }
}

TEST(AbutmentVolumeResults, TheCostTableShowsPricesCostsAndTheStoredTotal) {
    TamsoloFormContext context;
    RunVolumeResultsQuantities(context);
    // A copy of the record, so the total overwritten at the end of the test stays out of the
    // context's model.
    CTarvoVolume volume = context.Model().GetVolume();
    forms::GridCells grid;
    FillCostResults(volume, grid);
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.ColWidths(),
              (std::map<int, int>{{0, 700}, {1, 1000}, {2, 1000}, {3, 700}, {4, 1000}, {5, 700}, {6, 1000}}));
    for (int col : {0, 1, 3, 5, 6}) EXPECT_TRUE(grid.MergeCols().at(col)) << col;
    // Quantity and price are the two columns kept from merging. Rows 5 and 6 hold equal neighbours
    // in both, 2.5 and 100000, yet they belong to different items.
    for (int col : {2, 4}) EXPECT_EQ(grid.MergeCols().count(col), 0u) << col;
    EXPECT_TRUE(grid.MergeRows().at(8));
    EXPECT_TRUE(grid.MergeFixedOnly()) << "the two rebar costs of 250 keep a cell each";
    const std::array<const char*, 7> top{"項　目", "項　目", "数　量", "数　量", "単　価", "単　価", "工費(千円)"};
    const std::array<const char*, 7> second{"項　目", "項　目", "数量", "単位", "単価", "単位", "工費(千円)"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid.Text(0, col), top[static_cast<std::size_t>(col)]) << col;
        EXPECT_EQ(grid.Text(1, col), second[static_cast<std::size_t>(col)]) << col;
    }
    for (const VolumeResultRow& r : kVolumeResultRows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(grid.Text(r.row, 2), r.quantity);
        EXPECT_EQ(grid.Text(r.row, 3), r.unit);
        EXPECT_EQ(grid.Text(r.row, 4), r.price);
        // The price unit is derived from the quantity unit of the same row: "円/m3" for the
        // concrete in row 2, "円/tf" for the rebar in row 5.
        EXPECT_EQ(grid.Text(r.row, 5), std::string("円/") + r.unit);
        EXPECT_EQ(grid.Text(r.row, 6), r.cost);
        EXPECT_EQ(grid.Cell(r.row, 6)->alignment, forms::kAlignRight);
    }
    EXPECT_EQ(grid.Text(8, 0), "合　計");
    EXPECT_EQ(grid.Text(8, 1), "合　計");
    // The unrounded costs add up to 2633.8, which also rounds to 2634, so this figure alone does
    // not tell which way the total was summed.
    EXPECT_EQ(grid.Text(8, 6), "2634");
    // Filling leaves the current cell on the first unit price, row 2 and column 4, the cell that
    // shows "20000".
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 4);

    // The total is the record's, not a sum the table makes.
    volume.m_dValues[CTarvoVolume::kTotalCostValue] = 9999.0;
    // A fresh grid, so the text can only come from the second filling. The item costs are
    // unchanged, and a total added up from them would still read 2634.
    forms::GridCells stored;
    FillCostResults(volume, stored);
    EXPECT_EQ(stored.Text(8, 6), "9999");
}

}  // namespace
}  // namespace abutment::ui::test
