// The abutment's table of dialog 474 from the footing shear re-check's list: seven columns, two
// heading rows, one row per listed case with 1-based numbers and the change marks.

#include "abutment/ui/dialogs/footing/changed_case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using abutment::calc::ShearRecheckEntry;
using Row = std::vector<std::string>;

TEST(AbutmentChangedCaseTable, SevenColumnsWithTheChangeHeadingsOverTargetAndShearSpan) {
    const ChangedCaseTable table = abutment::ui::AbutmentChangedCaseTable({});
    EXPECT_EQ(table.gridId, 1376);
    EXPECT_EQ(table.widthsTwips, (std::vector<int>{1000, 900, 800, 900, 900, 900, 1100}));
    EXPECT_EQ(table.topHeads, (Row{"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "変更内容", "変更内容"}));
    EXPECT_EQ(table.subHeads, (Row{"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ", "計算対象", "せん断ｽﾊﾟﾝ"}));
    EXPECT_TRUE(table.rows.empty());
}

// A level-1 position with three cases (each kind of target change, a span change, neither) and a
// level-2 position on the lower bars of the second section.
TEST(AbutmentChangedCaseTable, OneRowPerListedCaseWithOneBasedNumbersAndTheMarks) {
    ShearRecheckEntry level1;
    level1.section = 0;
    level1.side = 0;
    level1.position = 2;
    level1.level1 = 1;
    level1.cases = {{0, 1, 0}, {4, 2, 1}, {6, 0, 0}};
    ShearRecheckEntry level2;
    level2.section = 1;
    level2.side = 1;
    level2.position = 0;
    level2.level1 = 0;
    level2.cases = {{9, 0, 1}};
    const ChangedCaseTable table = abutment::ui::AbutmentChangedCaseTable({level1, level2});
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0], (Row{"ﾚﾍﾞﾙ1", "A-A断面", "上側鉄筋", "3", "1", "×", "-"}));
    EXPECT_EQ(table.rows[1], (Row{"ﾚﾍﾞﾙ1", "A-A断面", "上側鉄筋", "3", "5", "○", "再計算"}));
    EXPECT_EQ(table.rows[2], (Row{"ﾚﾍﾞﾙ1", "A-A断面", "上側鉄筋", "3", "7", "-", "-"})) << "neither change";
    EXPECT_EQ(table.rows[3], (Row{"ﾚﾍﾞﾙ2", "B-B断面", "下側鉄筋", "1", "10", "-", "再計算"}));
}

}  // namespace
