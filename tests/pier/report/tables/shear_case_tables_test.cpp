// The level-1 shear case tables (the footing's table of a check position, the column's resisting
// shear and shear check tables) and the column's section-change stress and minimum-rebar table
// frames, on the fixtures' checked members with hand-set values.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/shear_check_position.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/report/tables/rc/column_case_tables.h"
#include "pier/report/tables/shear/shear_case_tables.h"
#include "support/globals_scope.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;
using pier::ColumnCaseTables;
using pier::ShearCaseTables;

TEST(ShearCaseColumns, CountTheColumnsThatFitAndAtLeastOne) {
    // Column tables: (body − 31 b − x) / 11 b. 150 b = 7500 at b = 50, x = 1 mm = 24 units (600 dpi):
    // (7500 − 1550 − 24) / 550 = 10.77 → 10.
    EXPECT_EQ(ShearCaseTables::CaseColumnsPerLine(7500, 50, 24), 10);
    // The sum goes below zero here: 1000 − 1550 − 24 = −574, which truncates to −1 column before
    // the lower limit raises it to 1.
    EXPECT_EQ(ShearCaseTables::CaseColumnsPerLine(1000, 50, 24), 1);  // narrow page: still one
    // A blank width of 0 would be a division by zero, so it has to be caught before the formula is
    // applied.
    EXPECT_EQ(ShearCaseTables::CaseColumnsPerLine(7500, 0, 0), 1);
}

// Checks the row count and the tall rows for each combination of rule, edition and member. Member
// 1 has its own shapes: rule 0 at edition 2 gives 15 rows for member 0 but 13 for member 1. Rule 7
// with member 1 at edition 4 gives the same shape as rule 0.
TEST(MinRebarTableShape, FollowsRuleEditionAndMember) {
    struct Case {
        int rule, edition, member;
        int rows;
        // A bit mask in which bit n marks row n as taller than the others, counting from 0 with
        // the header rows included: 1u << 10 is row 10, and 0 means that all rows have the normal
        // height.
        std::uint32_t tall;
    } const cases[] = {
        {1, 4, 0, 17, 1u << 16}, {1, 0, 1, 22, (1u << 18) | (1u << 21)},
        {2, 4, 0, 9, 0},         {2, 4, 1, 13, 1u << 10},
        {3, 1, 0, 15, 0},        {3, 1, 1, 13, 1u << 10},
        {4, 0, 0, 17, 1u << 16}, {4, 0, 1, 16, (1u << 11) | (1u << 12)},
        {0, 0, 0, 9, 0},         {0, 0, 1, 13, 1u << 10},
        {0, 2, 0, 15, 0},        {0, 2, 1, 13, 1u << 10},  // H6, column member: 13 rows, row 10 tall
        {0, 3, 0, 17, 1u << 16}, {0, 4, 1, 16, (1u << 11) | (1u << 12)},
        {7, 4, 1, 16, (1u << 11) | (1u << 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " edition " << c.edition << " member " << c.member);
        const auto shape = ColumnCaseTables::GetMinRebarTableShape(c.rule, c.member, c.edition);
        EXPECT_EQ(shape.rows, c.rows);
        EXPECT_EQ(shape.tallRows, c.tall);
        // The four header rows and the rows of the form filled under them.
        const pier::MinRebarForm form = pier::MinRebarFormOf(c.rule, c.edition);
        // For member 0 the shape must agree with the form filled into it, or rows would stay empty
        // or be written past the end: rule 0 at edition 2 has 4 + 11 = 15 rows. Member 1 does not
        // follow this sum, so it is left out.
        if (c.member != 1) { EXPECT_EQ(shape.rows, 4 + pier::MinRebarRowsOf(form)); }
    }
}

// Runs the two table writers on a fixture's calculated model, after single values are overwritten
// by hand. Most tests draw a table, measure it with the same writer and compare the two heights,
// then read the drawn cells from the dump.
class ShearCaseTablesTest : public TablesTest {
protected:
    // Hides the base class's Open in order to attach the dump to both writers as well. Without the
    // observer the drawn tables would not reach the dump that the tests read.
    void Open(Fixture fixture) {
        TablesTest::Open(fixture);
        tables.SetObserver(&dump);
        columnTables.SetObserver(&dump);
    }
    // Reads the model's current options, changes the one flag and writes them all back, so the
    // other footing options keep the fixture's values.
    void SetSpanOption(bool on) {
        pier::CFootingOption options = pier::calc::FootingOptionsOf(Model());
        options.Set(pier::kFootShearSpanCorrection, on ? 1 : 0);
        Model().SetFootingOption(options);
    }
    // Searches sections 0 to 3 and both sides, and leaves the indices of the hit in section and
    // side. They are meaningful only when the return value is not null; after a failed search they
    // stand at 4 and 2.
    CRcShearPosition* FirstShearPosition(int& section, int& side) {
        for (section = 0; section < 4; ++section)
            for (side = 0; side < 2; ++side) {
                CShearCheckRoot* root = Model().GetShearCheckRoot(section, side);
                if (root == nullptr) continue;
                for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                    auto* p = dynamic_cast<CRcShearPosition*>(root->GetPosition(static_cast<std::ptrdiff_t>(i)));
                    // Two results are needed because the callers draw cases 0 to 1 and change both
                    // results by hand.
                    if (p != nullptr && p->GetResultCount() >= 2) return p;
                }
            }
        return nullptr;
    }

    // The tests assign g_CodeEdition directly, so each one holds a scope object for the globals.
    test_support::GlobalsScope globals;
    ShearCaseTables tables{bench.context};
    ColumnCaseTables columnTables{bench.context};
};

TEST_F(ShearCaseTablesTest, FootingTableRowsByEditionAndSpanRows) {
    Open(Fixture::DirectSi4);
    int section = 0, side = 0;
    CRcShearPosition* p = FirstShearPosition(section, side);
    ASSERT_NE(p, nullptr);
    // Position value 0 means no arranged bars: the Aw row then prints "-" and keeps the normal
    // height, which the total height below relies on.
    p->SetPositionInt(0);
    // Rows under the four header rows. The span option adds 3 rows at edition 2 (12 to 15) and 4
    // from edition 3 (14 to 18). At edition 3 side 0 stays at 14 even with the option on, while at
    // edition 4 side 0 gets the rows too.
    struct Case {
        int edition;
        bool option;
        int side;
        int quantityRows;
    } const cases[] = {
        {2, false, 1, 12}, {2, true, 1, 15}, {3, true, 0, 14}, {3, true, 1, 18}, {4, true, 0, 18}, {4, false, 1, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition << " option " << c.option << " side " << c.side);
        g_CodeEdition = c.edition;
        SetSpanOption(c.option);
        // The side comes from the case list and not from the search, so one position serves for
        // both sides.
        const auto writer = [&](auto* s, auto& pos) { return tables.PrintShearCaseTable(s, pos, p, section, c.side, 0, 1); };
        const int h = Draw(writer);
        EXPECT_EQ(h, Measure(writer));
        EXPECT_EQ(Moved(), 0);
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.rows, c.quantityRows + 4);
        EXPECT_EQ(t.columns, 6);
        EXPECT_EQ(h, (c.quantityRows + 4) * Row12());
        EXPECT_EQ(t.Text(4, 1), "曲げモーメント");
        EXPECT_EQ(t.Text(t.rows - 1, 0), "判定");
        // The last rows are counted from the end because the span rows shift everything above
        // them: Aw is third from last and the verdict is last.
        EXPECT_EQ(t.Text(t.rows - 3, 2), "@RD[Ａ][w]");
        EXPECT_EQ(t.Text(t.rows - 3, 4), "-");  // no bars arranged at the position
        EXPECT_EQ(t.widths[1], 27 * Blank());
        EXPECT_EQ(t.widths[4], 11 * Blank());
    }

    // Bars arranged: the Aw row 3.6 T high, with the bars over the result's Aw.
    g_CodeEdition = 4;
    // With the option off, edition 4 has 14 quantity rows, so the table has 18 rows and its Aw row
    // is 18 − 3 = 15.
    SetSpanOption(false);
    p->SetPositionInt(1);
    p->m_arrangement.m_strBarName = "D13";
    p->m_arrangement.m_nSets = 4;
    p->m_arrangement.m_dSpacing = 250.0;
    // The cast is to a reference, so a result of another type throws and fails the test instead of
    // giving a null pointer.
    auto& r0 = *dynamic_cast<CRcShearAnswerInfo*>(p->GetResult(0, 1));
    auto& r1 = *dynamic_cast<CRcShearAnswerInfo*>(p->GetResult(1, 1));
    r0.SetCalculated(1);
    r0.m_dAw = 506.8;
    r0.SetMoment(321.45);
    r1.SetCalculated(0);
    r1.SetMoment(-12.5);
    const auto writer = [&](auto* s, auto& pos) { return tables.PrintShearCaseTable(s, pos, p, section, 1, 0, 1); };
    const int h = Draw(writer);
    EXPECT_EQ(h, Measure(writer));
    const DumpedTable& t = dump.Only();
    const int awRow = 14 + 1;
    // The cell holds three lines (bars, spacing, area), hence the extra height. The product is
    // taken before the division, since 36 / 10 in integers would give 3.
    EXPECT_EQ(t.heights[static_cast<std::size_t>(awRow)], T() * 36 / 10);
    EXPECT_EQ(h, 17 * Row12() + T() * 36 / 10);
    EXPECT_EQ(t.Text(awRow, 4), "D13-4本\n@250.0mm\n506.8");
    EXPECT_EQ(t.Text(4, 4), "321.4");  // printf rounds the binary 321.45 down
    // Not computed: M, then "-" to the last row.
    EXPECT_EQ(t.Text(4, 5), "-12.5");
    for (int row = 5; row < t.rows; ++row) EXPECT_EQ(t.Text(row, 5), "-") << row;
    EXPECT_EQ(t.Text(0, 4), "1");
    EXPECT_EQ(t.Text(3, 4).empty(), false);

    // No position, or a case without a result: -1.
    const auto none = [&](auto* s, auto& pos) { return tables.PrintShearCaseTable(s, pos, nullptr, 0, 0, 0, 0); };
    EXPECT_EQ(Draw(none), -1);
    // The result count is one past the last valid index. The range 0 to beyond therefore starts
    // with good cases, and the writer must still refuse the whole table and leave nothing in the
    // dump.
    const int beyond = static_cast<int>(p->GetResultCount());
    const auto missing = [&](auto* s, auto& pos) {
        return tables.PrintShearCaseTable(s, pos, p, section, 1, 0, beyond);
    };
    EXPECT_EQ(Draw(missing), -1);
    EXPECT_TRUE(dump.Tables().empty());
}

TEST_F(ShearCaseTablesTest, ColumnShearTablesRowsAndValues) {
    Open(Fixture::DirectSi4);
    pier::CPierColumnInfo& column = Model().GetColumnInfo();
    ASSERT_GT(column.GetShearCaseCount(0), 0u);
    pier::CColumnShearCaseInfo& shearCase = *column.GetShearCase(0, 0);
    pier::CColumnShearInfo* first = shearCase.FindPositionByNumber(0);
    ASSERT_NE(first, nullptr);
    first->m_dHeight = 2.5;
    first->m_result.m_dAw = 0.0;
    first->m_result.m_dAwn = 123.4;
    // Decides the expected height of the used-rebar row below: 3.6 T with ties, one normal row
    // without.
    const bool ties = column.GetTie(0, 0) != nullptr;

    // Editions 2 and 4 lie on either side of the change at edition 3, which adds two rows; the
    // axial correction adds two more, so the table has 14 to 18 rows.
    for (int edition : {2, 4})
        for (bool axial : {false, true}) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " axial " << axial);
            g_CodeEdition = edition;
            column.m_bAxialCorrection = axial ? 1 : 0;
            const auto check = [&](auto* s, auto& pos) { return tables.PrintColumnShearCheckTable(s, pos, 0, 0, 0, 0); };
            const int h = Draw(check);
            EXPECT_EQ(h, Measure(check));
            const DumpedTable& t = dump.Only();
            const int rows = (edition >= 3 ? 16 : 14) + (axial ? 2 : 0);
            EXPECT_EQ(t.rows, rows);
            EXPECT_EQ(t.Text(0, 3), "2.500 m");
            EXPECT_EQ(t.Text(0, 0), "柱基部からの位置");
            EXPECT_EQ(t.Text(rows - 3, 0), "使用鉄筋量");
            EXPECT_EQ(t.heights[static_cast<std::size_t>(rows - 3)], ties ? T() * 36 / 10 : Row12());
            // Aw = 0: σsa and Aw "-", Awn and the verdict kept.
            EXPECT_EQ(t.Text(rows - 4, 3), "-");
            EXPECT_EQ(t.Text(rows - 3, 3), "-");
            EXPECT_EQ(t.Text(rows - 2, 3), "123.4");
            EXPECT_NE(t.Text(rows - 1, 3), "-");
            // Compares two truth values, so it checks both directions: the Sh row stands at row 4
            // before edition 3 and must be absent there from edition 3.
            EXPECT_EQ(t.Text(4, 1) == "@RD[Ｓ][h]", edition < 3);
            if (axial) { EXPECT_EQ(t.Text(rows - 7, 1), edition >= 3 ? "@RD[Ｃ][N]" : "α"); }
            if (edition >= 3 && axial) { EXPECT_EQ(rows - 3, 15); }
        }

    // Resisting shear of the governing case: 7 rows from H8, Sc + Ss summed.
    g_CodeEdition = 4;
    const pier::CColumnSrListRoot* governing = column.GetGoverningShear(0, 0);
    ASSERT_NE(governing, nullptr);
    // A negative index means that no case governs; the value check is then skipped, as there is no
    // case to change.
    if (governing->m_nShearCase >= 0) {
        pier::CColumnShearInfo* p = column.GetShearCase(0, governing->m_nShearCase)->FindPositionByNumber(0);
        ASSERT_NE(p, nullptr);
        p->m_result.m_dSc = 400.25;  // 400.25 + 99.5 = 499.75 → "499.8" (printf of the binary sum)
        p->m_result.m_dSs = 99.5;
        const auto resisting = [&](auto* s, auto& pos) {
            return tables.PrintColumnResistingShearTable(s, pos, 0, 0, 0, 0);
        };
        EXPECT_EQ(Draw(resisting), Measure(resisting));
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.rows, 7);
        EXPECT_EQ(t.Text(6, 1), "@RD[Ｓ][c]+@RD[Ｓ][s]");
        EXPECT_EQ(t.Text(6, 3), "499.8");
    }
    // A side without a governing case: -1 while drawing.
    pier::CColumnSrListRoot* side1 = column.GetGoverningShear(0, 1);
    side1->m_nShearCase = -1;
    const auto noCase = [&](auto* s, auto& pos) { return tables.PrintColumnResistingShearTable(s, pos, 0, 1, 0, 0); };
    EXPECT_EQ(Draw(noCase), -1);
}

TEST_F(ShearCaseTablesTest, SectionChangeStressTableNoteAndAnchorageRows) {
    Open(Fixture::DirectSi4);
    // Builds a writer for a line holding the single case first. The inner lambda must copy first,
    // because it is called after line has returned and a reference would dangle.
    const auto line = [&](int first) {
        return [&, first](graphics::DrawingSurface* s, graphics::Point& pos) {
            return columnTables.PrintColumnSectionChangeStressTable(s, pos, 0, 0, first, first);
        };
    };
    g_CodeEdition = 4;
    // First line of cases: the sign note and L + 2 mm, also when only measuring.
    graphics::Point m = bench.Start();
    // A null surface asks for the height only.
    const int measured = line(0)(nullptr, m);
    EXPECT_EQ(measured, 14 * Row12() + L() + Mm(2.0));
    EXPECT_EQ(m.y, bench.Start().y);  // measuring keeps the position
    EXPECT_EQ(Draw(line(0)), measured);
    // Drawing moves the point past the note alone. The 14 table rows appear only in the returned
    // height, so the two values differ on purpose.
    EXPECT_EQ(Moved(), L() + Mm(2.0));
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "※@RD[σ][c]は圧縮を＋、@RD[σ][s]/@RD[σ][s]'は引張を＋とします。");
    EXPECT_EQ(dump.Only().Text(4, 0), "曲\nげ\nに\n対\nす\nる\n照\n査");
    EXPECT_EQ(dump.Only().widths[1], 24 * Blank());
    // A later line: the table alone.
    EXPECT_EQ(Draw(line(1)), 14 * Row12());
    EXPECT_TRUE(dump.Lines().empty());

    // An anchorage position: 24 rows before H8, 14 from H8.
    pier::CColumnMomentRoot* record = Model().GetColumnInfo().FindChangeSection(0, 0, 1);
    // This is the record of case 1, the one line(1) prints.
    ASSERT_NE(record, nullptr);
    // Sets the anchorage bit and keeps the other kind bits of the record.
    record->m_nSectionKind |= 0x4;
    g_CodeEdition = 2;
    graphics::Point p = bench.Start();
    EXPECT_EQ(line(1)(nullptr, p), 24 * Row12());
    g_CodeEdition = 3;
    EXPECT_EQ(line(1)(nullptr, p), 14 * Row12());
}

TEST_F(ShearCaseTablesTest, MinRebarTableFrame) {
    Open(Fixture::DirectSi4);
    g_CodeEdition = 2;
    // A copy, so that setting the rule does not change the model's own member.
    CRcMember member = Model().GetColumnInfo().m_member;
    member.m_material.m_nMinRebarStandard = 0;
    const auto writer = [&](auto* s, auto& pos) {
        return columnTables.PrintColumnMinRebarTable(s, pos, member, 0, 0, 1, 0, 1);
    };
    const int h = Draw(writer);
    EXPECT_EQ(h, Measure(writer));
    // Rule 0 at edition 2 for a column member gives 13 rows: 12 of normal height and row 10 at 2.4
    // T.
    EXPECT_EQ(h, 12 * Row12() + T() * 24 / 10);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.rows, 13);
    EXPECT_EQ(t.heights[10], T() * 24 / 10);
    EXPECT_EQ(t.Text(4, 0), "柱\n部\n材");
    EXPECT_EQ(Moved(), 0);
}

}  // namespace
}  // namespace report_test
