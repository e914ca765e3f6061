// The stability data of a direct foundation: allowable values, embedment and slope, and the
// bearing-capacity tables that line up.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

class StabilityTablesTest : public TablesTest {
protected:
    int Allowable() {
        return Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.stability.PrintStabilityAllowableTable(s, p);
        });
    }
    int Embedment() {
        return Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.stability.PrintEmbedmentSlopeTable(s, p);
        });
    }
    int Capacity(int withNeighbours) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.bearing.PrintBearingCapacityTable(s, p, withNeighbours);
        });
    }
};

TEST_F(StabilityTablesTest, AllowableValuesOfANewRecordWithBothChecks) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Allowable(), 6 * Row12());
    EXPECT_EQ(Moved(), 0);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), " | 常時 |  | 地震時 | ");
    EXPECT_EQ(t.RowText(1), "許容地盤反力度 | 600 | kN/@RU[m][2] | 900 | kN/@RU[m][2]");
    EXPECT_EQ(t.Flags(1, 1), 0x914);
    EXPECT_EQ(t.RowText(2), "せん断抵抗の安全率 | 1.5 |  | 1.2 | ");
    EXPECT_EQ(t.Flags(2, 1), 0x112);
    EXPECT_EQ(t.RowText(3), "合力の偏心作用位置 | B / 6.0 |  | B / 3.0 | ");
    EXPECT_EQ(t.RowText(4), "極限支持力の安全率 | 3.0 |  | 2.0 | ");
    EXPECT_EQ(t.RowText(5), "段切り面の安全率 | 3.0 |  | 2.0 | ");
    EXPECT_EQ(t.widths[1], t.widths[3]);
    EXPECT_EQ(t.widths[2], t.widths[4]);
    // Both checks off, gravitational units: 4 rows, q_a with one decimal.
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Allowable(), 4 * Row12());
    EXPECT_EQ(dump.Only().RowText(1), "許容地盤反力度 | 600.0 | tf/@RU[m][2] | 900.0 | tf/@RU[m][2]");
}

TEST_F(StabilityTablesTest, EmbedmentAndTheSlopeOfEachDirection) {
    // Horizontal ground: 3 rows; the first column at least 40 mm, the values at least 20 mm.
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Embedment(), 3 * Row12());
    const DumpedTable& level = dump.Only();
    EXPECT_EQ(level.RowText(1), "上載土への根入れ深さ | @RD[ｈ][1] | m | 0.500 | 0.500");
    EXPECT_GE(level.widths[0], Mm(40.0));
    EXPECT_GE(level.widths[2], Mm(10.0));
    EXPECT_GE(level.widths[3], Mm(20.0));
    // Sloped ground with β = 0 across the bridge axis (and no slope position across the step): "-".
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Embedment(), 5 * Row12());
    const DumpedTable& sloped = dump.Only();
    EXPECT_EQ(sloped.RowText(3), "斜面の傾斜角 | β | 度 | 30.00 | -");
    EXPECT_EQ(sloped.RowText(4), "斜面上の前面余裕幅 | ｂ | m | 2.000 | -");
    EXPECT_EQ(sloped.Flags(3, 4), 0x12);
    // A slope position across the step with β across it prints it.
    Model().GetSafetyDirectInfo().m_nSlopePosition = 1;
    Model().GetSafetyDirectInfo().m_slopes[1].m_dBeta = 15.0;
    Embedment();
    EXPECT_EQ(dump.Only().RowText(3), "斜面の傾斜角 | β | 度 | 30.00 | 15.00");
}

TEST_F(StabilityTablesTest, BearingCapacityRowsByMethodAndEdition) {
    Open(Fixture::DirectSi4);
    // Horizontal ground, newest edition, exponents not entered: 10 rows with "-1/3".
    EXPECT_EQ(Capacity(0), 10 * L());
    const DumpedTable& newest = dump.Only();
    EXPECT_EQ(newest.RowText(4), "寸法効果の程度を表す係数 | λ | = | -1/3 | ");
    EXPECT_EQ(newest.RowText(5), "寸法効果の程度を表す係数 | υ | = | -1/3 | ");
    EXPECT_EQ(newest.RowText(6), "寸法効果の程度を表す係数 | μ | = | -1/3 | ");
    EXPECT_EQ(newest.RowText(9), "基礎幅の補正の基準値 | @RD[Ｂ][o] | = | 1.000 | m");
    Model().GetSafetyDirectInfo().SetSizeExponentsEntered(1);
    Capacity(0);
    EXPECT_EQ(dump.Only().Text(4, 3), "-0.300");
    // An older edition: 4 rows with "=".
    g_CodeEdition = 3;
    EXPECT_EQ(Capacity(0), 4 * L());
    EXPECT_EQ(dump.Only().RowText(2), "地盤と基礎底面の摩擦係数 | tan@RD[φ][B] | = | 0.600 | ");
    // Sloped ground (H9) with C*, B* fixed: 7 rows, without C_o.
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Capacity(0), 7 * L());
    const DumpedTable& sloped = dump.Only();
    EXPECT_EQ(sloped.RowText(4), "基礎の寸法効果に対する補正係数 | λ | = | -0.300 | ");
    EXPECT_EQ(sloped.RowText(5), "基礎の寸法効果に対する補正係数 | μ | = | -0.300 | ");
    EXPECT_EQ(sloped.Text(6, 0), "基礎幅の補正の基準値");
    Model().GetSafetyDirectInfo().m_nSizeEffectFixed = 0;
    EXPECT_EQ(Capacity(0), 8 * L());
}

TEST_F(StabilityTablesTest, TheThreeTablesLineUp) {
    Open(Fixture::DirectGravity2);
    const int height = Capacity(1);
    ASSERT_EQ(dump.Tables().size(), 3u);
    EXPECT_EQ(height, (6 + 7 + 6) * L());
    EXPECT_EQ(Moved(), height);
    const DumpedTable& methods = dump.Tables()[0];
    const DumpedTable& soil = dump.Tables()[1];
    const DumpedTable& weights = dump.Tables()[2];
    EXPECT_EQ(soil.y, methods.y + methods.Height());
    EXPECT_EQ(weights.y, soil.y + soil.Height());
    EXPECT_EQ(methods.RowText(0), "基礎底面の形状 |  | : | 長方形 | ");
    EXPECT_EQ(methods.RowText(1), "底版寸法 | 橋軸方向(段差方向) | : | 8.000 | m");
    EXPECT_EQ(methods.RowText(2), " | 直角方向 | : | 6.000 | m");
    EXPECT_EQ(methods.RowText(3), "斜面上の極限支持力の計算方法 |  | : | NEXCO(旧道路公団)設計要領(H9) | ");
    EXPECT_EQ(methods.RowText(5), "斜面水平部の極限支持力の計算方法 |  | : | NEXCO(旧道路公団)設計要領(H9) | ");
    EXPECT_EQ(soil.Text(0, 2), ":");
    EXPECT_EQ(weights.RowText(4), "支持地盤の水平震度 | 橋軸方向 | : | 0.20 | ");
    EXPECT_EQ(weights.RowText(5), " | 直角方向 | : | 0.15 | ");
    // Label and symbol columns at least "基礎の寸法効果に対する補正係数" and "tan φB" with 4 mm.
    bench.surface.SetFont(*bench.context.Page().BodyFont());
    CPrintTable probe(1, 1, bench.context.Page().UnitsPerMm(), 1);
    bench.context.Page().SetupReportTable(probe, L());
    std::array<int, 2> size{};
    const int least = Width("基礎の寸法効果に対する補正係数") + probe.MeasureText(size, bench.surface, 0, "tan@RD[φ][B]")[0] +
                      Mm(4.0);
    for (const DumpedTable* t : {&methods, &soil, &weights}) EXPECT_GE(t->widths[0] + t->widths[1], least);
    for (const DumpedTable* t : {&methods, &soil, &weights}) EXPECT_GE(t->widths[3], Width("88888.888") + Mm(2.0));
    // Words run on into the unit column.
    EXPECT_GE(methods.widths[3] + methods.widths[4], Width("NEXCO(旧道路公団)設計要領(H9)"));
}

}  // namespace
}  // namespace report_test
