// Materials and allowable stresses of a member, and the unit prices of the cost.

#include "pier/report/tables/tables_test.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

// Draws a member's material tables and the cost table for fixture piers, then checks the returned
// height, the movement of the drawing point and the dumped cells. Each helper sends one writer
// call through Draw, and the assertions then read that run's result from dump. A test therefore
// opens its fixture first, draws, and inspects the dump before drawing again. Height and movement
// are checked separately because the writers differ in how far they move the point.
class MemberTablesTest : public TablesTest {
protected:
    int Concrete(int member) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.materials.PrintConcreteAllowableTable(s, p, member);
        });
    }
    int Rebar(int member) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.materials.PrintRebarAllowableTable(s, p, member);
        });
    }
    int Moduli(int member) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.materials.PrintElasticModulusTable(s, p, member);
        });
    }
    int Cost() {
        return Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return writers.cost.PrintCostUnitPriceTable(s, p); });
    }
};

TEST_F(MemberTablesTest, ConcreteAllowablesWithTheSeismicShearFromEditionThree) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Concrete(1), L() + 9 * Row15());
    // The point moves by the caption only, although the returned height also counts the nine rows.
    EXPECT_EQ(Moved(), L());
    EXPECT_EQ(dump.Lines().front().text, "(単位:N/@RU[mm][2])");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "ｺﾝｸﾘｰﾄの設計基準強度 @RD[σ][ck] |  | 24.00");
    EXPECT_EQ(t.Flags(0, 0), 0x111);
    EXPECT_EQ(t.Text(4, 1), "地震の影響考慮時(@RD[τ][c])");
    EXPECT_EQ(t.Flags(3, 0), 0x211);
    EXPECT_EQ(t.Flags(6, 0), 0x12);  // the shear block ends with the punching shear
    // Edition index 2, gravitational units: 8 rows, no τ_c, one decimal.
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Concrete(2), L() + 8 * Row15());
    const DumpedTable& older = dump.Only();
    EXPECT_EQ(older.Text(0, 2), "240.0");
    EXPECT_EQ(older.Text(4, 1), "斜引張鉄筋と協同して負担(@RD[τ][a2])");
    EXPECT_EQ(older.Flags(4, 0), 0x211);
    // One row fewer than in the newer edition moves the end of the shear block from row 6 to row
    // 5.
    EXPECT_EQ(older.Flags(5, 0), 0x12);
    EXPECT_EQ(dump.Lines().front().text, "(単位:kgf/@RU[cm][2])");
    // A member that does not exist.
    EXPECT_EQ(Concrete(3), -1);
    // Measuring does not report the missing member: it yields the full eight-row height where
    // drawing returns -1.
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.materials.PrintConcreteAllowableTable(s, p, 3);
              }),
              L() + 8 * Row15());
}

TEST_F(MemberTablesTest, TheRebarTablesLabelAreaLinesUpWithTheConcreteTable) {
    Open(Fixture::PileSi4);
    Concrete(0);
    // Held by value, since the next Draw replaces the dump and both tables' widths are compared
    // below.
    const DumpedTable concrete = dump.Only();
    EXPECT_EQ(Rebar(0), L() + 7 * Row15());
    EXPECT_EQ(Moved(), L() + 7 * Row15());
    const DumpedTable& rebar = dump.Only();
    EXPECT_EQ(rebar.RowText(0), "鉄筋の種類 |  |  | SD345");
    EXPECT_EQ(rebar.Flags(0, 1), 0x109);
    EXPECT_EQ(rebar.Flags(1, 0), 0x202);
    EXPECT_EQ(rebar.Text(1, 3), "180.00");
    EXPECT_EQ(rebar.Text(6, 3), "345.00");
    // Three label columns here stand against two in the concrete table; together they may be wider
    // but not narrower.
    EXPECT_GE(rebar.widths[0] + rebar.widths[1] + rebar.widths[2], concrete.widths[0] + concrete.widths[1]);
    EXPECT_GE(rebar.widths[1] + rebar.widths[2], Width("鉄筋の重ね継手、定着長を算出する場合"));
    EXPECT_EQ(Rebar(5), -1);
}

TEST_F(MemberTablesTest, ElasticModuliPrintThreeDigitExponents) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Moduli(2), 4 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.grid, 0);
    // The ratio is not the quotient of the two moduli below, which would be 2.0e5 / 2.5e4 = 8.
    EXPECT_EQ(t.RowText(0), "弾性係数比 | @RD[E][s]/@RD[E][c] | = | 15.00 | ");
    // Standard C formatting pads exponents to two digits only (e+04), so the third digit needs
    // handling of its own.
    EXPECT_EQ(t.RowText(1), "ｺﾝｸﾘｰﾄの弾性係数 | @RD[E][c] | = | 2.50e+004 | N/@RU[mm][2]");
    EXPECT_EQ(t.RowText(2), "鉄筋の弾性係数 | @RD[E][s] | = | 2.00e+005 | N/@RU[mm][2]");
    EXPECT_EQ(t.RowText(3), "ｺﾝｸﾘｰﾄの終局ひずみ | @RD[ε][cu] | = | 0.0035 | ");
}

TEST_F(MemberTablesTest, UnitPricesInGravitationalUnitsWithThePilesWhenCosted) {
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Cost(), 12 * Row12());
    // The point stays at the table's top, so the height is the only sign of the space used.
    EXPECT_EQ(Moved(), 0);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "項  目 | 単位 | 単　価");
    EXPECT_EQ(t.RowText(1), "ｺﾝｸﾘｰﾄ(梁部) | 円/@RU[m][3] | 15000");  // 15000.4 yen
    EXPECT_EQ(t.RowText(7), "鉄筋(梁部) | 円/tf | 90000");          // an SI document too
    EXPECT_EQ(t.RowText(10), "支保工(中空部) | 円/空@RU[m][3] | 3000");
    EXPECT_EQ(t.RowText(11), "掘削 | 円/@RU[m][3] | 1200");
    Open(Fixture::PileSi4);
    // The pile price is appended as row 12, leaving the indexes of the eleven other prices
    // unchanged.
    EXPECT_EQ(Cost(), 13 * Row12());
    EXPECT_EQ(dump.Only().RowText(12), "杭 | 円/m | 45000");
}

}  // namespace
}  // namespace report_test
