// The section-change write-up of a change the program computes (half of the base section's bars on
// every face, anchored), read back against the rules of the change position worked by hand from the
// values the same table prints: from H8 hi = h·(1 − Myi/(2·MyB)) + D; before H8 ho' = max(ho, ho1),
// ho' + la, the anchorage hx = max(ho' + la, the σs = σsa/2 position), and at that second position
// the bars' stress within half the allowable of the governing case.

#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "pier/calc/column/column_section_change.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column/column_level1_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace report_test {
namespace column_level1_changes_calc_test {

using pier::ColumnLevel1Changes;
using report_fixtures::Fixture;

class ComputedChange : public testing::Test {
protected:
    // The fixture's column with hoop ties of D16 at 150 mm (the yield moments need them) and a section
    // change computed as the bending check's wizard computes it. False when the calculation fails.
    bool Open(Fixture fixture) {
        bench.Open(fixture);
        pier::CTarvoPCalc& model = bench.document.GetModel();
        pier::CPierColumnInfo& column = model.GetColumnInfo();
        column.m_bSymmetricAxis = 0;
        for (int d = 0; d < 2; ++d) {
            auto ties = std::make_unique<CRcShearConfinedArrInfo>();
            ties->m_dTieBarArea = Area(198.6);
            ties->m_dTieSpacing = Length(150.0);
            ties->m_dTieLength = Length(2000.0);
            ties->CalcVolumetricRatio();
            ties->m_dTheta = 90.0;
            ties->m_dAw = Area(397.2);
            ties->m_dSpacing = Length(150.0);
            column.InsertTie(d, std::move(ties), -1);
        }
        std::unique_ptr<pier::CColumnMomentRoot> change = pier::CPierColumnInfo::CreateSection(1);
        change->CopyFrom(*column.GetSection(0, 1));
        change->m_nSectionKind = pier::ColumnSectionKind::kChangeSection;
        std::unique_ptr<CRcBase> reduced = column.GetSection(0, 1)->GetSection()->Clone();
        for (int face = 0; face < 4; ++face) {
            CRcSteelBarInfo* layer = reduced->GetBarLayout(face)->GetLayer(0);
            layer->SetLayerArea(layer->GetLayerArea() / 2.0);
            reduced->GetBarLayout(face)->SetProvidedArea(layer->GetLayerArea());
        }
        const pier::calc::ColumnChangeArrangement arrangement{reduced.get(), {1, 1, 1, 1}};
        pier::CColumnChangeInfo& record = *change->GetChangeInfo();
        if (model.CalcColumnSectionChange(column, 1, arrangement, record) == 0) return false;
        for (int d = 0; d < 2; ++d)
            if (fixture == Fixture::DirectGravity2 && model.CalcColumnChangeStresses(column, d, arrangement, record) == 0)
                return false;
        change->SetStartHeight(record.m_dValue1);
        change->GetBentRecord()->SetSection(std::move(reduced));
        column.AddSection(std::move(change));
        return true;
    }
    // Lengths and areas of the document's units (mm, mm²; cm, cm² in gravitational units).
    static double Length(double mm) { return g_UnitSystem == 1 ? mm : mm / 10.0; }
    static double Area(double mm2) { return g_UnitSystem == 1 ? mm2 : mm2 / 100.0; }
    static double Value(const ColumnLevel1Changes::Table& table, const std::string& caption, std::size_t column) {
        for (const auto& row : table.rows)
            if (row.caption == caption) return std::stod(row.values.at(column));
        ADD_FAILURE() << "no row " << caption;
        return 0.0;
    }

    ReportBench bench;
};

// h = 8 m (the column), D = 2 m (the smaller side), Myi and MyB as printed (0.1 kN･m): the printed hi
// holds the rule to the millimetre it is rounded up to.
TEST_F(ComputedChange, FromH8TheAnchoragePositionHoldsItsRule) {
    ASSERT_TRUE(Open(Fixture::DirectSi4));
    ColumnLevel1Changes changes(bench.context);
    const auto table = changes.PositionTable(0, 1);
    ASSERT_TRUE(table);
    for (std::size_t side = 1; side <= 2; ++side) {
        const double h = Value(*table, "上部構造慣性力作用位置", side);
        const double D = Value(*table, "橋脚幅", side);
        const double Myi = Value(*table, "段落し位置の降伏曲げﾓｰﾒﾝﾄ", side);
        const double MyB = Value(*table, "柱基部の降伏曲げﾓｰﾒﾝﾄ", side);
        EXPECT_DOUBLE_EQ(h, 8.0);
        EXPECT_DOUBLE_EQ(D, 2.0);
        const double hi = Value(*table, "hi = h･(1-Myi/(2･MyB)) + D", side);
        EXPECT_NEAR(hi, h * (1.0 - Myi / (2.0 * MyB)) + D, 0.0015) << side;
        EXPECT_DOUBLE_EQ(Value(*table, "計算から求めた定着位置", side), hi);
    }
    // The adopted hx is the highest side's of both directions (across the bridge axis the column is
    // 3 m deep: its side governs), and the change stands there.
    double highest = 0.0;
    for (const auto& row : table->rows)
        if (row.caption == "計算から求めた定着位置")
            for (std::size_t side = 1; side < row.values.size(); ++side)
                if (row.values[side] != "-") highest = std::max(highest, std::stod(row.values[side]));
    EXPECT_DOUBLE_EQ(Value(*table, "計算から求めた定着位置", 0), highest);
    EXPECT_EQ(table->title, "第 1 断面変化位置(柱基部から " + table->rows.back().values[0] + " m)");
}

TEST_F(ComputedChange, BeforeH8ThePositionsAndTheHalfStressHoldTheirRules) {
    ASSERT_TRUE(Open(Fixture::DirectGravity2));
    ColumnLevel1Changes changes(bench.context);
    const auto table = changes.PositionTable(0, 1);
    ASSERT_TRUE(table);
    for (std::size_t side = 1; side <= 2; ++side) {
        const double ho = Value(*table, "計算上不要となる位置", side);
        const double ho1 = Value(*table, "@RD[τ][m]<2/3･@RD[τ][a1]", side);
        const double hoMax = Value(*table, "hoとho1の内,大きい方", side);
        EXPECT_DOUBLE_EQ(hoMax, std::max(ho, ho1));
        const double lap = Value(*table, table->rows[4].caption, side);  // 継手長(%sφ)
        EXPECT_NEAR(Value(*table, "ho' + la", side), hoMax + lap, 0.0005);
        EXPECT_NEAR(Value(*table, "計算から求めた定着位置", side),
                    std::max(hoMax + lap, Value(*table, "@RD[σ][s] = 1/2･@RD[σ][sa]となる位置", side)), 0.0005);
    }
    // The allowables are the governing seismic case's: SD345 σsa = 1.5 × 2000 = 3000 kgf/cm², σck 240
    // σca = 1.5 × 240/3 = 120 kgf/cm²; at the second position the remaining bars' stress is within
    // half of σsa (to the bisection's millimetre, 1 %).
    const auto stresses = changes.StressTable(0, 1, 0);
    ASSERT_TRUE(stresses);
    ASSERT_EQ(stresses->heads.size(), 4u);
    for (std::size_t side = 0; side < 2; ++side) {
        EXPECT_EQ(stresses->rows[5].values[2 * side], "120.00");
        EXPECT_EQ(stresses->rows[6].values[2 * side], "3000.00");
        EXPECT_LE(std::stod(stresses->rows[4].values[2 * side + 1]), 1500.0 * 1.01) << side;
    }
}

}  // namespace column_level1_changes_calc_test
}  // namespace report_test
