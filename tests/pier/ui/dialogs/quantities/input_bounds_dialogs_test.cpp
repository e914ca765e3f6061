// The ranges a pier document's values are read with (pier/calc/checks/pier_input_bounds.h) are the
// ranges their dialogs take: the quantity data, the cost grid's unit prices, the pile arrangement's
// diameter. A dialog whose range changes without the table would name values the dialog accepts,
// or let through values it refuses.

#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"
#include "common/ui/dialogs/quantities/cost_calc_presenter.h"
#include "common/ui/dialogs/quantities/volume_data_presenter.h"
#include "common/ui/fields/range_check.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/tarvo_pcalc.h"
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

// "掘削余裕幅 ｄ(&D)" → "掘削余裕幅 ｄ".
std::string WithoutMnemonic(std::string label) {
    const std::size_t at = label.rfind("(&");
    return at == std::string::npos ? label : label.substr(0, at);
}

TEST(PierInputBounds, EveryRangeIsTheRangeItsDialogTakes) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    model.SetFoundationType(1);  // the pile arrangement's values count on piles
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    for (const VolumeDataField& field : VolumeDataPresenter::PierLayout().fields) {
        const BoundedValue* value = Find(all, WithoutMnemonic(field.label));
        ASSERT_NE(value, nullptr) << field.label << " is not read with its range";
        EXPECT_EQ(value->range.lower, 0.0) << field.label;
        EXPECT_EQ(value->range.upper, field.upper) << field.label;
        EXPECT_FALSE(value->range.lowerOpen || value->range.upperOpen) << field.label << ": the dialog takes both bounds";
    }

    int prices = 0;
    for (const BoundedValue& v : all) {
        if (v.name.rfind("単価 ", 0) != 0) continue;
        ++prices;
        EXPECT_EQ(v.range.lower, 0.0) << v.name;
        EXPECT_EQ(v.range.upper, CostCalcPresenter::kMaxPrice) << v.name;
        EXPECT_EQ(v.unit, "円");
    }
    EXPECT_EQ(prices, 9) << "a rectangular solid column prices nine rows of the grid";

    const BoundedValue* diameter = Find(all, "杭径 D");
    ASSERT_NE(diameter, nullptr);
    EXPECT_EQ(diameter->range.upper, piles::kPierPileArrangement.diameterUpper);
    EXPECT_EQ(piles::kPierPileArrangement.diameterFlags, fields::kBothClosed);
    EXPECT_FALSE(diameter->range.lowerOpen || diameter->range.upperOpen);
}

}  // namespace
