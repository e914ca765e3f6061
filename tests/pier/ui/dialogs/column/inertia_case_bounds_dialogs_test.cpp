// The inertia sheets' "RD/任意死荷重を計算する荷重ｹｰｽ" is read with the range of the sheet's number field:
// from 0 (none) to the cases of the record's direction, counted from 1, from the record's own slot.

#include "common/model/document/input_bounds.h"
#include "common/model/globals.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/inertia/inertia_host_page.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pier_inertia_case_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// Each row stores one case index in the model, collects the pier's input values, picks out the
// entry by its name and compares its value and range with those of a page presenter filled for the
// same direction.
TEST(PierInputBounds, TheInertiaSheetsDeadLoadCaseIsReadWithinTheCasesOfItsDirectionAsItsNumberFieldTakesIt) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    // Two cases along the bridge axis, four across it.
    for (const int direction : {0, 0, 1, 1, 1, 1}) {
        auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
        c->m_strName = "常時";
        model.AddCalcCase(direction, std::move(c));
    }
    // Indexed by direction, so the order must stay 0, then 1.
    const char* const names[] = {"任意死荷重を計算する荷重ｹｰｽ 柱 橋軸方向", "任意死荷重を計算する荷重ｹｰｽ 柱 橋軸直角方向"};
    // The rows sit on both sides of each limit. With two cases in direction 0, index 1 reads as 2
    // and fits, while index 2 reads as 3 and does not. Index 3 in direction 1 reads as 4, which
    // fits only if that direction's own four cases are counted.
    const struct {
        int direction;
        int index;  // as stored, −1 none
        bool within;
    } rows[] = {{0, -1, true}, {0, 1, true}, {0, 2, false}, {1, 3, true}, {1, 4, false}, {1, -2, false}};
    for (const auto& row : rows) {
        // The model is shared by all rows, so the other direction is set back to none and no index
        // from an earlier row remains.
        for (int d = 0; d < 2; ++d)
            model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)].m_nDeadLoadCase =
                d == row.direction ? row.index : -1;
        const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
        const BoundedValue* v = Find(all, names[row.direction]);
        ASSERT_NE(v, nullptr) << names[row.direction] << " is not read";
        // Holds for the rows out of range too: index -2 must come through as -1, not clamped to 0.
        EXPECT_EQ(v->value, row.index + 1) << names[row.direction] << " is not the number the sheet shows (from 1)";
        EXPECT_EQ(v->range.Holds(v->value), row.within)
            << names[row.direction] << " index " << row.index << " is " << (row.within ? "refused" : "accepted");
        // The sheet's number field, given the direction's cases.
        pier::InertiaHostPagePresenter page(pier::InertiaHostKind::Column, false, row.direction);
        pier::InertiaPageInputs inputs;
        // The names may repeat, since the test needs only as many entries as the direction has
        // cases.
        inputs.caseNames.assign(model.GetCalcCaseCount(row.direction), "常時");
        page.CopyIn(inputs);
        const fields::FieldSpec* fieldSpec = page.Fields().Spec(pier::InertiaHostPagePresenter::kCaseNumber);
        ASSERT_NE(fieldSpec, nullptr);
        EXPECT_EQ(v->range.lower, fieldSpec->range.lower) << names[row.direction] << ": the field's lower bound (0, none)";
        EXPECT_EQ(v->range.upper, fieldSpec->range.upper) << names[row.direction] << ": the field's bound, the cases";
    }
}

}  // namespace
}  // namespace pier_inertia_case_bounds_test
