// The unit-weight, seismic-coefficient and water-level tables.

#include "pier/report/tables/tables_test.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

// Each test opens a fixture pier, runs one table writer through Draw or Measure, and compares the
// returned height, the shift of y and the dumped cells with expected values. The two helpers wrap
// member writers as PositionedWriter, so the same call can be measured with a null surface or
// drawn on the recorder. Open has to come first, because the pitch and row heights used in the
// expectations are read from the opened bench.
class UnitWeightTablesTest : public TablesTest {
protected:
    PositionedWriter UnitWeights() {
        return [this](graphics::DrawingSurface* s, graphics::Point& p) { return writers.weights.PrintUnitWeightTable(s, p); };
    }
    PositionedWriter Water() {
        return [this](graphics::DrawingSurface* s, graphics::Point& p) { return writers.weights.PrintWaterLevelTable(s, p); };
    }
};

// The SI pier keeps the defaults (kN/m3); the gravitational pier carries the same weights in tf/m3.
TEST_F(UnitWeightTablesTest, WeightsPrintWithOneDecimalInSiAndTwoInGravitationalUnits) {
    const struct {
        Fixture fixture;
        const char* unit;
        std::vector<std::string> values;  // concretes, water, soils ordinary / submerged
    } cases[] = {
        {Fixture::DirectSi4, "(単位:kN/@RU[m][3])", {"24.5", "24.5", "24.5", "10.0", "20.0", "11.0", "18.0", "9.0", "18.0", "9.0"}},
        {Fixture::DirectGravity2, "(単位:tf/@RU[m][3])",
         {"2.45", "2.45", "2.45", "1.00", "2.00", "1.10", "1.80", "0.90", "1.80", "0.90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(report_fixtures::FixtureName(c.fixture));
        Open(c.fixture);
        // L + 8 rows of 1.2 T, measured or drawn; drawing moves y by the unit line only.
        EXPECT_EQ(Measure(UnitWeights()), L() + 8 * Row12());
        // Row12 truncates to a whole unit before the multiplication by 8; with a text height of
        // 28, a row is 33 and eight rows are 264, not 268.
        EXPECT_EQ(Draw(UnitWeights()), L() + 8 * Row12());
        EXPECT_EQ(Moved(), L());
        // Fatal on mismatch, because the next line indexes the first dumped line.
        ASSERT_EQ(dump.Lines().size(), 1u);
        EXPECT_EQ(dump.Lines()[0].text, c.unit);
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.y, bench.Start().y + L());
        // Row 4 is left out because it holds the soil headings; soil rows 5 to 7 give two numbers
        // each, ordinary then submerged.
        const std::vector<std::string> printed = {t.Text(0, 2), t.Text(1, 2), t.Text(2, 2), t.Text(3, 2),
                                                  t.Text(5, 2), t.Text(5, 3), t.Text(6, 2), t.Text(6, 3),
                                                  t.Text(7, 2), t.Text(7, 3)};
        EXPECT_EQ(printed, c.values);
        EXPECT_EQ(t.RowText(0), "ｺﾝｸﾘｰﾄ | 梁部 | " + c.values[0] + " | ");
        EXPECT_EQ(t.Flags(0, 0), 0x209);
        EXPECT_EQ(t.Flags(0, 2), 0x112);
        EXPECT_EQ(t.Flags(3, 0), 0x111);
        EXPECT_EQ(t.RowText(4), "土 | 種別 | 一般 | 水中");
        EXPECT_EQ(t.Flags(6, 0), 0x211);
        EXPECT_EQ(t.Flags(7, 0), 0x12);  // the soil block ends here
    }
}

TEST_F(UnitWeightTablesTest, SeismicCoefficientsOfBothDirectionsShareOneWidth) {
    Open(Fixture::DirectSi4);
    const int height = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.weights.PrintSeismicCoefficientTable(s, p);
    });
    EXPECT_EQ(height, 7 * Row12());
    // Unlike the unit-weight table, no line precedes this one, and y stays at the start although a
    // height is returned.
    EXPECT_EQ(Moved(), 0);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.Flags(0, 0), 0x511);
    EXPECT_EQ(t.RowText(0), " |  | 橋軸方向 | 直角方向");
    EXPECT_EQ(t.RowText(1), "ｺﾝｸﾘｰﾄ | 梁部 | 0.20 | 0.25");
    EXPECT_EQ(t.RowText(5), " | 上載土 | 0.00 | 0.00");  // a coefficient of 0 still prints
    EXPECT_EQ(t.widths[2], t.widths[3]);
}

TEST_F(UnitWeightTablesTest, WaterLevelWithAndWithoutBuoyancy) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Draw(Water()), 4 * Row12());
    // This writer does advance y, by the same four rows that it returns.
    EXPECT_EQ(Moved(), 4 * Row12());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.Flags(0, 0), 0x411);
    EXPECT_EQ(t.RowText(0), " | 常時 | 地震時");
    EXPECT_EQ(t.RowText(1), "浮力の考慮 | 考慮しない | 考慮する");
    EXPECT_EQ(t.RowText(2), "浮力無視時の計算 | - | 行う");
    EXPECT_EQ(t.RowText(3), "水位高 Ｈw | - | 2.500 m");
    EXPECT_EQ(t.widths[1], t.widths[2]);

    Open(Fixture::PileGravity4);  // seismic water level without the second calculation
    // Draw empties the dump first, so the second pier's table is fetched anew instead of being
    // read through t.
    Draw(Water());
    EXPECT_EQ(dump.Only().RowText(2), "浮力無視時の計算 | - | 行わない");
}

}  // namespace
}  // namespace report_test
