// The column's level-1 shear check run from the model root on the small pier, its forces from the
// model: the shear at each position is the superstructure's horizontal reaction 200 kN and, in a
// seismic case, the inertia of the body above the position (kh 0.2).
//
// The column is that of the level-1 column tests (1.5 m along the bridge axis × 1.2 m across, its
// RC section 1200 wide with the bars 100 deep in 1500); on the small pier it stands 6 m high under the cap beam of 1004.5 kN
// (612.5 + 392.0). At the base the seismic case carries 200 + 0.2·612.5 (122.5) + 0.2·392.0 (78.4)
// + 0.2·1.2·1.5·6·24.5 (52.9) = 453.8; τm = S/(b·d) = S·1000/(1200·1400):
// 200 → 0.119, 453.8 → 0.270 (N/mm²), the latter above τa1 = 0.23.

#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/steel_bar_table_scope.h"
#include "pier/calc/column/column_fixture.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::calc {
namespace {

class ColumnShearOfTheModel : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        g_CodeEdition = 2;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        pier_calc_test::ShapeSmallPier(model);
        pier_calc_test::NarrowTheColumn(model);
        for (CaseInertiaDirection inertia : {CaseInertiaDirection::None, CaseInertiaDirection::Left})
            model.AddCalcCase(0, pier_calc_test::MakeCase(inertia, 3000.0, 1000.0, 200.0));

        CPierColumnInfo& column = model.GetColumnInfo();
        column.m_bEarthPressForce = 0;
        column.AddSection(column_test::Section(ColumnSectionKind::kBaseSection, 0.0));
        column_test::GiveShearMaterial(column);
        // The bending check's base results, with the base shears that the model's forces give.
        const double baseShear[] = {200.0, 453.8};
        for (int i = 0; i < 2; ++i) {
            auto result = std::make_unique<CRcColumnMomentResult>();
            result->SetCaseIndex(i);
            result->SetInertiaDirection(i);
            result->SetShear(baseShear[i]);
            column.GetSection(0, 1)->AddResult(0, std::move(result));
        }
        column.SetMomentDone(1);
        ASSERT_EQ(column.BuildShearCases(), 1);
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    CTarvoPCalc model;
};

TEST_F(ColumnShearOfTheModel, ShearOfTheModelsCasesAlongTheColumn) {
    CPierColumnInfo& column = model.GetColumnInfo();
    int needsBars = 0;
    ASSERT_EQ(model.CalcColumnShearCase(column, 0, 0, needsBars), 1);
    EXPECT_EQ(needsBars, 0);
    const CColumnShearCaseInfo& ordinary = *column.GetShearCase(0, 0);
    ASSERT_GT(ordinary.GetCount(), 2u);
    for (std::size_t i = 0; i < ordinary.GetCount(); ++i)
        EXPECT_DOUBLE_EQ(ordinary.GetPosition(static_cast<std::ptrdiff_t>(i))->m_result.m_dTauM, 0.119) << i;

    ASSERT_EQ(model.CalcColumnShearCase(column, 0, 1, needsBars), 1);
    EXPECT_EQ(needsBars, 1);
    const CColumnShearCaseInfo& seismic = *column.GetShearCase(0, 1);
    EXPECT_DOUBLE_EQ(seismic.GetPosition(0)->m_result.m_dTauM, 0.270);
    // Higher up less of the column's weight swings: the shear falls towards the top.
    EXPECT_LT(seismic.GetPosition(static_cast<std::ptrdiff_t>(seismic.GetCount() - 1))->m_result.m_dTauM, 0.270);

    // Both base shears are positive: the seismic case governs that sign, and the check is done.
    ASSERT_EQ(model.FindGoverningColumnShearCases(0, column), 1);
    EXPECT_EQ(column.IsShearDone(), 1);
    EXPECT_EQ(column.GetGoverningShear(0, 1)->m_nCaseIndex, 1);
    EXPECT_EQ(column.GetGoverningShear(0, 0)->m_nShearCase, -1);
}

}  // namespace
}  // namespace pier::calc
