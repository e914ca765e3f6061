// The pier's earth pressures behind the step whose coefficients are computed are read with their
// coefficient sheets' state pages: each record with the sheet its item opens (the column's and the
// step's level-1 sheets with "常時" and the surcharges, the level-2 sheets with "地震時" alone), each
// value from its own record, none while the forces are entered. Which fields each sheet edits is
// pinned against the sheets themselves in common_ui_tests (EarthStateBounds.*).

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_earth_state_bounds_tests {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// Computed, δ entered, every state slot apart by the record's base.
void SetApart(CEarthPressInfo& record, double base) {
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 2;
    record.m_nActivePassiveRule = 0;
    record.m_dDeltaActive = base + 1, record.m_dDeltaPassive = base + 2, record.m_dQ = base + 3;
    record.m_dDeltaActiveSeismic = base + 4, record.m_dDeltaPassiveSeismic = base + 5, record.m_dQSeismic = base + 6;
}

TEST(PierInputBounds, ComputedStepEarthPressuresStatePagesAreReadWithTheSheetTheirItemOpens) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    g_CodeEdition = 3;
    g_UnitSystem = 1;
    namespace member = pier::calc::StepPressureMember;
    SetApart(*pier::calc::GetStepEarthPressInfo(model, member::Column, 1), 10.0);
    SetApart(*pier::calc::GetStepEarthPressInfo(model, member::Column, 0), 20.0);
    SetApart(*pier::calc::GetStepEarthPressInfo(model, member::Footing, 1), 30.0);
    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    const std::string c1 = "柱の設計用段差背面土圧(ﾚﾍﾞﾙ1) ", c2 = "柱の設計用段差背面土圧(ﾚﾍﾞﾙ2) ", f1 = "段差背面土圧 ";
    const struct {
        std::string name;
        double value;
        const char* unit;
    } read[] = {
        {c1 + "常時 壁面摩擦角δ(主働土圧)", 11.0, "度"},  {c1 + "常時 壁面摩擦角δ(受働土圧)", 12.0, "度"},
        {c1 + "常時 過載荷重強度ｑ", 13.0, "kN/m2"},       {c1 + "地震時 壁面摩擦角δ(主働土圧)", 14.0, "度"},
        {c1 + "地震時 過載荷重強度ｑ", 16.0, "kN/m2"},     {c2 + "地震時 壁面摩擦角δ(受働土圧)", 25.0, "度"},
        {f1 + "常時 壁面摩擦角δ(主働土圧)", 31.0, "度"},   {f1 + "地震時 過載荷重強度ｑ", 36.0, "kN/m2"},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another record, state or field";
        EXPECT_EQ(value->unit, r.unit) << r.name;
    }
    // The level-2 sheet has no "常時" and shows the surcharge read-only.
    EXPECT_EQ(Find(all, c2 + "常時 壁面摩擦角δ(主働土圧)"), nullptr);
    EXPECT_EQ(Find(all, c2 + "地震時 過載荷重強度ｑ"), nullptr) << "the level-2 sheet does not edit the surcharge";

    // Forces entered on the column's level-1 record: its state pages are not read; δ by a rule word
    // ("土と土") on the footing's: only its surcharges.
    pier::calc::GetStepEarthPressInfo(model, member::Column, 1)->m_nInputMethod = 1;
    pier::calc::GetStepEarthPressInfo(model, member::Footing, 1)->m_nWallFrictionRule = 0;
    // (The entered forces share the item's and the state's names; the state pages' labels tell.)
    const auto statePage = [](const std::string& name) {
        return name.find("壁面摩擦角δ") != std::string::npos || name.find("過載荷重強度ｑ") != std::string::npos;
    };
    int column1 = 0, footing1 = 0;
    for (const BoundedValue& v : pier::calc::PierInputValues(model)) {
        if (v.name.rfind(c1, 0) == 0 && statePage(v.name)) ++column1;
        if (v.name.rfind(f1, 0) == 0 && statePage(v.name)) ++footing1;
    }
    EXPECT_EQ(column1, 0) << "a record whose forces are entered is read with the coefficient sheet";
    EXPECT_EQ(footing1, 2) << "with δ by its rule only the two surcharges are edited";
}

}  // namespace
}  // namespace pier_earth_state_bounds_tests
