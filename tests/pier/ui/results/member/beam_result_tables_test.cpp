// The cap beam's own result tables on stored results: horizontal shear at level 1 (before and from
// H8.12) and level 2, level-2 bending, and the corbel.

#include "pier/ui/results/member/beam_moment_result_tables.h"
#include "pier/ui/results/member/beam_shear_result_tables.h"

#include "common/ui/results/table_rows.h"
#include "pier/ui/results/member/beam_result_fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace beam_fixtures;
using result_tests::CellsColoured;
using result_tests::Row;
using result_tests::RowTexts;
using Cells = std::vector<std::pair<int, int>>;

// The third argument, false, selects the 13-row layout without the correction-factor rows. The
// last argument selects the units: 1 prints kN, mm and N/mm2, while 0 in the later tests prints
// cm2 and kgf/cm2.
TEST(BeamShearTable, BeforeH8AnEngineerReadsEachCheckedCase) {
    const auto position = ShearPosition(1);
    const auto names = CaseNames();
    const results::ResultTable t = pier::BuildBeamShearResultTable({position.get(), &names}, false, 1);
    // The checked count (3) gives the columns: the fourth result is not shown.
    ASSERT_EQ(t.Cols(), 6);
    // The row count is asserted, not just expected, because the loop below indexes the expected
    // list by row and would run past its end on a taller table.
    ASSERT_EQ(t.Rows(), 13);
    EXPECT_EQ(t.FixedRows(), 2);
    // An unchecked case keeps its two design forces, M and S, and shows "-" from Ｓh down to the
    // verdict. The arrow in "(3)←地" comes from inertia direction 1; direction 0 adds nothing to
    // the number.
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)", "(3)←地"},
        {"項目", "記号", "単位", "死荷重時", "活荷重時", "地震時"},
        {"曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "1500.0", "300.0", "-1800.0"},
        {"せん断力", "Ｓ", "kN", "800.0", "150.0", "1200.0"},
        {"", "Ｓh", "kN", "750.0", "-", "1100.0"},
        {"部材幅", "ｂ", "mm", "2000.0", "-", "2000.0"},
        {"有効高", "ｄ", "mm", "1850.0", "-", "1850.0"},
        {"平均せん断応力度", "τm", "N/mm2", "0.203", "-", "0.400"},
        {"", "τa1", "N/mm2", "0.350", "-", "0.350"},
        {"", "τa2", "N/mm2", "1.900", "-", "1.900"},
        {"使用鉄筋量", "Ａw", "mm2", "1013.4", "-", "1013.4"},
        {"必要鉄筋量", "Ａwn", "mm2", "0.0", "-", "500.0"},
        {"判定", "判定", "判定", "OK", "-", "OK"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    // τm above τa1 with Awn ≤ Aw: yellow, nothing red.
    EXPECT_EQ(CellsColoured(t, results::kYellow), (Cells{{7, 5}}));
    // The only failing case is the fourth, which lies beyond the checked count of 3, so nothing
    // can be red here.
    EXPECT_TRUE(CellsColoured(t, results::kRed).empty());
    EXPECT_EQ(t.ColWidth(0), 1520);
    EXPECT_EQ(t.ColWidth(1), 700);
    EXPECT_EQ(t.RowHeightTimes(12), 2);
}

// The position is built with 0 for stirrups, but its results still store Aw 1013.4. The count is
// raised to 4 so that the failing fourth case gets a column, 3 label columns + 4 cases = 7.
TEST(BeamShearTable, WithoutStirrupsAwIsADashThatStillTurnsRed) {
    auto position = ShearPosition(0);
    position->SetCalculatedCount(4);
    const auto names = CaseNames();
    const results::ResultTable t = pier::BuildBeamShearResultTable({position.get(), &names}, false, 1);
    ASSERT_EQ(t.Cols(), 7);
    EXPECT_EQ(RowTexts(t, 10), (Row{"使用鉄筋量", "Ａw", "mm2", "-", "-", "-", "-"}));
    EXPECT_EQ(t.Cell(10, 6).align, results::kCentre);
    // The fourth case: τm 0.5 > τa1 and Awn 1500 > Aw 1013.4.
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{7, 6}, {10, 6}, {12, 6}}));
    // The dash does not affect the covered case either: the third has τm 0.400 > τa1 0.350, but
    // its Awn 500 is within the stored Aw 1013.4, so it stays yellow.
    EXPECT_EQ(CellsColoured(t, results::kYellow), (Cells{{7, 5}}));
    EXPECT_EQ(t.Text(12, 6), "OUT");
}

// With true, Ｃe and Ｃpt are inserted as rows 8 and 9, which moves Aw from row 10 to 12 and the
// verdict from 12 to 14. Aw appears here even though the position has 0 for stirrups.
TEST(BeamShearTable, FromH8AwIsAlwaysShownWithTheCorrectionFactors) {
    auto position = ShearPosition(0);
    position->SetCalculatedCount(4);
    const auto names = CaseNames();
    const results::ResultTable t = pier::BuildBeamShearResultTable({position.get(), &names}, true, 0);
    ASSERT_EQ(t.Rows(), 15);
    EXPECT_EQ(RowTexts(t, 8), (Row{"補正係数", "Ｃe", "-", "1.000", "-", "1.000", "1.000"}));
    EXPECT_EQ(RowTexts(t, 9), (Row{"補正係数", "Ｃpt", "-", "0.900", "-", "0.900", "0.900"}));
    EXPECT_EQ(RowTexts(t, 10)[2], "kgf/cm2");
    // The unit system changes the unit text and the decimals, not the number: the stored 1013.4
    // prints as 1013.400 under cm2 without conversion.
    EXPECT_EQ(RowTexts(t, 12), (Row{"使用鉄筋量", "Ａw", "cm2", "1013.400", "-", "1013.400", "1013.400"}));
    EXPECT_EQ(RowTexts(t, 14), (Row{"判定", "判定", "判定", "OK", "-", "OK", "OUT"}));
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{7, 6}, {12, 6}, {14, 6}}));
    EXPECT_EQ(RowTexts(t, 2)[3], "1500.00");
}

TEST(BeamShearTable, AStoredCheckedCountBeyondTheResultsIsBoundedByThem) {
    auto position = ShearPosition(1);
    const auto names = CaseNames();
    // The count is cut to the four stored results, giving 3 + 4 = 7 columns.
    position->SetCalculatedCount(1 << 30);
    EXPECT_EQ(pier::BuildBeamShearResultTable({position.get(), &names}, false, 1).Cols(), 7);
    // A negative count acts as zero and leaves the three label columns, as does an input with
    // neither position nor names.
    position->SetCalculatedCount(-5);
    EXPECT_EQ(pier::BuildBeamShearResultTable({position.get(), &names}, false, 1).Cols(), 3);
    EXPECT_EQ(pier::BuildBeamShearResultTable({}, true, 1).Cols(), 3);
}

TEST(BeamLevel2ShearTable, OneColumnPerResultNamedByItsGroundMotion) {
    const auto position = ShearPosition(1);
    const results::ResultTable t = pier::BuildBeamLevel2ShearResultTable(position.get(), Level2Names(), 1);
    ASSERT_EQ(t.Rows(), 14);
    ASSERT_EQ(t.Cols(), 5);
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)"},
        {"項目", "記号", "単位", "タイプⅡ", "タイプⅠ"},
        {"設計せん断力", "Ｓd", "kN", "3000.0", "2000.0"},
        {"設計せん断力", "Ｓh", "kN", "2900.0", "1900.0"},
        {"部材幅", "ｂ", "mm", "2000.0", "2000.0"},
        {"有効高", "ｄ", "mm", "1850.0", "1850.0"},
        {"補正係数", "Ｃe", "-", "0.800", "0.800"},
        {"補正係数", "Ｃpt", "-", "1.100", "1.100"},
        {"ｺﾝｸﾘｰﾄのせん断耐力", "Ｓc", "kN", "1500.0", "1500.0"},
        {"鉄筋のせん断耐力", "Ｓs", "kN", "1200.0", "1200.0"},
        {"せん断耐力", "Ｐs", "kN", "2700.0", "2700.0"},
        {"使用鉄筋量", "Ａw", "mm2", "1013.4", "1013.4"},
        {"必要鉄筋量", "Ａwn", "mm2", "1200.0", "300.0"},
        {"判定", "判定", "判定", "OUT", "OK"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{10, 3}, {11, 3}, {13, 3}}));
    EXPECT_EQ(t.ColWidth(0), 1750);
    EXPECT_EQ(t.ColWidth(1), 700);
}

TEST(BeamLevel2ShearTable, NoMoreColumnsFilledThanItsNamesAllow) {
    const auto position = ShearPosition(1);
    // One name only: the type-II result (index 1) has none and ends the table at once.
    const results::ResultTable t = pier::BuildBeamLevel2ShearResultTable(position.get(), {"タイプⅠ"}, 1);
    // The width comes from the two stored results, while filling depends on the names. The number
    // "(1)" is written before the missing name stops the table, so the second result stays blank
    // although its index 0 does have a name.
    EXPECT_EQ(t.Cols(), 5);
    EXPECT_EQ(t.Text(0, 3), "(1)");
    EXPECT_EQ(t.Text(1, 3), "");
    EXPECT_EQ(t.Text(2, 3), "");
    EXPECT_EQ(t.Text(0, 4), "");
}

// The neutral axis of -1 also hides the strain and curvature, although 0.0035 and 0.002 are
// stored. Zero is a valid position and prints as 0.0, so the test for dashes must be below zero,
// not zero or below.
TEST(BeamLevel2MomentTable, NegativeNeutralAxisShowsDashesAndExponentsHaveThreeDigits) {
    const auto root = CorbelSide();
    const results::ResultTable t = pier::BuildBeamLevel2MomentTable(root.get(), Level2Names(), 1);
    ASSERT_EQ(t.Rows(), 8);
    ASSERT_EQ(t.Cols(), 5);
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)"},
        {"項目", "記号", "単位", "タイプⅡ", "タイプⅠ"},
        {"設計曲げﾓｰﾒﾝﾄ", "Ｍd", "kN･m", "5000.0", "3000.0"},
        {"最大抵抗曲げﾓｰﾒﾝﾄ", "Ｍu", "kN･m", "4500.0", "6000.0"},
        {"中立軸位置", "X", "mm", "-", "0.0"},
        {"圧縮端のひずみ", "εc", "-", "-", "3.50000e-003"},
        {"曲率", "φu", "1/m", "-", "1.23400e-003"},
        {"判定", "判定", "判定", "OUT", "OK"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{3, 3}, {7, 3}}));
    EXPECT_EQ(t.ColWidth(0), 1950);
    EXPECT_EQ(t.ColWidth(1), 730);
    // In the older units the neutral axis gets two decimals and cm, while the strain keeps its
    // exponent format.
    const results::ResultTable grav = pier::BuildBeamLevel2MomentTable(root.get(), Level2Names(), 0);
    EXPECT_EQ(RowTexts(grav, 4), (Row{"中立軸位置", "X", "cm", "-", "0.00"}));
    EXPECT_EQ(RowTexts(grav, 5)[4], "3.50000e-003");
}

TEST(CorbelTable, JudgesEachCaseAgainstTheOneProvidedArea) {
    const auto root = CorbelSide();
    const auto names = CaseNames();
    pier::CorbelResultInputs inputs{0, root.get(), &names};
    const results::ResultTable t = pier::BuildCorbelResultTable(inputs, 1);
    ASSERT_EQ(t.Rows(), 9);
    ASSERT_EQ(t.Cols(), 7);
    // Three heading rows hold number with direction, buoyancy and case name. Equality passes: Asn
    // 5000.0 against As 5000.0 is OK, while 5000.1 is OUT.
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)→地", "(3)", "(4)"},
        {"項目", "記号", "単位", "", "浮力", "", ""},
        {"項目", "記号", "単位", "死荷重時", "地震時", "活荷重時", "活荷重時"},
        {"設計曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "2500.0", "-3000.0", "3100.0", "10.0"},
        {"0.85･ｄ", "Ｚ", "mm", "1572.5", "1572.5", "1572.5", "-"},
        {"引張鉄筋の許容応力度", "σsa", "N/mm2", "180.000", "180.000", "180.000", "-"},
        {"必要鉄筋量", "Ａsn", "mm2", "4000.0", "5000.0", "5000.1", "-"},
        {"使用鉄筋量", "Ａs", "mm2", "5000.0", "5000.0", "5000.0", "-"},
        {"判定", "判定", "判定", "OK", "OK", "OUT", "-"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{7, 5}, {8, 5}}));

    // The flag switches the label from ｄ to ｈ; only that label is checked here, since the lever
    // arm is a value stored in each result.
    inputs.m_nLeverArmByHeight = 1;
    EXPECT_EQ(RowTexts(pier::BuildCorbelResultTable(inputs, 1), 4)[0], "0.85･ｈ");
}

TEST(CorbelTable, TheProvidedAreaIsReadFromTheSectionWhenTheTableIsBuilt) {
    auto root = CorbelSide();
    const auto names = CaseNames();
    // The area drops after the results were stored, so all three checked cases, needing 4000, 5000
    // and 5000.1, now exceed 3000. The unchecked fourth keeps its dash.
    root->GetSection()->SetFaceBarArea(0, 3000.0);
    const results::ResultTable t = pier::BuildCorbelResultTable({0, root.get(), &names}, 1);
    EXPECT_EQ(RowTexts(t, 8), (Row{"判定", "判定", "判定", "OUT", "OUT", "OUT", "-"}));
    // A position without a section provides nothing.
    pier::CPierBeamMomentRoot bare;
    // This position has no results either, so only the three label columns remain.
    EXPECT_EQ(pier::BuildCorbelResultTable({0, &bare, &names}, 1).Cols(), 3);
}

}  // namespace
