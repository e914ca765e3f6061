// The load-case, superstructure and arbitrary-load tables.

#include "pier/report/tables/tables_test.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/model/loads/beam_calc_case_info.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

class LoadTablesTest : public TablesTest {
protected:
    int DesignCases(int direction, int first, int last) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.cases.PrintDesignLoadCaseTable(s, p, direction, first, last);
        });
    }
    int BeamCases(int kind, int first, int last) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.cases.PrintBeamLoadCaseTable(s, p, kind, first, last);
        });
    }
    int Reactions(int direction, int first, int last) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.superstructure.PrintBearingReactionTables(s, p, direction, first, last);
        });
    }
    int Inertia(int direction, int column, int allRows) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.superstructure.PrintInertiaDataTable(s, p, direction, column, allRows);
        });
    }
};

TEST_F(LoadTablesTest, DesignCasesWithCaptionHeaderAndCutNames) {
    Open(Fixture::DirectSi4);
    const int height = DesignCases(0, 0, 2);
    EXPECT_EQ(height, L() + 5 * Row12());
    EXPECT_EQ(Moved(), height);
    EXPECT_EQ(dump.Lines().front().text, "■橋軸方向(全3ｹｰｽ)");
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.columns, 11);
    EXPECT_EQ(t.Flags(0, 0), 0x212);
    EXPECT_EQ(t.Text(0, 3), "設計対象");
    EXPECT_EQ(t.Flags(0, 3), 0x112);
    EXPECT_EQ(t.RowText(1), " |  |  | 柱 | 安定 |  |  |  |  |  | ");
    // The second case: a collision, no surcharge but the earth pressure, seismic, factor 1.50; its
    // name wider than 22 blanks is cut to the name column.
    const std::string name = Model().GetCalcCase(0, 1)->m_strName;
    EXPECT_NE(t.Text(3, 1), name);
    EXPECT_TRUE(name.starts_with(t.Text(3, 1)));
    EXPECT_LE(Width(t.Text(3, 1)), 22 * Blank() + 2);
    EXPECT_EQ(t.widths[1], std::max(22 * Blank() + 2, Width("荷重ケース名")) + Mm(2.0));
    EXPECT_EQ(t.RowText(3).substr(t.RowText(3).find(" | 2 | ")), " | 2 | ○ | ○ | ←左 | あり | 無視 | 考慮 | 地震 | 1.50");
    EXPECT_EQ(t.RowText(4).substr(t.RowText(4).find(" | 1 | ")), " | 1 | - | ○ | 右→ | なし | 考慮 | 考慮 | 地震 | 1.50");
    EXPECT_EQ(t.widths[3], t.widths[4]);
    EXPECT_GE(2 * t.widths[3], Width("設計対象"));
    EXPECT_EQ(t.widths[6], t.widths[9]);

    // A run that does not start at case 0 has no caption.
    EXPECT_EQ(DesignCases(0, 1, 2), 4 * Row12());
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_EQ(dump.Only().Text(2, 0), "2");
    // An empty run, a bad run, a missing case.
    EXPECT_EQ(DesignCases(0, 3, 1), -1);
    EXPECT_EQ(DesignCases(0, 2, 3), -1);
}

TEST_F(LoadTablesTest, ADirectionWithoutCasesPrintsTheCaptionAndTheNote) {
    Open(Fixture::DirectSi4);
    Model().RemoveAllCalcCases();
    EXPECT_EQ(DesignCases(1, 0, -1), 2 * L());
    EXPECT_EQ(Moved(), 2 * L());
    ASSERT_EQ(dump.Lines().size(), 2u);
    EXPECT_EQ(dump.Lines()[0].text, "■橋軸直角方向(全0ｹｰｽ)");
    EXPECT_EQ(dump.Lines()[1].text, "※荷重ｹｰｽは設定されてません。");
    EXPECT_TRUE(dump.Tables().empty());
}

TEST_F(LoadTablesTest, CapBeamCasesKeepTheirNamesAndTheHorizontalKindHasNoStressColumn) {
    Open(Fixture::PileSi4);
    auto* first = Model().GetBeamInfo().GetCalcCase(0, 0);
    first->m_strName = "梁の荷重ケース 死荷重+活荷重(B活荷重) 支承反力最大";
    EXPECT_EQ(BeamCases(0, 0, 1), L() + 4 * Row15());
    EXPECT_EQ(dump.Lines().front().text, "(全2ｹｰｽ)");
    const DumpedTable& vertical = dump.Only();
    ASSERT_EQ(vertical.columns, 6);
    EXPECT_EQ(vertical.Text(0, 4), "@RD[σ][sa]区分");
    EXPECT_EQ(vertical.RowText(2), "1 | " + first->m_strName + " | なし | なし | 一般 | 1.00");
    EXPECT_EQ(vertical.Text(3, 4), "死荷重");
    EXPECT_EQ(vertical.widths[1], 25 * Blank() + 2 + Mm(2.0));
    EXPECT_EQ(BeamCases(1, 0, 0), L() + 3 * Row15());
    ASSERT_EQ(dump.Only().columns, 5);
    EXPECT_EQ(dump.Only().RowText(2), "1 | B3 地震時 水平 | ←→ | なし | 1.00");
    // No case asked for: the caption and the note.
    EXPECT_EQ(BeamCases(1, 0, -1), 2 * L());
    EXPECT_EQ(dump.Lines().back().text, "※荷重ｹｰｽは設定されていません。");
    EXPECT_EQ(BeamCases(1, 0, 1), -1);
}

TEST_F(LoadTablesTest, BearingPositionsCrossOutTheFirstDistance) {
    Open(Fixture::DirectGravity2);  // two bearing lines, the second with one bearing
    const int height = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.superstructure.PrintBearingPositionTable(s, p, 1, 0, 0);
    });
    EXPECT_EQ(height, 2 * Row12() + Row15());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "No. | 支承位置\nＸ (m) | 支承間距離\nｄ (m)");
    EXPECT_EQ(t.RowText(1), "1 | 0.500 | ");
    EXPECT_EQ(t.Flags(1, 2), 0x400);
    EXPECT_EQ(t.widths[1], t.widths[2]);
    Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.superstructure.PrintBearingPositionTable(s, p, 0, 1, 2);
    });
    EXPECT_EQ(dump.Only().RowText(1), "2 | 0.000 | 3.000");
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.superstructure.PrintBearingPositionTable(s, p, 1, 0, -1);
              }),
              L());
    EXPECT_EQ(dump.Lines().front().text, "※支承２は設定されていません");
}

TEST_F(LoadTablesTest, BearingReactionsByInputMethodAndBearingLines) {
    // V-X-H-Y on two bearing lines: four columns, four rows; three cases 5 L + 3 tables.
    Open(Fixture::DirectGravity2);
    const int table = 4 * Row12();
    EXPECT_EQ(Reactions(0, 0, 2), 5 * L() + 3 * table);
    EXPECT_EQ(Moved(), 5 * L() + 3 * table);
    ASSERT_EQ(dump.Tables().size(), 3u);
    const DumpedTable& first = dump.Tables()[0];
    EXPECT_EQ(first.RowText(0), "位置 | 死荷重 | 活荷重 | 水平反力");
    EXPECT_EQ(first.RowText(1), " | @RD[Ｖ][D](tf) | @RD[Ｖ][L](tf) | Ｈ(tf)");
    EXPECT_EQ(first.RowText(2), "支承1 | 300.00 | 90.00 | 0.00");
    EXPECT_EQ(first.RowText(3), "支承2 | 200.00 | 60.00 | 0.00");
    EXPECT_EQ(dump.Lines()[1].text, "(2)地震時 起点側慣性力 浮力考慮 衝突荷重あり");
    EXPECT_EQ(dump.Tables()[1].y, bench.Start().y + 3 * L() + table);
    EXPECT_GE(first.widths[1], Mm(18.0));
    EXPECT_GE(first.widths[0], Mm(12.0));

    // V-H-M on a level beam top: seven columns, three rows; the position table four columns.
    Open(Fixture::DirectSi4);
    Reactions(1, 0, 0);
    const DumpedTable& vhm = dump.Only();
    ASSERT_EQ(vhm.columns, 7);
    ASSERT_EQ(vhm.rows, 3);
    EXPECT_EQ(vhm.Flags(0, 1), 0x112);
    EXPECT_EQ(vhm.RowText(1), " | @RD[Ｖ][D](kN) | Ｍ(kN･m) | @RD[Ｖ][L](kN) | Ｍ(kN･m) | Ｈ(kN) | Ｍ(kN･m)");
    EXPECT_EQ(vhm.RowText(2), "支承1 | 3000.0 | 300.0 | 900.0 | 180.0 | 0.0 | 0.0");
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return writers.superstructure.PrintSuperloadPositionTable(s, p, 0);
              }),
              3 * L());
    EXPECT_EQ(dump.Only().columns, 4);
    EXPECT_EQ(dump.Only().RowText(1), "作用位置 Ｘ | : | 0.250 | m");
    EXPECT_EQ(Reactions(0, 1, 0), L());
    EXPECT_EQ(dump.Lines().front().text, "※荷重ｹｰｽは設定されてません。");
    EXPECT_EQ(Reactions(0, 2, 0), -1);
    EXPECT_EQ(Reactions(0, 2, 3), -1);
}

TEST_F(LoadTablesTest, InertiaDataOfAPileFoundationsFooting) {
    Open(Fixture::PileSi4);
    // Only the R_D lines apply (the dead arbitrary loads are taken), no value row: the lines stand
    // without a table (no header over no rows).
    EXPECT_EQ(Inertia(0, 0, 0), 3 * L());
    EXPECT_EQ(dump.Lines()[0].text, "■橋軸方向");
    EXPECT_EQ(dump.Lines()[1].text, "RD/任意死荷重を計算する荷重ｹｰｽ");
    EXPECT_EQ(dump.Lines()[2].text, " 1 ｹｰｽ :常時");
    EXPECT_EQ(dump.Lines()[2].x, bench.Start().x + Mm(5.0));
    EXPECT_TRUE(dump.Tables().empty());
    // All five rows with "-".
    EXPECT_EQ(Inertia(1, 0, 1), 3 * L() + 7 * Row15());
    EXPECT_EQ(dump.Lines()[2].text, " 0 ｹｰｽ :********************");
    const DumpedTable& all = dump.Only();
    EXPECT_EQ(all.RowText(0), " |  | 単位 | ﾀｲﾌﾟⅠ |  | ﾀｲﾌﾟⅡ | ");
    EXPECT_EQ(all.RowText(1), " |  |  | 左側 | 右側 | 左側 | 右側");
    EXPECT_EQ(all.Flags(0, 0), 0x712);
    for (int r = 2; r < 7; ++r) EXPECT_EQ(all.RowText(r).substr(all.RowText(r).rfind(" | - | - | - | -")), " | - | - | - | -");
    EXPECT_EQ(all.Text(2, 2), "kN");
    EXPECT_EQ(all.Text(5, 2), "-");
    // Without the dead arbitrary loads a pile footing has no R_D lines and so nothing to print, not
    // even the direction line; the input-data chapter's table (all rows) still prints.
    pier::CFootingOption options;
    Model().GetFootingOption(options);
    options.Set(pier::kFootDeadAnyloads, 0);
    Model().SetFootingOption(options);
    EXPECT_EQ(Inertia(0, 0, 0), 0);
    EXPECT_TRUE(dump.Lines().empty());
    EXPECT_TRUE(dump.Tables().empty());
    EXPECT_EQ(Inertia(0, 0, 1), L() + 7 * Row15());
}

TEST_F(LoadTablesTest, InertiaDataOfTheColumnAndOfADirectFooting) {
    Open(Fixture::DirectSi4);
    // The column at allRows 0: W_U, M_e (eccentric moment considered), h_U, and k_hcG of a direct
    // foundation; k_hcF needs the footing to refer to the column's data.
    EXPECT_EQ(Inertia(0, 1, 0), 3 * L() + 5 * Row15());
    const DumpedTable& column = dump.Only();
    EXPECT_EQ(column.Flags(0, 0), 0x512);
    EXPECT_EQ(column.RowText(1), "橋脚が支持している上部構造部分の重量 | @RD[Ｗ][U] | kN | 5000.0 | 5000.0");
    EXPECT_EQ(column.RowText(2), "梁天端に作用している偏心ﾓｰﾒﾝﾄ | @RD[Ｍ][e] | kN･m | 250.0 | 500.0");
    EXPECT_EQ(column.Text(4, 1), "@RD[ｋ][hcG]");
    EXPECT_EQ(column.widths[3], column.widths[4]);
    // The direct footing: every row, type by side.
    EXPECT_EQ(Inertia(0, 0, 0), 3 * L() + 7 * Row15());
    EXPECT_EQ(dump.Only().RowText(6), "@RD[Ｗ][F]/土圧に用いる設計水平震度 | @RD[ｋ][hcG] | - | 0.40 | 0.50 | 0.70 | 0.80");
    // Type I cases only: the type II values are "-".
    Model().GetEqCaseRoot().m_nMotionRule = 1;
    Inertia(0, 0, 0);
    EXPECT_EQ(dump.Only().RowText(2).substr(dump.Only().RowText(2).find(" | kN | ")), " | kN | 5000.0 | 5000.0 | - | -");
}

TEST_F(LoadTablesTest, ArbitraryLoadsOfACase) {
    Open(Fixture::DirectSi4);
    const auto assigned = [&](int caseIndex, int first, int last) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return writers.anyloads.PrintCaseAnyloadTable(s, p, 0, caseIndex, first, last);
        });
    };
    // A case without assignments: the caption and the note, 2 L; y below both.
    EXPECT_EQ(assigned(1, 0, -1), 2 * L());
    EXPECT_EQ(Moved(), 2 * L());
    EXPECT_EQ(dump.Lines()[1].text, "※任意荷重は割当てられていません。");
    // Three assignments: y moves by the caption only; the name wider than 53 mm is cut.
    EXPECT_EQ(assigned(0, 0, -1), L() + 4 * Row12());
    EXPECT_EQ(Moved(), L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.y, bench.Start().y + L());
    EXPECT_EQ(t.RowText(1), "1 | 防護柵 | 全計算");
    EXPECT_EQ(t.widths[1], Mm(53.0) + Mm(2.0));
    CAnyloadInfo load;
    Model().GetAnyload(load, 1);
    EXPECT_NE(t.Text(2, 1), load.m_strName);
    EXPECT_TRUE(load.m_strName.starts_with(t.Text(2, 1)));
    EXPECT_LE(Width(t.Text(2, 1)), Mm(53.0));
    EXPECT_EQ(t.Text(2, 2), "安定計算");
    // A later run: no caption.
    EXPECT_EQ(assigned(0, 2, -1), 2 * Row12());
    EXPECT_EQ(dump.Only().RowText(1), "3 | 盛土 | 柱の設計");
    EXPECT_EQ(assigned(0, 0, 5), -1);
    EXPECT_EQ(assigned(7, 0, -1), -1);
}

TEST_F(LoadTablesTest, TheLoadListPutsTheDirectionsDeadLoadsFirst) {
    Open(Fixture::DirectSi4);
    const int height = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
        return writers.anyloads.PrintCaseAnyloadListTable(s, p, 0, 1, 0, 0, -1);
    });
    EXPECT_EQ(height, L() + 5 * Row12());
    EXPECT_EQ(dump.Lines().front().text, "(1)常時(割当数:4)");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.RowText(0), "No. | 任意荷重名 | 荷重形態 | 載荷条件 | 計算対象");
    EXPECT_EQ(t.RowText(1), "1 | 防護柵 | 鉛直集中 | 橋軸死荷重 | 全計算");
    // The same bridge-axis dead load assigned to the case lists as a live load.
    EXPECT_EQ(t.RowText(2), "2 | 防護柵 | 鉛直集中 | 活荷重 | 全計算");
    EXPECT_EQ(t.Text(4, 3), "死荷重");
    EXPECT_EQ(t.Text(4, 4), "柱の設計");  // the assignment's calculation, not the load's
    EXPECT_EQ(t.widths[2], Width("鉛直分布(底版)") + Mm(2.0));
}

}  // namespace
}  // namespace report_test
