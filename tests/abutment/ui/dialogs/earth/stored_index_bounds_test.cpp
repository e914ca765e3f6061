// Values no dialog types that a calculation reads, against the ranges the program gives them: the
// footing's level-2 "任意死荷重を計算する荷重ｹｰｽ" within the level-1 cases of its direction (as the
// data dialog's number field takes it, 0 for none), and a wall hoop range's bar area within the
// steel-bar table's largest bar (as "帯鉄筋の修正" sets it from its drop-down).

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/footing/horizont_endurance.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"
#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/largest_bar.h"
#include "common/rc/steel_bar_table_scope.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace abutment_stored_index_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

TEST(AbutmentInputBounds, TheFootingsLevel2DeadLoadCaseIsReadWithinTheCasesOfItsDirectionAsItsDialogTakesIt) {
    test_support::GlobalsScope globals;
    abutment::CTarvoACalc model;
    // Three cases along the bridge axis, one across it.
    for (const int direction : {0, 0, 0, 1}) {
        auto c = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        c->m_strName = "常時";
        model.GetCalcCases().AddCalcCase(direction, std::move(c));
    }
    abutment::ui::FootingLevel2DataBlock block;
    block.caseNames = {"a", "b", "c"};
    abutment::ui::FootingLevel2DataPresenter dialog(block);
    const fields::FieldSpec* fieldSpec = dialog.Fields().Spec(abutment::ui::FootingLevel2DataPresenter::kCaseNumberId);
    ASSERT_NE(fieldSpec, nullptr);
    const struct {
        int direction;
        int index;  // as stored, −1 none
        bool within;
    } rows[] = {{0, -1, true}, {0, 0, true}, {0, 2, true}, {0, 3, false}, {0, -2, false},
                {1, 0, true},  {1, 1, false}, {1, -1, true}};
    const char* const names[] = {"任意死荷重を計算する荷重ｹｰｽ 橋軸方向", "任意死荷重を計算する荷重ｹｰｽ 橋軸直角方向"};
    for (const auto& row : rows) {
        abutment::CHorizontEnduranceInfo& info = model.GetHorizontEnduranceInfo();
        info.m_data[0].m_nCaseIndex = row.direction == 0 ? row.index : -1;
        info.m_data[1].m_nCaseIndex = row.direction == 1 ? row.index : -1;
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        const BoundedValue* v = Find(all, names[row.direction]);
        ASSERT_NE(v, nullptr) << names[row.direction] << " is not read";
        EXPECT_EQ(v->value, row.index + 1) << names[row.direction] << " is not the number the dialog shows (from 1)";
        EXPECT_EQ(v->range.Holds(v->value), row.within)
            << names[row.direction] << " index " << row.index << " is " << (row.within ? "refused" : "accepted")
            << " against " << (row.direction == 0 ? 3 : 1) << " cases";
        if (row.direction == 0) {
            EXPECT_EQ(v->range.lower, fieldSpec->range.lower) << "the dialog's lower bound (0: none)";
            EXPECT_EQ(v->range.upper, fieldSpec->range.upper) << "the dialog's bound, the number of cases";
        }
    }
}

TEST(AbutmentInputBounds, AWallHoopRangesBarAreaIsReadUpToTheSteelTablesLargestBar) {
    test_support::GlobalsScope globals;
    LoadSteelBarTable();
    for (const int unitSystem : {1, 0}) {
        SCOPED_TRACE(unitSystem);
        abutment::CTarvoACalc model;
        g_UnitSystem = unitSystem;  // after the model, which takes the program's default
        // D51 is the table's largest bar: π/4 × 50.8² = 2026.8, tabled 2027 mm², 20.27 cm².
        const double largest = SteelBarTableLargestBarArea();
        EXPECT_DOUBLE_EQ(largest, unitSystem == 1 ? 2027.0 : 20.27)
            << "the largest bar of the steel-bar table is not D51";
        abutment::CAbutTWallInfo& wall = model.GetWallInfo();
        wall.InsertShearBarRange(std::make_unique<CRcShearStArrInfo>(), 0);
        // The largest bar the hoop dialog offers is stored and read as within.
        abutment::ui::WallHoopPresenter dialog;
        abutment::ui::WallHoopPresenter::Setup setup;
        setup.grade = "SD345";
        setup.upper = 10.0;
        setup.end = 10.0;
        setup.unitSystem = unitSystem;
        dialog.CopyIn(setup, *wall.GetShearBarRange(0));
        ASSERT_FALSE(dialog.Bars().empty());
        dialog.SelectBar(static_cast<int>(dialog.Bars().size()) - 1);
        const std::string name = "竪壁 帯鉄筋 No.1 鉄筋1本の断面積";
        const std::vector<BoundedValue> all = abutment::calc::AbutmentInputValues(model);
        const BoundedValue* v = Find(all, name);
        ASSERT_NE(v, nullptr) << name << " is not read";
        EXPECT_EQ(v->value, wall.GetShearBarRange(0)->m_dBarArea) << name << " is read from another slot";
        EXPECT_EQ(v->range.upper, largest) << name << ": up to the table's largest bar";
        EXPECT_TRUE(v->range.Holds(v->value)) << "the largest bar the dialog offers is refused";
        EXPECT_FALSE(v->range.Holds(largest * 1.01)) << "a bar larger than any of the table is accepted";
        EXPECT_TRUE(v->range.Holds(0.0)) << "a range not laid yet holds 0";
    }
}

}  // namespace
}  // namespace abutment_stored_index_bounds_test
