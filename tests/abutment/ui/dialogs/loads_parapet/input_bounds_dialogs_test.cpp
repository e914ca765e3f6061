// The ranges an abutment document's values are read with (abutment/calc/checks/abutment_input_bounds.h)
// are the ranges their dialogs take: the quantity data, the cost grid's unit prices and the pile
// arrangement's diameter (whose lower bound, 0, stands for a diameter not entered yet and is taken).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads_parapet/abutment_cost_grid.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using input_bounds::BoundedValue;

const BoundedValue* Find(const std::vector<BoundedValue>& all, const std::string& name) {
    for (const BoundedValue& v : all)
        if (v.name == name) return &v;
    return nullptr;
}

std::string WithoutMnemonic(std::string label) {
    const std::size_t at = label.rfind("(&");
    return at == std::string::npos ? label : label.substr(0, at);
}

TEST(AbutmentInputBounds, EveryRangeIsTheRangeItsDialogTakes) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    model.SetFoundationType(1);
    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);

    for (const VolumeDataField& field : abutment::ui::AbutmentVolumeDataLayout().fields) {
        const BoundedValue* value = Find(all, WithoutMnemonic(field.label));
        ASSERT_NE(value, nullptr) << field.label << " is not read with its range";
        EXPECT_EQ(value->range.lower, 0.0) << field.label;
        EXPECT_EQ(value->range.upper, field.upper) << field.label;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << field.label;
    }

    // Every row of the grid, and no other price.
    const CostGridSpec grid = abutment::ui::AbutmentCostGrid();
    int prices = 0;
    for (const BoundedValue& v : all) {
        if (v.name.rfind("単価 ", 0) != 0) continue;
        ++prices;
        EXPECT_EQ(v.range.upper, CostCalcPresenter::kMaxPrice) << v.name;
        EXPECT_EQ(v.range.lower, 0.0) << v.name;
    }
    EXPECT_EQ(prices, static_cast<int>(grid.rows.size()));
    for (const CostRow& row : grid.rows)
        EXPECT_NE(Find(all, std::string("単価 ") + row.group + " " + row.part), nullptr) << row.group << " " << row.part;

    const BoundedValue* diameter = Find(all, "杭径 D");
    ASSERT_NE(diameter, nullptr);
    EXPECT_EQ(diameter->range.upper, piles::kAbutmentPileArrangement.diameterUpper);
}

}  // namespace
