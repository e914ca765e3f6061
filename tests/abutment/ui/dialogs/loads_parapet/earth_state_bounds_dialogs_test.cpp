// The abutment's earth pressures whose coefficients are computed are read with their coefficient
// sheets' state pages: behind the abutment, behind the step and for the wall with "常時", "地震時" and
// the surcharges of the level-1 sheets; the parapet's "胸壁設計用土圧" while computed with its δ but,
// as its sheet "土圧の設定" has them, no passive δ and no surcharge; nothing of a record whose
// coefficients or forces are entered. Which fields each sheet edits is pinned against the sheets
// themselves in common_ui_tests (EarthStateBounds.*).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/earth/abut_ep_sheet_layout.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment_earth_state_bounds_tests {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// The state pages' values of an item and state (the entered forces share the item's and the
// state's names; the pages' labels tell).
int CountStarting(const std::vector<BoundedValue>& all, const std::string& prefix) {
    int count = 0;
    for (const BoundedValue& v : all)
        if (v.name.rfind(prefix, 0) == 0 &&
            (v.name.find("壁面摩擦角δ") != std::string::npos || v.name.find("過載荷重強度ｑ") != std::string::npos))
            ++count;
    return count;
}

void SetApart(CEarthPressInfo& record, double base) {
    record.m_nInputMethod = 0;
    record.m_nWallFrictionRule = 2;
    record.m_nActivePassiveRule = 0;
    record.m_dDeltaActive = base + 1, record.m_dDeltaPassive = base + 2, record.m_dQ = base + 3;
    record.m_dDeltaActiveSeismic = base + 4, record.m_dDeltaPassiveSeismic = base + 5, record.m_dQSeismic = base + 6;
    record.m_dDeltaActiveSeismicPeak = base + 7;
}

TEST(AbutmentInputBounds, ComputedEarthPressuresStatePagesAreReadWithTheSheetTheirItemOpens) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    g_CodeEdition = 4;
    g_UnitSystem = 0;
    namespace EarthPressMember = abutment::calc::EarthPressMember;
    using abutment::calc::GetEarthPressInfo;
    SetApart(GetEarthPressInfo(model, EarthPressMember::Footing, 1, 1), 10.0);
    SetApart(GetEarthPressInfo(model, EarthPressMember::Footing, 0, 1), 20.0);
    SetApart(GetEarthPressInfo(model, EarthPressMember::Wall, 1, 1), 30.0);
    SetApart(model.GetParapetInfo().m_earthPressure, 40.0);
    model.GetParapetInfo().m_nEarthPressureMode = 0;
    // The sheets the items open: the level-1 ones edit the surcharges, the parapet's does not.
    ASSERT_TRUE(abutment::ui::AbutEpSheetLayoutOf("CPSheetColumnEpInfoCalcKA", 4).surchargeEditable);
    ASSERT_TRUE(abutment::ui::AbutEpSheetLayoutOf("CPSheetTarvoEpInfoCalcKA", 4).surchargeEditable);
    ASSERT_FALSE(abutment::ui::AbutEpSheetLayoutOf("CPSheetEpInfoCalcKA", 4).surchargeEditable);

    const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
    const struct {
        std::string name;
        double value;
        const char* unit;
    } read[] = {
        {"橋台背面土圧 常時 壁面摩擦角δ(受働土圧)", 12.0, "度"},
        {"橋台背面土圧 地震時 壁面摩擦角δ(主働土圧) φpeak", 17.0, "度"},
        {"橋台背面土圧 地震時 壁面摩擦角δ(主働土圧) φres", 14.0, "度"},
        {"段差背面土圧 常時 過載荷重強度ｑ", 23.0, "tf/m2"},
        {"段差背面土圧 地震時 壁面摩擦角δ(受働土圧)", 25.0, "度"},
        {"竪壁設計用土圧 地震時 過載荷重強度ｑ", 36.0, "tf/m2"},
        {"胸壁設計用土圧 常時 壁面摩擦角δ(主働土圧)", 41.0, "度"},
        {"胸壁設計用土圧 地震時 壁面摩擦角δ(主働土圧) φres", 44.0, "度"},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another record, state or field";
        EXPECT_EQ(value->unit, r.unit) << r.name;
        EXPECT_EQ(value->range.upper, r.unit[0] == 't' ? 100000.0 : 85.0) << r.name;
    }
    // The parapet: the active δ of both states (φpeak and φres on the newest page), nothing else.
    EXPECT_EQ(CountStarting(all, "胸壁設計用土圧 常時 "), 1);
    EXPECT_EQ(CountStarting(all, "胸壁設計用土圧 地震時 "), 2);

    // The parapet's coefficients entered ("土圧係数の設定" edits KA and δ), the wall's forces entered:
    // neither is read with the coefficient sheet.
    model.GetParapetInfo().m_nEarthPressureMode = 1;
    GetEarthPressInfo(model, EarthPressMember::Wall, 1, 1).m_nInputMethod = 1;
    const std::vector<BoundedValue> after = abutment::calc::AbutmentInputValues(model);
    EXPECT_EQ(CountStarting(after, "胸壁設計用土圧 常時 ") + CountStarting(after, "胸壁設計用土圧 地震時 "), 0);
    EXPECT_EQ(CountStarting(after, "竪壁設計用土圧 常時 ") + CountStarting(after, "竪壁設計用土圧 地震時 "), 0);
}

}  // namespace
}  // namespace abutment_earth_state_bounds_tests
