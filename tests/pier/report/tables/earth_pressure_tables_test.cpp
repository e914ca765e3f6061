// The earth-pressure tables: coefficients with wall friction and surcharge, backfill soil, the
// newest edition's methods and the entered pressures.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/column/pier_column_info.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

constexpr int kColumn = 1;
constexpr int kFooting = 3;

class EarthPressureTablesTest : public TablesTest {
protected:
    CEarthPressInfo Record(int member, int level1) {
        return *pier::calc::GetStepEarthPressInfo(Model(), member, level1);
    }
    int Coefficients(const CEarthPressInfo& info, int member, int level1, int inputView) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.earth.PrintEarthPressureCoefficientTable(s, p, member, level1, info, inputView);
        });
    }
    int Entered(int member, int level1) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.earth.PrintEnteredEarthPressureTable(s, p, member, level1);
        });
    }
    const DumpedTable& CoefficientTable() { return dump.Tables().front(); }
};

TEST_F(EarthPressureTablesTest, LevelOneOfAnOlderEditionWithoutPassiveDataIsThreeByThree) {
    Open(Fixture::DirectSi4);
    g_CodeEdition = 3;
    CEarthPressInfo info = Record(kFooting, 1);
    info.m_nActivePassiveRule = 1;
    info.m_nWallFrictionRule = 0;
    const int height = Coefficients(info, kFooting, 1, 1);
    EXPECT_EQ(height, L() + 3 * Row12());
    EXPECT_EQ(Moved(), height);
    EXPECT_EQ(dump.Lines().front().text, "壁面摩擦角の取扱 : 土と土");
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.rows, 3);
    ASSERT_EQ(t.columns, 3);
    EXPECT_EQ(t.Flags(0, 0), 0x400);
    EXPECT_EQ(t.RowText(0), " | 常時 | 地震時");
    EXPECT_EQ(t.RowText(1), "壁面摩擦角 δ(主働土圧) | φ | φ/2");
    EXPECT_EQ(t.RowText(2), "過載荷重強度 ｑ | 10.00 kN/@RU[m][2] | 5.00 kN/@RU[m][2]");
}

TEST_F(EarthPressureTablesTest, TheNewestEditionSplitsTheSeismicColumnAndTheLimitsFollow) {
    Open(Fixture::DirectSi4);
    // Level 1, design conditions: K_A shown. Coulomb's K_A for φ = 30°, δ = 20°, vertical wall and
    // level ground: cos²φ / (cos δ (1 + √(sin(φ+δ) sin φ / cos δ))²) = 0.75 / (0.9397 · 1.6384²) = 0.297.
    const int height = Coefficients(Record(kFooting, 1), kFooting, 1, 0);
    const DumpedTable& t = CoefficientTable();
    ASSERT_EQ(t.rows, 7);
    ASSERT_EQ(t.columns, 4);
    EXPECT_EQ(t.Flags(0, 0), 0x600);
    EXPECT_EQ(t.Flags(0, 1), 0x212);
    EXPECT_EQ(t.Flags(0, 2), 0x112);
    EXPECT_EQ(t.RowText(1), " |  | @RD[φ][peak]時 | @RD[φ][res]時");
    EXPECT_EQ(t.RowText(2), "壁面摩擦角 δ(主働土圧) | 20.00 度 | 17.50 度 | 15.00 度");
    // The passive method "主働土圧係数を用いる": "-" over both sub-columns.
    EXPECT_EQ(t.RowText(3), "壁面摩擦角 δ(受働土圧) | -10.00 度 | - | ");
    EXPECT_EQ(t.Flags(3, 2), 0x112);
    EXPECT_EQ(t.Text(4, 1), "0.297");
    EXPECT_EQ(t.Flags(5, 2), 0x112);
    EXPECT_EQ(t.Text(5, 2), "-");
    // One width for the value columns: the widest value + 1 mm, merged cells counting half.
    EXPECT_EQ(t.widths[1], t.widths[2]);
    EXPECT_EQ(t.widths[2], t.widths[3]);
    // The passive limits: the line, then the two limits under its word.
    ASSERT_EQ(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[1].text, "受働土圧係数計算時の制限 : 行う");
    ASSERT_EQ(dump.Tables().size(), 2u);
    const DumpedTable& limits = dump.Tables()[1];
    EXPECT_EQ(limits.RowText(0), " | 壁面摩擦角δの上限 | = | 10.00 | 度");
    EXPECT_EQ(limits.widths[0], Width("受働土圧係数計算時の制限") + Mm(1.0) + Width(":") + Mm(1.0));
    EXPECT_EQ(height, 2 * L() + t.Height() + Mm(3.0) + limits.Height());

    // Level 2 with the record's own passive method: the split column's passive data computed per
    // type; the footing prints two values (both sides) per type.
    Coefficients(Record(kFooting, 0), kFooting, 0, 0);
    const DumpedTable& level2 = CoefficientTable();
    ASSERT_EQ(level2.columns, 3);
    EXPECT_EQ(level2.RowText(0), " | 地震時 | ");
    EXPECT_EQ(level2.Text(4, 1), "0.544,0.625(ﾀｲﾌﾟⅠ)/0.787,0.868(ﾀｲﾌﾟⅡ)");
    EXPECT_EQ(level2.Flags(4, 1), 0x112);
    EXPECT_NE(level2.Text(5, 1), "-");
}

TEST_F(EarthPressureTablesTest, LevelTwoPrintsTheMotionTypesInUseOrADash) {
    Open(Fixture::DirectSi4);
    const CEarthPressInfo footing = Record(kFooting, 0);
    Model().GetEqCaseRoot().m_nMotionRule = 2;  // type II cases only
    Coefficients(footing, kFooting, 0, 0);
    EXPECT_EQ(CoefficientTable().Text(4, 1), "0.787,0.868(ﾀｲﾌﾟⅡ)");
    Model().GetEqCaseRoot().m_nMotionRule = 1;
    Coefficients(footing, kFooting, 0, 0);
    EXPECT_EQ(CoefficientTable().Text(4, 1), "0.544,0.625(ﾀｲﾌﾟⅠ)");

    // The column: one value per type; without the step earth pressure at level 2, "-".
    const CEarthPressInfo column = Record(kColumn, 0);
    Coefficients(column, kColumn, 0, 0);
    EXPECT_EQ(CoefficientTable().Text(4, 1), "0.625(ﾀｲﾌﾟⅠ)/0.868(ﾀｲﾌﾟⅡ)");
    Model().GetColumnInfo().m_eqBasic.m_bEarthPressure = 0;
    Coefficients(column, kColumn, 0, 0);
    EXPECT_EQ(CoefficientTable().Text(4, 1), "-");
}

TEST_F(EarthPressureTablesTest, BackfillSoilRunsTheLevelTwoCoefficientsIntoTheUnitColumn) {
    Open(Fixture::DirectSi4);
    const int height = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.earth.PrintBackfillSoilTable(s, p, kFooting, 0, Record(kFooting, 0), 1);
    });
    EXPECT_EQ(height, 8 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.grid, 0);
    EXPECT_EQ(t.RowText(5), "裏込め土の設計水平震度 | @RD[ｋ][H] | = |  0.40,0.50(ﾀｲﾌﾟⅠ)/0.70,0.80(ﾀｲﾌﾟⅡ) | ");
    EXPECT_EQ(t.Flags(5, 3), 0x11);
    EXPECT_GE(t.widths[3] + t.widths[4], Width(t.Text(5, 3)) + Mm(4.0));
    EXPECT_EQ(t.RowText(6), "土圧下端高さ | Ｈo | = | 1.000 | m");

    // The column's loading width entered: in the input view with its value in the word.
    Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.earth.PrintBackfillSoilTable(s, p, kColumn, 1, Record(kColumn, 1), 1);
    });
    EXPECT_EQ(dump.Only().RowText(7), "土圧作用幅 |  | : | 入力する ( 作用幅 = 2.500 m ) | ");
    Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.earth.PrintBackfillSoilTable(s, p, kColumn, 1, Record(kColumn, 1), 0);
    });
    EXPECT_EQ(dump.Only().RowText(7), "土圧作用幅 |  | : | 2.500 | m");
}

TEST_F(EarthPressureTablesTest, TheMethodTableExistsInTheNewestEditionOnly) {
    Open(Fixture::DirectSi4);
    const CEarthPressInfo info = Record(kFooting, 0);
    const auto method = [&](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.earth.PrintEarthPressureMethodTable(s, p, kFooting, 0, info, 1);
    };
    EXPECT_EQ(Draw(method), 6 * L());  // method 1 (5 rows) and the passive method
    EXPECT_EQ(dump.Only().RowText(0), "地震時主働土圧係数の計算方法 |  | : | 別条件で計算 | ");
    EXPECT_EQ(dump.Only().Flags(0, 3), 0x111);
    g_CodeEdition = 3;
    EXPECT_EQ(Measure(method), 0);
    EXPECT_EQ(Draw(method), 0);
    EXPECT_TRUE(dump.Tables().empty());
    EXPECT_EQ(Moved(), 0);
}

TEST_F(EarthPressureTablesTest, EnteredPressuresOfTheColumnAndTheFooting) {
    Open(Fixture::PileGravity4);
    // The footing at level 1: all four columns, pressures per metre with three decimals in
    // gravitational units; height table + 3 mm + L.
    const int footing = Entered(kFooting, 1);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(footing, 5 * Row15() + Mm(3.0) + L());
    EXPECT_EQ(Moved(), footing);
    EXPECT_EQ(t.RowText(0), " | 単位 | 常時 |  | 地震時 | ");
    EXPECT_EQ(t.RowText(1), " |  | 浮力無視 | 浮力考慮 | 浮力無視 | 浮力考慮");
    EXPECT_EQ(t.RowText(2), "鉛直土圧 ｐv | tf/m | 1.250 | 1.750 | 2.250 | 2.750");
    EXPECT_EQ(t.RowText(4), "作用位置 ｙ | m | 1.200 | 1.300 | 1.200 | 1.300");
    EXPECT_EQ(dump.Lines().back().text, "※作用位置ｙは、フーチング下面からの高さ。");
    // Level 2 with type I cases only: the type II columns show "-".
    Entered(kFooting, 0);
    EXPECT_EQ(dump.Only().RowText(2), "鉛直土圧 ｐv | tf/m | 1.250 | 1.750 | - | -");
    // The column: forces, and the top of the pressure; table + 3 mm + 3 L.
    const int column = Entered(kColumn, 1);
    EXPECT_EQ(column, 5 * Row15() + Mm(3.0) + 3 * L());
    EXPECT_EQ(dump.Only().RowText(2), "鉛直土圧 Ｐv | tf | 1.25 | 1.75 | 2.25 | 2.75");
    EXPECT_EQ(dump.Lines().back().text, "土圧作用上端高 Ｈ = 3.000 m");
    EXPECT_EQ(dump.Lines().back().y, bench.Start().y + 5 * Row15() + Mm(3.0) + 2 * L());
}

}  // namespace
}  // namespace report_test
