// The legend under an earth-pressure formula that both programs print: which symbol, description,
// unit and weight each cell holds, and the two cell words each program answers.

#include "common/report/tables/earth_pressure_legend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the active or passive earth-pressure legend in memory and checks its cells by row and
// column. Legend gets the rows first, sizes a seven-column table from them, then has the filler
// write into it, and the tests read the finished text and flags. UnitName turns a unit number into
// a readable tag, so 30 comes back as "unit30" and a cell shows which number was asked for.
std::string UnitName(int unit) { return "unit" + std::to_string(unit); }

struct Legend {
    explicit Legend(int passive, const std::string& q = {}, report::EarthPressureLegendCells cells = {0x14, 0x11})
        : rows(report::EarthPressureCoefficientLegendRows(passive, q)), table(static_cast<int>(rows.size()), 7, 10.0, 0) {
        // The two weights differ, so swapping their columns would fail the test.
        record.m_dGamma = 19.0;
        record.m_dGammaSubmerged = 10.0;
        report::FillEarthPressureLegend(table, rows, record, "%10.2f", UnitName, cells);
    }
    std::string Text(int row, int column) const { return table.Cell(row, column).m_strText; }
    int Flags(int row, int column) const { return table.Cell(row, column).m_nFlags; }
    // Must stay declared before table: members are initialised in declaration order, and table
    // takes its row count from rows.size().
    std::vector<report::EarthPressureLegendRow> rows;
    CEarthPressInfo record;
    CPrintTable table;
};

TEST(EarthPressureLegend, EachRowNamesItsSymbolDescriptionAndUnit) {
    const Legend active(0);
    // A wrong count ends the test here, because the lookups below reach row 5.
    ASSERT_EQ(active.rows.size(), 6U);
    // Rows 2 and 3, the unit weight's heading and its values, are left to the next test.
    const struct { int row; const char* symbol; const char* description; const char* unit; } expected[] = {
        {0, "@RD[ｐ][A]", "深さXにおける主働土圧強度", "unit30"},
        {1, "@RD[Ｋ][A]", "主働土圧係数", ""},
        {4, "Ｘ", "深さ", "unit12"},
        {5, "ｑ", "地表面載荷荷重", "unit30"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(active.Text(e.row, 0), e.symbol);
        EXPECT_EQ(active.Text(e.row, 1), ":");
        EXPECT_EQ(active.Text(e.row, 2), e.description);
        EXPECT_EQ(active.Text(e.row, 6), e.unit) << "the unit stands in the last column of its row";
    }
    const Legend passive(1);
    EXPECT_EQ(passive.Text(0, 0), "@RD[ｐ][P]");
    EXPECT_EQ(passive.Text(1, 2), "受働土圧係数");
}

TEST(EarthPressureLegend, TheUnitWeightRowHeadsTheOrdinaryAndSubmergedWeightsBelowIt) {
    const Legend legend(0);
    EXPECT_EQ(legend.Text(2, 0), "γ");
    EXPECT_EQ(legend.Text(2, 2), "土の単位重量");
    EXPECT_EQ(legend.Text(2, 3), "一般");
    EXPECT_EQ(legend.Text(2, 5), "水中");
    // γ = 19.0 and γ' = 10.0 at "%10.2f", each with the unit weight's unit after it.
    EXPECT_EQ(legend.Text(3, 3), "19.00") << "the ordinary weight stands under 一般";
    EXPECT_EQ(legend.Text(3, 5), "10.00") << "the submerged weight stands under 水中";
    EXPECT_EQ(legend.Text(3, 4), "unit31");
    EXPECT_EQ(legend.Text(3, 6), "unit31");
    EXPECT_EQ(legend.Text(3, 0), "") << "the weights' row has no symbol";
}

TEST(EarthPressureLegend, TheSurchargeValueAndEachProgramsCellWordsGoWhereAsked) {
    const Legend abutment(0, "10.0", {0x14, 0x11});
    EXPECT_EQ(abutment.Text(5, 5), "10.0") << "q's value stands in the value column";
    EXPECT_EQ(abutment.Text(4, 5), "") << "a row without a value leaves the column empty";
    EXPECT_EQ(abutment.Flags(0, 1), 0x14);
    EXPECT_EQ(abutment.Flags(0, 4), 0x11);
    // Both words differ from the constructor's defaults, so a filler that ignored its argument
    // would fail here.
    const Legend pier(0, {}, {0x12, 0x111});
    EXPECT_EQ(pier.Flags(0, 1), 0x12);
    EXPECT_EQ(pier.Flags(0, 4), 0x111);
    EXPECT_EQ(pier.Flags(2, 1), 0x12) << "the unit weight's colon takes the same word";
}

}  // namespace
