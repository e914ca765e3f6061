// The pile rows and pile reactions of a pile foundation, and the cap beam's bearing reactions and
// level-2 tables.

#include "pier/report/tables/tables_test.h"

#include "pier/model/loads/beam_calc_case_info.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

class PileAndBeamTablesTest : public TablesTest {
protected:
    int Rows(int direction, int first, int last) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.piles.PrintPileRowTable(s, p, direction, first, last);
        });
    }
    int Reactions(int direction, int caseIndex, int firstRow, int firstPile, int lastRow, int lastPile, int level) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.piles.PrintPileReactionTable(s, p, direction, caseIndex, firstRow, firstPile, lastRow,
                                                        lastPile, level);
        });
    }
    int Bearings(int kind, int line, int first, int last, int symbols) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.beam.PrintBearingReactionTable(s, p, kind, 0, line, first, last, symbols);
        });
    }
    int Coefficients(int withTypeRow) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.beam.PrintLevel2SeismicCoefficientTable(s, p, withTypeRow);
        });
    }
};

TEST_F(PileAndBeamTablesTest, PileRowsWithTheirHeadingOrTheNote) {
    Open(Fixture::PileSi4);
    const int row = L() * 12 / 10;
    EXPECT_EQ(Rows(0, 0, 3), L() + 5 * row);
    EXPECT_EQ(Moved(), L() + 5 * row);
    EXPECT_EQ(dump.Lines().front().text, "■橋軸方向(全4列)");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "列 | 座標 (m) | 本数 | 角度 (度)");
    EXPECT_EQ(t.RowText(1), "1 | -3.000 | 2 | 5.0");  // the pile at the first crossing is left out
    EXPECT_EQ(t.RowText(4), "4 | 3.000 | 3 | 0.0");
    // A continuation run has no heading; a last row beyond the end stands for the last row.
    EXPECT_EQ(Rows(1, 1, 99), 3 * row);
    EXPECT_TRUE(dump.Lines().empty());
    // The outer rows across the bridge axis stand at ±2.25 m (beyond the column's reach, so that
    // the fixture's footing is also checked as a slab).
    EXPECT_EQ(dump.Only().RowText(2), "3 | 2.250 | 4 | 0.0");
    // A direction without pile rows: the heading and the note, two lines.
    Open(Fixture::DirectSi4);
    EXPECT_EQ(Rows(0, 0, -1), 2 * L());
    ASSERT_EQ(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[1].text, "※杭列は設定されていません。");
}

TEST_F(PileAndBeamTablesTest, PileReactionsPerPileFromTheMiddleOfARow) {
    Open(Fixture::PileSi4);  // level 1 per pile, with H and M
    // From the second pile of row 2 to the first pile of row 4: 2 + 3 + 1 piles, no caption.
    EXPECT_EQ(Reactions(0, 1, 1, 1, 3, 0, 1), 2 * L() + 6 * L());
    EXPECT_TRUE(dump.Lines().empty());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "杭列 | 直角\n杭列 | Ｒ\n(kN/本) | Ｈ\n(kN/本) | Ｍ\n(kN･m/本)");
    // Case 2's reactions: R = 1000 + 100·row + 10·pile + 1 (row and pile from 0).
    EXPECT_EQ(t.RowText(1), "2 | 2 | 1111.0 | 111.1 | 55.5");
    EXPECT_EQ(t.RowText(2), " | 3 | 1121.0 | 112.1 | 56.0");
    EXPECT_EQ(t.RowText(3), "3 | 1 | 1201.0 | 120.1 | 60.0");
    EXPECT_EQ(t.RowText(6), "4 | 1 | 1301.0 | 130.1 | 65.0");
    // The row number stands once for its piles: no rule between them.
    EXPECT_EQ(t.Flags(1, 0) & 0x200, 0x200);
    EXPECT_EQ(t.Flags(2, 0) & 0x200, 0);
    EXPECT_EQ(t.Flags(5, 0) & 0x200, 0);  // the last pile of row 3 ends its group
    // The first run has the caption of the stability case.
    EXPECT_EQ(Reactions(0, 0, 0, 0, 0, 1, 1), L() + 2 * L() + 2 * L());
    EXPECT_EQ(dump.Lines().front().text, "(1)常時 [慣性力:なし][浮力:無視]");
    // A reaction that is not stored: -1.
    EXPECT_EQ(Reactions(0, 0, 0, 0, 0, 2, 1), -1);
    EXPECT_EQ(Reactions(0, 0, 0, 0, 4, 0, 1), -1);
}

TEST_F(PileAndBeamTablesTest, PileReactionsPerRowWithoutHorizontalForces) {
    Open(Fixture::PileSi4);  // level 2 per row, R only
    EXPECT_EQ(Reactions(1, 1, 0, 0, 2, 0, 0), L() + 2 * L() + 3 * L());
    EXPECT_EQ(dump.Lines().front().text, "(2)[ﾀｲﾌﾟⅠ][慣性力:左][浮力無視][土質低減有]");
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.columns, 2);
    EXPECT_EQ(t.RowText(0), "杭列 | Ｒ\n(kN/本)");
    EXPECT_EQ(t.RowText(1), "1 | 1501.0");  // R = 1000 + 100·row + 500 + case index
    EXPECT_GE(t.widths[1], Width("88888888.8") + Mm(2.0));
    Open(Fixture::PileGravity4);  // level 1 per row without H, M; gravitational units
    Reactions(0, 2, 0, 0, 3, 0, 1);
    EXPECT_EQ(dump.Lines().front().text, "(3)地震時 終点側慣性力 [慣性力:右→][浮力:考慮]");
    EXPECT_EQ(dump.Only().RowText(4), "4 | 130.20");
}

TEST_F(PileAndBeamTablesTest, BearingReactionsWithTheLinesTotals) {
    Open(Fixture::DirectSi4);
    // The whole line: two header rows, three bearings and the totals.
    EXPECT_EQ(Bearings(0, 0, 0, 2, 1), 6 * Row15());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "支承 | 支承位置 | 死荷重反力 | 活荷重反力");
    EXPECT_EQ(t.Flags(0, 0), 0x1212);
    EXPECT_EQ(t.RowText(1), "番号 | Ｘ (m) | @RD[Ｖ][D] (kN) | @RD[Ｖ][L] (kN)");
    EXPECT_EQ(t.RowText(2), "1 | -3.000 | 1000.0 | 300.0");
    EXPECT_EQ(t.RowText(5), "合計 |  | 3300.0 | 930.0");
    EXPECT_EQ(t.Flags(5, 0), 0x112);
    EXPECT_EQ(t.widths[2], t.widths[3]);
    // A run that ends before the last bearing has no totals; one that reaches it sums the whole line.
    EXPECT_EQ(Bearings(0, 0, 0, 1, 0), 4 * Row15());
    EXPECT_EQ(dump.Only().RowText(1), "番号 | Ｘ (m) | Ｒd (kN) | Ｒl (kN)");
    EXPECT_EQ(Bearings(1, 0, 2, 2, 0), 4 * Row15());
    EXPECT_EQ(dump.Only().RowText(1), "番号 | Ｘ (m) | Ｒh (kN)");
    EXPECT_EQ(dump.Only().RowText(3), "合計 |  | 765.0");
    EXPECT_EQ(Bearings(1, 0, 2, 2, 1), 4 * Row15());
    EXPECT_EQ(dump.Only().Text(1, 2), "Ｈ (kN)");
    // A case that does not exist, a bearing that does not exist.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.beam.PrintBearingReactionTable(s, p, 1, 4, 0, 0, 2, 1);
              }),
              -1);
    EXPECT_EQ(Bearings(0, 0, 0, 3, 1), -1);
}

TEST_F(PileAndBeamTablesTest, LevelTwoCoefficientsByTheMotionTypesTheCheckTakes) {
    Open(Fixture::DirectSi4);  // type I only
    const std::string& name = Model().GetBeamInfo().m_yieldInfo.m_strCaseName[0];
    EXPECT_EQ(Coefficients(1), 3 * Row12());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "地震動 | ﾀｲﾌﾟⅠ | ﾀｲﾌﾟⅡ");
    EXPECT_TRUE(name.starts_with(t.Text(1, 1)));
    EXPECT_LT(t.Text(1, 1).size(), name.size());  // cut to twelve blanks
    EXPECT_LE(Width(t.Text(1, 1)), 12 * Blank());
    EXPECT_EQ(t.Text(2, 1), "0.85");
    EXPECT_EQ(t.Text(1, 2), "-");
    EXPECT_EQ(t.Text(2, 2), "-");
    EXPECT_EQ(t.widths[0], 10 * Blank() + Mm(2.0));
    EXPECT_EQ(t.widths[1], 12 * Blank() + Mm(2.0));
    // Type II only (the gravitational pier) and both.
    Open(Fixture::DirectGravity2);
    EXPECT_EQ(Coefficients(0), 2 * Row12());
    EXPECT_EQ(dump.Only().RowText(0), "ケース名 | - | ﾀｲﾌﾟⅡ 水平");
    EXPECT_EQ(dump.Only().RowText(1), "水平震度 | - | 1.75");
    Model().GetBeamInfo().m_nLevel2Scope = 0;
    Coefficients(0);
    EXPECT_EQ(dump.Only().Text(1, 1), "0.85");
    EXPECT_EQ(dump.Only().Text(1, 2), "1.75");
}

TEST_F(PileAndBeamTablesTest, LevelTwoHorizontalReactionsOfASide) {
    Open(Fixture::DirectGravity2);  // type II only
    const auto horizontal = [&](int side, int first, int last, int names) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.beam.PrintBearingHorizontalReactionTable(s, p, side, first, last, names);
        });
    };
    EXPECT_EQ(horizontal(0, 1, 2, 0), 4 * Row12());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "No. | X(m) | 水平反力 Ｈ(tf) | ");
    EXPECT_EQ(t.Flags(0, 2), 0x112);
    EXPECT_EQ(t.RowText(1), " |  | - | ﾀｲﾌﾟⅡ 水平");
    EXPECT_EQ(t.RowText(2), "2 | 0.000 | - | 162.00");
    EXPECT_EQ(horizontal(1, 0, 0, 1), 3 * Row12());
    EXPECT_EQ(dump.Only().RowText(1), " |  | ﾀｲﾌﾟⅠ | ﾀｲﾌﾟⅡ");
    EXPECT_EQ(dump.Only().RowText(2), "1 | 0.500 | - | 160.00");
    EXPECT_EQ(horizontal(1, 0, 1, 1), -1);
}

}  // namespace
}  // namespace report_test
