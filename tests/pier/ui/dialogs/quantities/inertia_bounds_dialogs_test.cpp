// The superstructure's level-2 data "上部構造の慣性力ﾃﾞｰﾀ" are read with the ranges of its type pages,
// from the record, direction, motion type and footing side the page edits, and only where the page
// edits them: the column's sheet always, its Me with the eccentric moment and its ｋhcF, ｋhcG only
// where entered; the footing's sheet while its level-2 check is asked for, its types by the motion
// rule, no weights on piles.

#include "common/model/globals.h"
#include "common/ui/fields/range_check.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/checks/pier_inertia_bounds.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/inertia/eq_info_kh_page.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_inertia_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

int CountStarting(const std::vector<BoundedValue>& all, const std::string& prefix) {
    int count = 0;
    for (const BoundedValue& v : all)
        if (v.name.rfind(prefix, 0) == 0) ++count;
    return count;
}

// The table's range is the field's on the type page: bounds, both taken.
void ExpectPageRange(const BoundedValue& value, int id) {
    pier::EqInfoKhPagePresenter page;
    const fields::FieldSpec* field = page.Fields().Spec(id);
    ASSERT_NE(field, nullptr) << value.name;
    EXPECT_EQ(value.range.lower, field->range.lower) << value.name;
    EXPECT_EQ(value.range.upper, field->range.upper) << value.name;
    EXPECT_EQ(value.range.lowerOpen, (field->range.flags & fields::kLowerOpen) != 0) << value.name;
    EXPECT_EQ(value.range.upperOpen, (field->range.flags & fields::kUpperOpen) != 0) << value.name;
    EXPECT_TRUE(value.range.namesBelow) << value.name << ": no calculation names it below";
}

// Every value of a record apart: 1000·(direction+1) + 100·(side+1) + 10·(type+1) + the field.
void FillRecord(pier::CEqLV2SuperStructWeightInfo& record, int direction, int side) {
    for (std::size_t t = 0; t < 2; ++t) {
        const double base = 1000.0 * (direction + 1) + 100.0 * (side + 1) + 10.0 * static_cast<double>(t + 1);
        record.m_dWU[t] = base + 1;
        record.m_dMe[t] = base + 2;
        record.m_dHU[t] = base + 3;
        record.m_dKhcF[t] = (base + 4) / 10000.0;
        record.m_dKhcG[t] = (base + 5) / 10000.0;
    }
}

double Expected(int direction, int side, int type, int field) {
    const double v = 1000.0 * (direction + 1) + 100.0 * (side + 1) + 10.0 * (type + 1) + field;
    return field >= 4 ? v / 10000.0 : v;
}

TEST(PierInputBounds, TheColumnsSuperstructureInertiaDataAreReadWithTheirPagesRangesWhereThePageEditsThem) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    g_CodeEdition = 4;
    g_UnitSystem = 1;
    model.SetFoundationType(0);
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    for (int d = 0; d < 2; ++d) FillRecord(column.m_superWeight[static_cast<std::size_t>(d)], d, 0);
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(pier::kFootColumnLevel2Data, 1);  // the footing refers to the column's data: its own sheet is not asked for
    model.SetFootingOption(options);
    ASSERT_EQ(pier::calc::NeedsFootingLevel2Check(model, 0), 0);

    // Set automatically, without the eccentric moment: WU and ｈU of both types and directions.
    column.m_eqBasic.m_nKhcFGMode = 0;
    column.m_eqBasic.m_nEccentricMoment = 0;
    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    EXPECT_EQ(CountStarting(all, "上部構造の慣性力(柱) "), 8);
    EXPECT_EQ(CountStarting(all, "上部構造の慣性力(底版) "), 0) << "the footing's sheet is read where its form is not shown";
    const struct {
        const char* name;
        int direction, type, field, id;
        const char* unit;
    } automatic[] = {
        {"上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅠ WU", 0, 0, 1, pier::EqInfoKhPagePresenter::kWeight, "kN"},
        {"上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅡ ｈU", 0, 1, 3, pier::EqInfoKhPagePresenter::kHeight, "m"},
        {"上部構造の慣性力(柱) 橋軸直角方向 ﾀｲﾌﾟⅡ WU", 1, 1, 1, pier::EqInfoKhPagePresenter::kWeight, "kN"},
        {"上部構造の慣性力(柱) 橋軸直角方向 ﾀｲﾌﾟⅠ ｈU", 1, 0, 3, pier::EqInfoKhPagePresenter::kHeight, "m"},
    };
    for (const auto& r : automatic) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, Expected(r.direction, 0, r.type, r.field))
            << r.name << " is read from another direction, type or field";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        ExpectPageRange(*value, r.id);
    }

    // Entered on a direct foundation whose footing refers to the column, with the eccentric moment:
    // Me, ｋhcF and ｋhcG as well.
    column.m_eqBasic.m_nKhcFGMode = 1;
    column.m_eqBasic.m_nEccentricMoment = 1;
    all = pier::calc::PierInputValues(model);
    EXPECT_EQ(CountStarting(all, "上部構造の慣性力(柱) "), 20);
    const struct {
        const char* name;
        int direction, type, field, id;
    } entered[] = {
        {"上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅡ Me", 0, 1, 2, pier::EqInfoKhPagePresenter::kMoment},
        {"上部構造の慣性力(柱) 橋軸直角方向 ﾀｲﾌﾟⅠ ｋhcF", 1, 0, 4, pier::EqInfoKhPagePresenter::kKhcF},
        {"上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅡ ｋhcG", 0, 1, 5, pier::EqInfoKhPagePresenter::kKhcG},
    };
    for (const auto& r : entered) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, Expected(r.direction, 0, r.type, r.field))
            << r.name << " is read from another direction, type or field";
        ExpectPageRange(*value, r.id);
    }
    EXPECT_EQ(Find(all, "上部構造の慣性力(柱) 橋軸方向 ﾀｲﾌﾟⅡ Me")->unit, "kN·m");

    // Set automatically again: a ｋhcF the program computed is its own number, not read.
    column.m_eqBasic.m_nKhcFGMode = 0;
    column.m_superWeight[0].m_dKhcF = {1e300, 1e300};
    column.m_superWeight[1].m_dKhcG = {-5.0, 11.0};
    EXPECT_TRUE(pier::calc::PierInputWithinDialogs(model)) << "a coefficient the sheet does not edit is read";
    column.m_superWeight[1].m_dWU[1] = -1.0;
    const std::vector<BoundedValue> outside = input_bounds::Outside(pier::calc::PierInputValues(model));
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "上部構造の慣性力(柱) 橋軸直角方向 ﾀｲﾌﾟⅡ WU");
}

TEST(PierInputBounds, TheFootingsSuperstructureInertiaDataAreReadPerSideAndTypeWhereItsSheetEditsThem) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    g_CodeEdition = 4;
    g_UnitSystem = 0;
    model.SetFoundationType(0);
    pier::CFootingOption options;
    model.GetFootingOption(options);
    options.Set(pier::kFootColumnLevel2Data, 0);
    options.Set(pier::kFootKhcInput, 1);  // entered: the check asks for ｋhcF and ｋhcG
    model.SetFootingOption(options);
    for (int d = 0; d < 2; ++d)
        for (int side = 0; side < 2; ++side) FillRecord(model.GetLevel2SuperWeight(d, side), d, side);
    ASSERT_NE(pier::calc::NeedsFootingLevel2Check(model, 0), 0);

    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    // 2 directions × 2 sides × 2 types × 5 values.
    EXPECT_EQ(CountStarting(all, "上部構造の慣性力(底版) "), 40);
    const struct {
        const char* name;
        int direction, side, type, field, id;
        const char* unit;
    } read[] = {
        {"上部構造の慣性力(底版) 橋軸方向 ﾀｲﾌﾟⅠ(起点側) WU", 0, 0, 0, 1, pier::EqInfoKhPagePresenter::kWeight, "tf"},
        {"上部構造の慣性力(底版) 橋軸方向 ﾀｲﾌﾟⅡ(終点側) Me", 0, 1, 1, 2, pier::EqInfoKhPagePresenter::kMoment, "tf·m"},
        {"上部構造の慣性力(底版) 橋軸直角方向 ﾀｲﾌﾟⅠ(右側) ｈU", 1, 1, 0, 3, pier::EqInfoKhPagePresenter::kHeight, "m"},
        {"上部構造の慣性力(底版) 橋軸直角方向 ﾀｲﾌﾟⅡ(左側) ｋhcF", 1, 0, 1, 4, pier::EqInfoKhPagePresenter::kKhcF, ""},
        {"上部構造の慣性力(底版) 橋軸方向 ﾀｲﾌﾟⅠ(終点側) ｋhcG", 0, 1, 0, 5, pier::EqInfoKhPagePresenter::kKhcG, ""},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, Expected(r.direction, r.side, r.type, r.field))
            << r.name << " is read from another direction, side, type or field";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        ExpectPageRange(*value, r.id);
    }

    // The motion rule "type Ⅱ only" disables the type Ⅰ tabs: their values are not read.
    model.GetEqCaseRoot().m_nMotionRule = 2;
    all = pier::calc::PierInputValues(model);
    EXPECT_EQ(CountStarting(all, "上部構造の慣性力(底版) "), 20);
    EXPECT_EQ(Find(all, "上部構造の慣性力(底版) 橋軸方向 ﾀｲﾌﾟⅠ(起点側) WU"), nullptr);

    // On piles with the arbitrary dead loads the sheet is shown for the dead-load case alone: the
    // weights and Me are excluded, ｋhcF is computed, ｋhcG not asked for; nothing is read.
    model.GetEqCaseRoot().m_nMotionRule = 0;
    model.SetFoundationType(1);
    options.Set(pier::kFootDeadAnyloads, 1);
    model.SetFootingOption(options);
    ASSERT_NE(pier::calc::NeedsFootingLevel2Check(model, 0), 0);
    for (int d = 0; d < 2; ++d)
        for (int side = 0; side < 2; ++side) {
            model.GetLevel2SuperWeight(d, side).m_dWU = {1e300, -1e300};
            model.GetLevel2SuperWeight(d, side).m_dMe = {1e300, -1e300};
        }
    EXPECT_EQ(CountStarting(pier::calc::PierInputValues(model), "上部構造の慣性力(底版) "), 0)
        << "a value the footing's sheet excludes on piles is read";
    EXPECT_TRUE(pier::calc::PierInputWithinDialogs(model));
}

}  // namespace
}  // namespace pier_inertia_bounds_test
