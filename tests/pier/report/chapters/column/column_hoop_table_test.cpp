// The column's hoop listing: the ranges from the column base to the underside of the cap beam, the
// 6-column table of hoops and the 9-column table with the lateral ties (a tie without effective
// length shows "-"), the note of an empty range, and the listing cut into row blocks with "帯鉄筋"
// above the first block only.

#include "pier/report/support/report_bench.h"
#include "pier/report/support/table_dump.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/column/column_level1_sections.h"
#include "pier/report/tables/rc/column_hoop_tables.h"

#include <gtest/gtest.h>

#include <memory>

namespace report_test {
namespace column_hoop_test {

using report_fixtures::Fixture;

std::vector<pier::HoopRow> TwoRanges() {
    pier::HoopRow low;
    low.height = 0.0;
    low.bar = "D16";
    low.count = 2;
    low.spacing = 150.0;
    low.area = 397.2;
    low.tieBar = "D13";
    low.tieCount = 4;
    low.tieSpacing = 150.0;
    low.tieLength = 1000.0;
    low.tieArea = 126.7;
    pier::HoopRow high = low;
    high.height = 3.5;
    high.spacing = 300.0;
    high.tieLength = 0.0;
    return {low, high};
}

class ColumnHoopTableTest : public testing::Test {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectSi4);
        hoops.SetObserver(&dump);
    }
    ReportBench bench;
    TableDump dump;
    pier::ColumnHoopTables hoops{bench.context};
};

TEST_F(ColumnHoopTableTest, RangesRunFromTheColumnBaseToTheCapBeam) {
    const auto rows = TwoRanges();
    EXPECT_EQ(pier::ColumnHoopTables::RangeText(rows, 0), "柱基部～3.500 m");
    EXPECT_EQ(pier::ColumnHoopTables::RangeText(rows, 1), "3.500 m～梁下端");
}

TEST_F(ColumnHoopTableTest, HoopsAloneTakeSixColumnsAndWithTiesNine) {
    const auto rows = TwoRanges();
    graphics::Point at = bench.Start();
    const int measured = hoops.PrintHoopTable(nullptr, at, rows, 0, -1, false);
    ASSERT_GT(hoops.PrintHoopTable(&bench.surface, at, rows, 0, -1, false), 0);
    ASSERT_EQ(dump.Tables().size(), 1u);
    const DumpedTable& plain = dump.Tables().back();
    EXPECT_EQ(plain.columns, 6);
    EXPECT_EQ(plain.rows, 3);
    EXPECT_EQ(plain.Text(1, 1), "柱基部～3.500 m");
    EXPECT_EQ(plain.Text(2, 4), "300.0");  // SI spacing "%10.1f"
    EXPECT_TRUE(dump.Contains("断面数   : 2 断面"));
    // Measured height = drawn height: the count line and three rows of 1.5 T.
    EXPECT_EQ(measured, bench.Pitch() + plain.Height());

    dump.Clear();
    at = bench.Start();
    ASSERT_GT(hoops.PrintHoopTable(&bench.surface, at, rows, 0, -1, true), 0);
    const DumpedTable& ties = dump.Tables().back();
    EXPECT_EQ(ties.columns, 9);
    EXPECT_EQ(ties.rows, 5);
    EXPECT_EQ(ties.Text(1, 2), "帯鉄筋");
    EXPECT_EQ(ties.Text(1, 6), "-");          // hoops have no effective length
    EXPECT_EQ(ties.Text(2, 2), "横拘束筋");
    EXPECT_EQ(ties.Text(2, 6), "1000.0");
    EXPECT_EQ(ties.Text(4, 6), "-");          // a tie without effective length
    EXPECT_EQ(ties.Text(4, 8), "@RD[A][h]");
}

TEST_F(ColumnHoopTableTest, AnEmptyRangePrintsItsNote) {
    graphics::Point at = bench.Start();
    EXPECT_EQ(hoops.PrintHoopTable(&bench.surface, at, {}, 0, -1, false), bench.Pitch());
    EXPECT_TRUE(dump.Contains("※帯鉄筋は設定されていません。"));
    EXPECT_TRUE(dump.Tables().empty());
}

TEST_F(ColumnHoopTableTest, TheListingSaysHoopsAboveItsFirstBlockOnly) {
    pier::CPierColumnInfo& column = bench.document.GetModel().GetColumnInfo();
    column.ClearTies(0);
    for (int i = 0; i < 3; ++i) {
        auto tie = std::make_unique<CRcShearConfinedArrInfo>();
        tie->m_dStoredValue = 2.0 * i;
        tie->m_strBarName = "D16";
        column.InsertTie(0, std::move(tie), i);
    }
    pier::ColumnLevel1Sections sections(bench.context);
    sections.SetObserver(&dump);
    const int y = bench.Start().y;
    ASSERT_GT(sections.PrintHoopBarTable(&bench.surface, y, 1, 4, 0, 0, 0, 2, 1), 0);
    ASSERT_GT(sections.PrintHoopBarTable(&bench.surface, y, 1, 4, 0, 1, 2, 2, 1), 0);
    int headings = 0;
    for (const DumpedLine& line : dump.Lines()) headings += line.text == "帯鉄筋" ? 1 : 0;
    EXPECT_EQ(headings, 1);
    ASSERT_EQ(dump.Tables().size(), 2u);
    const DumpedTable& rest = dump.Tables()[1];
    const int perRange = rest.columns == 9 ? 2 : 1;  // with lateral ties two rows a range
    EXPECT_EQ(rest.Text(1, 0), "2");
    EXPECT_EQ(rest.Text(1 + perRange, 1), "4.000 m～梁下端");
    // Measured = drawn for each block.
    EXPECT_EQ(sections.PrintHoopBarTable(nullptr, y, 1, 4, 0, 1, 2, 2, 1),
              sections.PrintHoopBarTable(&bench.surface, y, 1, 4, 0, 1, 2, 2, 1));
}

}  // namespace column_hoop_test
}  // namespace report_test
