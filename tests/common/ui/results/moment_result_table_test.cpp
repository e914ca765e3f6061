// The allowable-stress bending table on stored results, and through it the layout that every result
// table shares: headings, widths, the doubled judgement row, the end of the table at a case without a
// name, and "-" for results that were not checked.

#include "common/ui/results/moment_result_table.h"

#include "common/ui/results/member_result_fixtures.h"
#include "common/ui/results/table_rows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace result_fixtures;
using result_tests::CellsColoured;
using result_tests::ColumnTexts;
using result_tests::Row;
using result_tests::RowTexts;

// Builds bending tables from stored-result fixtures and compares their texts, colours, alignments
// and sizes. This helper covers the column case: it points the inputs at results and names, turns
// the axial force on and leaves the other settings at their defaults; tests that need other
// settings fill the inputs themselves. The later tests empty, extend or alter the stored results
// to pin down where a table stops and what it then still shows. RowTexts takes a table row, while
// ColumnTexts counts from the first result, so its 0 is table column 3.
results::ResultTable ColumnTable(const CRcResultRootBase& root, const std::vector<std::string>& names,
                                 int unitSystem = 1) {
    results::MomentResultInputs inputs;
    inputs.m_pResultRoot = &root;
    inputs.m_pCaseNames = &names;
    inputs.m_nAxialForce = 1;
    return results::BuildMomentResultTable(inputs, unitSystem);
}

// Moments keep their sign here, so the fourth reads −2500.0. The second case is stored as full
// compression, and the word 全圧縮 replaces its neutral-axis number, while its σs of −30 is printed
// as it is. The fifth result was not checked, so it shows M and N but dashes from x down.
TEST(MomentResultTable, ColumnBaseSectionAsAnEngineerReadsIt) {
    const auto root = ColumnBase();
    const auto names = ColumnCaseNames();
    const results::ResultTable t = ColumnTable(*root, names);

    ASSERT_EQ(t.Rows(), 13);
    ASSERT_EQ(t.Cols(), 8);
    EXPECT_EQ(t.FixedRows(), 3);
    EXPECT_EQ(t.FixedCols(), 3);
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)←地", "(3)", "(4)→地", "(5)"},
        {"項目", "記号", "単位", "", "", "", "浮力", ""},
        {"項目", "記号", "単位", "ケース1", "ケース2", "ケース3", "ケース4", "ケース5"},
        {"設計曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "3456.7", "1000.0", "2000.0", "-2500.0", "50.0"},
        {"設計軸力", "Ｎ", "kN", "5678.9", "20000.0", "8000.0", "7000.0", "6000.0"},
        {"中立軸位置", "ｘ", "mm", "812.3", "全圧縮", "700.0", "650.0", "-"},
        {"ｺﾝｸﾘｰﾄの圧縮応力度", "σc", "N/mm2", "4.567", "6.500", "5.000", "5.500", "-"},
        {"引張鉄筋の応力度", "σs", "N/mm2", "98.765", "-30.000", "150.000", "160.000", "-"},
        {"圧縮鉄筋の応力度", "σs'", "N/mm2", "-43.210", "-90.000", "-200.000", "-200.001", "-"},
        {"ｺﾝｸﾘｰﾄの許容応力度", "σca", "N/mm2", "10.000", "10.000", "10.000", "10.000", "-"},
        {"引張鉄筋の許容応力度", "σsa", "N/mm2", "180.000", "180.000", "180.000", "180.000", "-"},
        {"圧縮鉄筋の許容応力度", "σsa'", "N/mm2", "200.000", "200.000", "200.000", "200.000", "-"},
        {"判定", "判定", "判定", "OK", "OK", "OK", "OUT", "-"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;

    // σs' = −σsa' exactly passes; 0.001 more compression fails, with its "OUT".
    EXPECT_EQ(CellsColoured(t, results::kRed), (std::vector<std::pair<int, int>>{{8, 6}, {12, 6}}));
    // Alignments: items left, symbols and units centred, values right, words and "-" centred.
    EXPECT_EQ(t.Cell(3, 0).align, results::kLeft);
    EXPECT_EQ(t.Cell(3, 1).align, results::kCentre);
    EXPECT_EQ(t.Cell(3, 2).align, results::kCentre);
    EXPECT_EQ(t.Cell(3, 3).align, results::kRight);
    // This cell holds the word 全圧縮, so it is centred where a number would stand on the right.
    EXPECT_EQ(t.Cell(5, 4).align, results::kCentre);
    EXPECT_EQ(t.Cell(12, 3).align, results::kCentre);
    EXPECT_EQ(t.Cell(6, 7).align, results::kCentre);
    // Widths in twips: item 1950, symbol 730, unit 650, results 1200; three heading columns merge
    // down, the judgement row across; with five results it keeps its height.
    EXPECT_EQ(t.ColWidth(0), 1950);
    EXPECT_EQ(t.ColWidth(1), 730);
    EXPECT_EQ(t.ColWidth(2), 650);
    for (int col = 3; col < 8; ++col) EXPECT_EQ(t.ColWidth(col), 1200);
    for (int col = 0; col < 3; ++col) EXPECT_TRUE(t.MergesCol(col));
    EXPECT_FALSE(t.MergesCol(3));
    EXPECT_TRUE(t.MergesRow(12));
    EXPECT_TRUE(t.MergesFixedOnly());  // three "OK" side by side stay three verdicts
    EXPECT_EQ(t.RowHeightTimes(12), 1);
}

// The compression-bar flag hides values that are stored: the first result has σs' −45.6 and σsa'
// 180, yet both cells show a dash. With the axial-force flag at 0, the N row is dashed too.
TEST(MomentResultTable, BeamFlagsShowDashesAndJudgeOnConcreteAndTensionBarsOnly) {
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    results::MomentResultInputs inputs;
    inputs.m_pResultRoot = root.get();
    inputs.m_pCaseNames = &names;
    inputs.m_nAxialForce = 0;
    inputs.m_nNoCompressionBars = 1;
    const results::ResultTable t = results::BuildMomentResultTable(inputs, 1);

    ASSERT_EQ(t.Cols(), 6);
    EXPECT_EQ(ColumnTexts(t, 0), (Row{"(1)", "", "死荷重時", "1234.6", "-", "245.7", "5.432", "123.456", "-",
                                      "8.000", "180.000", "-", "OK"}));
    // σs 200.5 > σsa 180 fails; the compression bars are not judged.
    EXPECT_EQ(ColumnTexts(t, 1), (Row{"(2)←地", "浮力", "地震時", "-2000.0", "-", "300.0", "7.500", "200.500", "-",
                                      "12.000", "180.000", "-", "OUT"}));
    // Not checked: its moment, and "-" from x to the judgement, never "OK".
    EXPECT_EQ(ColumnTexts(t, 2), (Row{"(3)", "", "活荷重時", "12.3", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // Column 4 is the second result. Both the stress that exceeds its allowable, in row 7, and the
    // verdict, in row 12, turn red.
    EXPECT_EQ(CellsColoured(t, results::kRed), (std::vector<std::pair<int, int>>{{7, 4}, {12, 4}}));
    // Three results: the judgement row is twice as high.
    EXPECT_EQ(t.RowHeightTimes(12), 2);
}

// The unit system changes formats and unit texts here, not values: the stored 1234.56 appears as
// 1234.56 tf･m, and as 1234.6 kN･m in SI. Stored results must therefore already be in the units
// being shown.
TEST(MomentResultTable, GravitationalUnitsTakeTheirFormatsAndUnitTexts) {
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    const results::ResultTable t = ColumnTable(*root, names, 0);
    EXPECT_EQ(RowTexts(t, 3), (Row{"設計曲げﾓｰﾒﾝﾄ", "Ｍ", "tf･m", "1234.56", "-2000.00", "12.30"}));
    EXPECT_EQ(RowTexts(t, 5), (Row{"中立軸位置", "ｘ", "cm", "245.67", "300.00", "-"}));
    EXPECT_EQ(RowTexts(t, 6), (Row{"ｺﾝｸﾘｰﾄの圧縮応力度", "σc", "kgf/cm2", "5.43", "7.50", "-"}));
}

TEST(MomentResultTable, TheAnchorageTabShowsThePartOfTheSameResults) {
    const auto root = ColumnSectionChange();
    const auto names = ColumnCaseNames();
    results::MomentResultInputs change;
    change.m_pResultRoot = root.get();
    change.m_pCaseNames = &names;
    change.m_nAxialForce = 1;
    results::MomentResultInputs anchorage = change;
    // Kind 0 switches from the result itself to the m_changeResult part it carries. Root and names
    // stay shared, so both tables come from the same two stored objects.
    anchorage.m_nResultKind = 0;

    const results::ResultTable atChange = results::BuildMomentResultTable(change, 1);
    const results::ResultTable atAnchorage = results::BuildMomentResultTable(anchorage, 1);
    EXPECT_EQ(RowTexts(atChange, 3), (Row{"設計曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "800.0", "801.0"}));
    EXPECT_EQ(RowTexts(atChange, 7), (Row{"引張鉄筋の応力度", "σs", "N/mm2", "90.000", "91.000"}));
    EXPECT_EQ(RowTexts(atAnchorage, 3), (Row{"設計曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "700.0", "701.0"}));
    EXPECT_EQ(RowTexts(atAnchorage, 7), (Row{"引張鉄筋の応力度", "σs", "N/mm2", "111.111", "222.222"}));
    // The part repeats its result's case index, so both tables head their columns with the same
    // names.
    EXPECT_EQ(RowTexts(atAnchorage, 2), RowTexts(atChange, 2));
}

TEST(ResultTablePattern, WithoutResultsOnlyHeadingsAndItemsAndADoubledJudgementRow) {
    CRcResultRootBase empty;
    results::MomentResultInputs inputs;  // no root at all
    // A root with no results and a missing root must give the same table: the three leading
    // columns with all 13 rows.
    for (const results::ResultTable& t :
         {ColumnTable(empty, {}), results::BuildMomentResultTable(inputs, 1)}) {
        ASSERT_EQ(t.Cols(), 3);
        ASSERT_EQ(t.Rows(), 13);
        EXPECT_EQ(RowTexts(t, 0), (Row{"項目", "記号", "単位"}));
        EXPECT_EQ(RowTexts(t, 10), (Row{"引張鉄筋の許容応力度", "σsa", "N/mm2"}));
        EXPECT_EQ(RowTexts(t, 12), (Row{"判定", "判定", "判定"}));
        EXPECT_EQ(t.RowHeightTimes(12), 2);
    }
}

TEST(ResultTablePattern, TheJudgementRowIsDoubledUpToFourResults) {
    const auto names = ColumnCaseNames();
    // The counts lie on both sides of the limit: 4 results still double the row, 5 no longer do.
    // ColumnBase has five results, so for a count of 6 the last copy wraps round to the first.
    for (int count : {1, 4, 5, 6}) {
        CRcResultRootBase root;
        auto all = ColumnBase();
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<CRcColumnMomentResult>();
            r->Copy(*all->GetResult(i % 5, 1));
            root.AddResult(std::move(r));
        }
        const results::ResultTable t = ColumnTable(root, names);
        EXPECT_EQ(t.Cols(), count + 3);
        EXPECT_EQ(t.RowHeightTimes(12), count <= 4 ? 2 : 1) << count;
    }
}

TEST(ResultTablePattern, ACaseOutsideTheNamesEndsTheTableAtItsColumn) {
    auto root = ColumnBase();
    root->GetResult(2, 1)->SetCaseIndex(5);  // five names: 0..4
    auto names = ColumnCaseNames();
    const results::ResultTable t = ColumnTable(*root, names);
    // The width follows the number of results, not how far the filling gets.
    ASSERT_EQ(t.Cols(), 8);
    // The columns before it are complete.
    EXPECT_EQ(ColumnTexts(t, 1)[12], "OK");
    EXPECT_EQ(ColumnTexts(t, 1)[2], "ケース2");
    // Its column keeps the heading cells written before the name, and nothing else.
    EXPECT_EQ(ColumnTexts(t, 2), (Row{"(3)", "", "", "", "", "", "", "", "", "", "", "", ""}));
    // Filling stops rather than skipping one column: the fourth and fifth results have valid
    // names, yet their columns stay blank.
    EXPECT_EQ(ColumnTexts(t, 3), Row(13, ""));
    EXPECT_EQ(ColumnTexts(t, 4), Row(13, ""));

    // A negative case index likewise; so does a page without a name list.
    root->GetResult(0, 1)->SetCaseIndex(-1);
    EXPECT_EQ(ColumnTexts(ColumnTable(*root, names), 0)[3], "");
    results::MomentResultInputs noNames;
    noNames.m_pResultRoot = root.get();
    // Without a name list the number "(1)" is still written, because it comes before the name; the
    // moment row after it is not.
    EXPECT_EQ(ColumnTexts(results::BuildMomentResultTable(noNames, 1), 0)[0], "(1)");
    EXPECT_EQ(ColumnTexts(results::BuildMomentResultTable(noNames, 1), 0)[3], "");
}

TEST(ResultTablePattern, AResultThatIsNotAStressAnswerEndsTheTable) {
    CRcResultRootBase root;
    auto all = ColumnBase();
    auto first = std::make_unique<CRcColumnMomentResult>();
    first->Copy(*all->GetResult(0, 1));
    root.AddResult(std::move(first));
    root.AddResult(std::make_unique<CRcResultBase>());
    const auto names = ColumnCaseNames();
    const results::ResultTable t = ColumnTable(root, names);
    EXPECT_EQ(t.Cols(), 5);
    EXPECT_EQ(t.Text(12, 3), "OK");
    // Unlike a case without a name, a plain result object leaves not even its heading number,
    // though its column still counts towards the 5 above.
    EXPECT_EQ(ColumnTexts(t, 1), Row(13, ""));
}

TEST(ResultTablePattern, StoredValuesThatAreNotNumbersFail) {
    auto root = ColumnBase();
    auto* r = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(0, 1));
    // NaN compares false with any number, so a test for σc > σca would let it through. The verdict
    // has to rest on the value being within its allowable, which NaN can't satisfy.
    r->m_dSigmaC = std::nan("");
    const auto names = ColumnCaseNames();
    const results::ResultTable t = ColumnTable(*root, names);
    EXPECT_EQ(t.Text(12, 3), "OUT");
    EXPECT_EQ(t.Cell(6, 3).back, results::kRed);
}

}  // namespace
