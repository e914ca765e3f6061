// The abutment's quantity-data, quantity and cost forms: "-" until the quantities exist, then the
// record's values in the forms' patterns, always in the gravitational system's units.

#include <string>

#include <gtest/gtest.h>

#include "abutment/model/structure/volume.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "common/model/globals.h"
#include "tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// Quantities as a calculation would leave them: wall and footing concrete, formwork of both,
// reinforcement of both, excavation; unit prices and costs of the concrete items.
void FillQuantityRecord(CTarvoVolume& v) {
    // 123.45 is picked for its second decimal: a form that rounds to one place shows 123.5, while
    // one that cuts the digit off would show 123.4.
    v.m_dQuantity[CTarvoVolume::kConcreteRow][CTarvoVolume::kWallPart] = 123.45;
    v.m_dQuantity[CTarvoVolume::kConcreteRow][CTarvoVolume::kFootingPart] = 200.0;
    // Wall 150.0 and footing 60.5 differ, so the expected 210.5 can only come from adding both
    // parts.
    v.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kWallPart] = 150.0;
    v.m_dQuantity[CTarvoVolume::kFormworkRow][CTarvoVolume::kFootingPart] = 60.5;
    v.m_dQuantity[CTarvoVolume::kRebarRow][CTarvoVolume::kWallPart] = 12.3;
    v.m_dQuantity[CTarvoVolume::kRebarRow][CTarvoVolume::kFootingPart] = 20.0;
    v.m_dValues[CTarvoVolume::kExcavationValue] = 987.6;
    v.m_dUnitPrice[1] = 25000.0;
    // The cost is stored by hand and not worked out here. The form is expected to show this 3086,
    // not the product 123.45 x 25000 = 3086250, so the test does not depend on the calculation.
    v.m_dCost[1] = 3086.0;
    v.m_dValues[CTarvoVolume::kTotalCostValue] = 3086.0;
}

TEST(TamsoloQuantityForms, BeforeTheQuantitiesOnlyTheStoredPricesShow) {
    TamsoloFormContext context;
    g_UnitSystem = 1;  // an SI document: the units stay gravitational
    // The price index is not the grid row: index 10 is expected on row 7 and index 1 on row 2.
    context.Model().GetVolume().m_dUnitPrice[10] = 1500.0;
    CFDataVolumeCalc quantities(context);
    quantities.OnInitialUpdate();
    CFDataCostCalc cost(context);
    cost.OnInitialUpdate();
    const forms::GridCells& q = quantities.Shown().Grid();
    const forms::GridCells& c = cost.Shown().Grid();
    EXPECT_EQ(q.Rows(), 8);
    EXPECT_EQ(c.Rows(), 9);
    // Rows 2 to 7 are the six items both grids share. The cost grid has one more row, 8, for the
    // total, hence 9 rows against 8.
    for (int row = 2; row <= 7; ++row) {
        EXPECT_EQ(q.Text(row, 2), "-");
        EXPECT_EQ(c.Text(row, 2), "-");
        EXPECT_EQ(c.Text(row, 6), "-");
    }
    EXPECT_EQ(c.Text(8, 6), "-");
    // Numbers in the cost grid are padded to ten characters, here six blanks and four digits, so
    // the blanks are part of the comparison.
    EXPECT_EQ(c.Text(7, 4), "      1500");
    // A price that was never entered shows as 0, not as "-", because prices are input and do not
    // wait for the calculation.
    EXPECT_EQ(c.Text(2, 4), "         0");
    const char* units[] = {"m3", "m3", "m2", "tf", "tf", "m3"};
    for (int row = 2; row <= 7; ++row) {
        EXPECT_EQ(q.Text(row, 3), units[row - 2]);
        EXPECT_EQ(c.Text(row, 3), units[row - 2]);
        // The price unit is the yen prefix plus the unit of the same row, so row 4 expects 円/m2.
        EXPECT_EQ(c.Text(row, 5), std::string("円/") + units[row - 2]);
    }
    EXPECT_EQ(q.Text(4, 1), "普通型枠");
    EXPECT_EQ(q.Text(5, 0), "鉄筋");
    EXPECT_EQ(q.Text(7, 0), "掘削");
    EXPECT_EQ(c.Text(8, 0), "合　計");
    EXPECT_TRUE(q.MergeFixedOnly());
    EXPECT_TRUE(c.MergeFixedOnly());
}

TEST(TamsoloQuantityForms, CalculatedQuantitiesAndCostsShowInTheirPatterns) {
    TamsoloFormContext context;
    FillQuantityRecord(context.Model().GetVolume());
    // Filling the record is not enough: the forms go by this result bit, and without it the
    // quantity cells are expected to stay "-".
    context.Model().SetCalcDone(0x800, 1);
    CFDataVolumeCalc quantities(context);
    quantities.OnInitialUpdate();
    const forms::GridCells& q = quantities.Shown().Grid();
    EXPECT_EQ(q.Text(2, 2), "123.5");  // 123.45 to one place
    EXPECT_EQ(q.Cell(2, 2)->alignment, forms::kAlignRight);
    EXPECT_EQ(q.Text(4, 2), "210.5");  // the wall's and the footing's formwork together
    EXPECT_EQ(q.Text(7, 2), "987.6");
    CFDataCostCalc cost(context);
    cost.OnInitialUpdate();
    const forms::GridCells& c = cost.Shown().Grid();
    // The same 123.5 stands without padding in the quantity grid but is padded to ten characters
    // here.
    EXPECT_EQ(c.Text(2, 2), "     123.5");
    EXPECT_EQ(c.Text(2, 4), "     25000");
    EXPECT_EQ(c.Text(2, 6), "      3086");
    // Only one item has a cost, so the total equals that item's cost.
    EXPECT_EQ(c.Text(8, 6), "      3086");
}

TEST(TamsoloQuantityForms, TheQuantityDataShowTrimmedWithTheReinforcementInTfPerCubicMetre) {
    TamsoloFormContext context;
    g_UnitSystem = 1;
    CTarvoVolume& v = context.Model().GetVolume();
    v.m_dValues[CTarvoVolume::kSlopeAngleValue] = 30.0;
    v.m_dValues[CTarvoVolume::kExcavationDepthValue] = 2.5;
    v.m_dValues[CTarvoVolume::kExcavationMarginValue] = 1.0;
    v.m_dValues[CTarvoVolume::kExcavationSlopeValue] = 0.5;
    v.m_dValues[CTarvoVolume::kWallRebarRateValue] = 0.1;
    v.m_dValues[CTarvoVolume::kFootingRebarRateValue] = 0.08;
    CFDataVolume form(context);
    form.OnInitialUpdate();
    const forms::FormDisplay& shown = form.Shown();
    // The number of decimals belongs to the field: two for the angle and the slope, three for
    // depth, margin and reinforcement rates. So 30.0 reads 30.00 and 2.5 reads 2.500.
    EXPECT_EQ(shown.Text(CFDataVolume::kSlope), "30.00");
    EXPECT_EQ(shown.Text(CFDataVolume::kDepth), "2.500");
    EXPECT_EQ(shown.Text(CFDataVolume::kMargin), "1.000");
    EXPECT_EQ(shown.Text(CFDataVolume::kExcavationSlope), "0.50");
    EXPECT_EQ(shown.Text(CFDataVolume::kWallRebar), "0.100");
    EXPECT_EQ(shown.Text(CFDataVolume::kFootingRebar), "0.080");
    // The unit stays tf although the document was set to unit system 1 above.
    EXPECT_EQ(shown.Text(CFDataVolume::kWallRebarUnit), "tf/@RU[m][3]");
    EXPECT_EQ(shown.Text(CFDataVolume::kFootingRebarUnit), "tf/@RU[m][3]");
}

}  // namespace
}  // namespace abutment::ui::test
