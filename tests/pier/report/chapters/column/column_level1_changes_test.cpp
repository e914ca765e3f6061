// The section-change write-ups of the column's level-1 bending check and the stress-strain parts of
// its check sections, on the fixtures with two section changes set by hand (column_change_fixture.h
// says what every value of the change records is, so that each cell below is worked out by hand from
// it): the rows of the position table by edition and by the section-change method, the side columns
// (one per side, or one for both sides of symmetric bars), "-" for a side whose bars do not change or
// that has no governing case, the stress and yield-moment tables, when the stress-strain parts print
// and how tall they are, and every writer's measured height against its drawn one.

#include "pier/report/support/report_bench.h"

#include "column_change_fixture.h"
#include "common/rc/section/rc_circle.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/report/chapters/column/column_level1_changes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace report_test {
namespace column_level1_changes_test {

using pier::ColumnLevel1Changes;
using report_fixtures::Fixture;
using Table = ColumnLevel1Changes::Table;

std::vector<std::string> Captions(const Table& table) {
    std::vector<std::string> out;
    for (const Table::Row& row : table.rows) out.push_back(row.caption);
    return out;
}

const Table::Row* RowOf(const Table& table, const std::string& caption) {
    for (const Table::Row& row : table.rows)
        if (row.caption == caption) return &row;
    return nullptr;
}

class ColumnChangeBench : public testing::Test {
protected:
    void Open(Fixture fixture, bool symmetricAxis = false, bool symmetricPerp = false) {
        bench.Open(fixture);
        column_changes::AddTwoSectionChanges(Model());
        Column().m_bSymmetricAxis = symmetricAxis ? 1 : 0;
        Column().m_bSymmetricPerp = symmetricPerp ? 1 : 0;
    }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    pier::CPierColumnInfo& Column() { return Model().GetColumnInfo(); }

    ReportBench bench;
};

// Rows below "断面変化タイプ": from H8 the yield-moment rule; before it the stress rule, the rows of
// the second shear criterion only with section-change method B.
TEST_F(ColumnChangeBench, PositionRowsFollowTheEditionAndTheMethod) {
    struct Case {
        Fixture fixture;
        int method;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> shortRule = {
        "断面変化タイプ", "計算上不要となる位置", "@RD[τ][m]<2/3･@RD[τ][a1]", "hoとho1の内,大きい方",
        "継手長(25.0φ)", "ho' + la", "@RD[σ][s] = 1/2･@RD[σ][sa]となる位置", "計算から求めた定着位置",
        "抵抗ﾓｰﾒﾝﾄ計算位置"};
    std::vector<std::string> longRule(shortRule.begin(), shortRule.end() - 2);
    longRule.insert(longRule.end(), {"@RD[τ][m]<2/3･@RD[τ][a2]", "hoとho2の内,大きい方", "断面変化後の有効高",
                                     "ho\" + d + la", "計算から求めた定着位置", "抵抗ﾓｰﾒﾝﾄ計算位置"});
    const std::vector<std::string> yieldRule = {
        "断面変化タイプ",           "上部構造慣性力作用位置",     "橋脚幅", "段落し位置の降伏曲げﾓｰﾒﾝﾄ",
        "柱基部の降伏曲げﾓｰﾒﾝﾄ", "hi = h･(1-Myi/(2･MyB)) + D", "計算から求めた定着位置"};
    for (const Case& c : {Case{Fixture::DirectSi4, 0, yieldRule}, Case{Fixture::DirectSi4, 1, yieldRule},
                          Case{Fixture::DirectGravity2, 0, shortRule}, Case{Fixture::DirectGravity2, 1, longRule}}) {
        Open(c.fixture);
        Column().m_member.m_nSectionChangeMethod = c.method;
        Column().m_member.m_dLapLength = 25.0;
        pier::ColumnLevel1Changes changes(bench.context);
        const auto table = changes.PositionTable(0, 1);
        ASSERT_TRUE(table);
        EXPECT_EQ(Captions(*table), c.captions) << report_fixtures::FixtureName(c.fixture) << " method " << c.method;
        EXPECT_EQ(table->title, "第 1 断面変化位置(柱基部から 3.000 m)");
    }
}

// At 3 m the start side (face 1) is anchored, the end side (face 0) does not change and both
// perpendicular sides are lapped. Row r of face f holds 1 + r + f/10, adopted hx = 3 + 0.25.
TEST_F(ColumnChangeBench, PositionCellsOfEachSideAndTheAdoptedValues) {
    Open(Fixture::DirectSi4);
    pier::ColumnLevel1Changes changes(bench.context);
    auto table = changes.PositionTable(0, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->heads, (std::vector<std::string>{"採用値", "起点側", "終点側", "左側", "右側"}));
    EXPECT_EQ(RowOf(*table, "断面変化タイプ")->values,
              (std::vector<std::string>{"", "定着", "無変化", "重ね継手", "重ね継手"}));
    // h is row 0: 1.0 + 0.1 f; D row 8; hi and hx row 10; Myi row 1 (kN･m, one decimal).
    EXPECT_EQ(RowOf(*table, "上部構造慣性力作用位置")->values,
              (std::vector<std::string>{"", "1.100", "-", "1.200", "1.300"}));
    EXPECT_EQ(RowOf(*table, "橋脚幅")->values, (std::vector<std::string>{"", "9.100", "-", "9.200", "9.300"}));
    const Table::Row* myi = RowOf(*table, "段落し位置の降伏曲げﾓｰﾒﾝﾄ");
    EXPECT_EQ(myi->values, (std::vector<std::string>{"", "2.1", "-", "2.2", "2.3"}));
    EXPECT_EQ(myi->unit, "kN･m");
    const Table::Row* hi = RowOf(*table, "hi = h･(1-Myi/(2･MyB)) + D");
    EXPECT_TRUE(hi->formula);
    EXPECT_EQ(hi->values, (std::vector<std::string>{"", "11.100", "-", "11.200", "11.300"}));
    EXPECT_EQ(RowOf(*table, "計算から求めた定着位置")->values,
              (std::vector<std::string>{"3.250", "11.100", "-", "11.200", "11.300"}));

    // Symmetric bars along the bridge axis: one column for both its sides, read from the start side.
    Column().m_bSymmetricAxis = 1;
    table = changes.PositionTable(0, 1);
    EXPECT_EQ(table->heads, (std::vector<std::string>{"採用値", "橋軸方向", "左側", "右側"}));
    EXPECT_EQ(RowOf(*table, "断面変化タイプ")->values[1], "定着");

    // A round section has no sides: one column per direction, whatever the bars' symmetry, and one
    // side column in the stress tables.
    Column().m_bSymmetricAxis = 0;
    Column().FindChangeSection(0, 1, 0)->GetBentRecord()->SetSection(std::make_unique<CRcCircle>(1000.0, 0.0));
    table = changes.PositionTable(0, 1);
    EXPECT_EQ(table->heads, (std::vector<std::string>{"採用値", "橋軸方向", "直角方向"}));
    EXPECT_EQ(changes.StressTable(0, 1, 0)->heads.front(), "起・終点側\n柱基部から\n11.100 m");

    // Before H8 (gravitational units): adopted ho = 3 − 0.25 and the resisting moment checked at the
    // change's own height; the sides that change have no value in that row.
    Open(Fixture::DirectGravity2);
    pier::ColumnLevel1Changes older(bench.context);
    table = older.PositionTable(0, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(RowOf(*table, "計算上不要となる位置")->values,
              (std::vector<std::string>{"2.750", "1.100", "-", "1.200", "1.300"}));
    EXPECT_EQ(RowOf(*table, "抵抗ﾓｰﾒﾝﾄ計算位置")->values, (std::vector<std::string>{"3.000", "", "-", "", ""}));
    EXPECT_TRUE(RowOf(*table, "ho' + la")->formula);

    // A change that is not there.
    EXPECT_FALSE(older.PositionTable(0, 3));
    EXPECT_EQ(older.PrintSectionChangePositions(nullptr, bench.Start().y, 0, 3, 1), -1);
    EXPECT_EQ(older.PrintSectionChangeStresses(nullptr, bench.Start().y, 0, 3, 0, 1), -1);
}

// Before H8: the stresses at the two positions of the calculation, two columns per side, headed by
// the side and the position (row 0 and row 5 of the face). Face f's moment at position w is
// 100 + 10 f + w; X is the state's word when the section is not partly compressed.
TEST_F(ColumnChangeBench, StressTableBeforeH8) {
    Open(Fixture::DirectGravity2, true, false);
    pier::ColumnLevel1Changes changes(bench.context);
    auto table = changes.StressTable(0, 1, 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->title, "断面変化位置の計算用応力度照査結果");
    EXPECT_EQ(table->heads, (std::vector<std::string>{"起・終点側\n柱基部から\n1.100 m", "起・終点側\n柱基部から\n6.100 m"}));
    EXPECT_EQ(table->rows[0].values, (std::vector<std::string>{"110.00", "111.00"}));
    EXPECT_EQ(table->rows[2].values, (std::vector<std::string>{"30.50", "30.50"}));
    EXPECT_EQ(table->rows[6].values, (std::vector<std::string>{"180.00", "180.00"}));

    // Across the bridge axis, sides apart; the right side without a governing case is all "-".
    Column().m_momentPositions[1][1].m_nFace = -1;
    table = changes.StressTable(1, 1, 0);
    ASSERT_EQ(table->heads.size(), 4u);
    EXPECT_EQ(table->heads[0], "左側\n柱基部から\n1.200 m");
    EXPECT_EQ(table->heads[2], "右側\n柱基部から\n-");
    EXPECT_EQ(table->rows[0].values, (std::vector<std::string>{"120.00", "121.00", "-", "-"}));

    // The second change welds every face: the end side (face 0) is fully compressed.
    Column().m_bSymmetricAxis = 0;
    table = changes.StressTable(0, 2, 0);
    EXPECT_EQ(table->rows[2].values, (std::vector<std::string>{"30.50", "30.50", "全圧縮", "全圧縮"}));

    // No yield-moment table at a check section before H8.
    EXPECT_FALSE(changes.StressTable(0, 1, 1));
    EXPECT_EQ(changes.PrintSectionChangeStresses(nullptr, bench.Start().y, 0, 1, 1, 1), 0);
}

// From H8: the yield state at the anchorage position of the change (row 10), and at a check section
// its own yield state per side.
TEST_F(ColumnChangeBench, YieldMomentTablesFromH8) {
    Open(Fixture::DirectSi4);
    pier::ColumnLevel1Changes changes(bench.context);
    auto table = changes.StressTable(0, 1, 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->title, "断面変化位置の降伏曲げモーメント照査結果");
    EXPECT_EQ(table->heads, (std::vector<std::string>{"起点側\n柱基部から\n11.100 m", "終点側\n柱基部から\n-"}));
    EXPECT_EQ(Captions(*table), (std::vector<std::string>{"降伏曲げモーメント", "軸力", "中立軸位置", "曲率",
                                                          "鉄筋の降伏ひずみ"}));
    const std::vector<std::vector<std::string>> expected = {
        {"1235.5", "-"}, {"500.0", "-"}, {"45.25", "-"}, {"0.00123", "-"}, {"0.00175", "-"}};
    for (std::size_t r = 0; r < expected.size(); ++r) EXPECT_EQ(table->rows[r].values, expected[r]) << r;
    EXPECT_EQ(table->rows[4].unit, "-");

    // Check section 1 (the change at 3 m) across the bridge axis: My = 2000 + 10 d + k.
    table = changes.StressTable(1, 1, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->title, "降伏曲げモーメント照査結果");
    EXPECT_EQ(table->heads, (std::vector<std::string>{"左側", "右側"}));
    EXPECT_EQ(table->rows[0].values, (std::vector<std::string>{"2010.0", "2011.0"}));
    Column().m_bSymmetricPerp = 1;
    EXPECT_EQ(changes.StressTable(1, 1, 1)->heads, (std::vector<std::string>{"左・右側"}));
}

// The stress-strain parts print from H8 with more than one check section. Part 4 is the title (two
// lines) and the parameter table of L-high rows: with lateral ties 11 rows and the two-line row n,
// 2 + 11 + 2 = 15 L; without them 5 rows, 2 + 5 = 7 L; two more lines above it unless it opens its
// page. Part 5 is the 60 mm box, 5 mm lower unless first.
TEST_F(ColumnChangeBench, StressStrainPartsAndTheirHeights) {
    Open(Fixture::DirectSi4);
    pier::ColumnLevel1Changes changes(bench.context);
    const int y = bench.Start().y;
    const int L = bench.Pitch();
    ASSERT_TRUE(changes.HasStressStrainParts());
    Column().m_segment.m_nStressStrainLaw = 1;
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 4, 1), 15 * L);
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 4, 0), 17 * L);
    Column().m_segment.m_nStressStrainLaw = 0;
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 4, 1), 7 * L);
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 5, 1), bench.Mm(60.0));
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 5, 0), bench.Mm(5.0) + bench.Mm(60.0));
    EXPECT_GT(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 6, 1), 0);
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 7, 1), -1);
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 9, 4, 1), -1);

    // A single check section: nothing.
    bench.Open(Fixture::DirectSi4);
    EXPECT_FALSE(changes.HasStressStrainParts());
    for (int part = 4; part <= 6; ++part) EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 0, part, 1), 0);
    // Before H8: nothing either.
    Open(Fixture::DirectGravity2);
    EXPECT_FALSE(changes.HasStressStrainParts());
    EXPECT_EQ(changes.PrintColumnStressStrainPart(nullptr, y, 0, 1, 4, 1), 0);
}

// Every writer measures what it draws, on both editions, sides apart and merged.
TEST_F(ColumnChangeBench, EveryWriterDrawsTheHeightItMeasures) {
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::DirectGravity2})
        for (bool merged : {false, true}) {
            Open(fixture, merged, merged);
            Column().m_member.m_nSectionChangeMethod = merged ? 1 : 0;
            Column().m_segment.m_nStressStrainLaw = merged ? 0 : 1;
            pier::ColumnLevel1Changes changes(bench.context);
            const std::string what = std::string(report_fixtures::FixtureName(fixture)) + (merged ? " merged" : "");
            for (int d = 0; d < 2; ++d) {
                ASSERT_EQ(changes.ChangeCount(d), 3) << what;
                for (int first = 0; first < 2; ++first) {
                    for (int l = 1; l < 3; ++l) {
                        EXPECT_GT(ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) {
                            return changes.PrintSectionChangePositions(s, y, d, l, first);
                        }, what + " positions"), 0);
                        EXPECT_GT(ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) {
                            return changes.PrintSectionChangeStresses(s, y, d, l, 0, first);
                        }, what + " stresses"), 0);
                    }
                    for (int c = 0; c < 3; ++c)
                        for (int part = 4; part <= 6; ++part)
                            ExpectSectionContract(bench, [&](graphics::DrawingSurface* s, int y) {
                                return changes.PrintColumnStressStrainPart(s, y, d, c, part, first);
                            }, what + " part " + std::to_string(part));
                }
            }
        }
}

}  // namespace column_level1_changes_test
}  // namespace report_test
