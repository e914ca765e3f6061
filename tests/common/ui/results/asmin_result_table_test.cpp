// The minimum-rebar table: which of the seven layouts the member's rule and the design-code edition
// choose, and what each shows of the stored records, worked by hand.

#include "common/ui/results/asmin_result_table.h"

#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/ui/results/member_result_fixtures.h"
#include "common/ui/results/table_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace result_fixtures;
using results::AsminLayout;
using result_tests::CellsColoured;
using result_tests::Row;
using result_tests::RowTexts;

// Checks how a minimum-rebar layout is chosen and what grid and row count it brings, then whole
// tables built from stored results. The layout tests pass plain numbers; the table tests go
// through a fixture that writes the rule into a shared member, bundles it with results and case
// names, and builds the table for a unit system and an edition. Expected texts follow from the
// numbers in the result fixtures, so a change there changes what is right here. Table indexes
// count three heading rows and three leading columns for item, symbol and unit.
struct LayoutCase {
    int columnLayout, method, edition;
    AsminLayout layout;
};

TEST(AsminLayoutChoice, RuleAndEditionPickTheLayout) {
    // An explicit rule wins over the edition: beam rule 2 gives B0 even at edition 4, where rule 0
    // gives B2. Numbers outside the known rules, here 7 and −1, take the same path as rule 0.
    const LayoutCase cases[] = {
        // Columns: rule 1 C3, rules 2 and 3 C0 and rule 4 C2 whatever the edition; rule 0 (or an
        // unknown one) by the edition: C0 up to H6.2, C2 from H8.12.
        {1, 1, 0, AsminLayout::C3}, {1, 1, 4, AsminLayout::C3}, {1, 2, 4, AsminLayout::C0},
        {1, 3, 3, AsminLayout::C0}, {1, 3, 0, AsminLayout::C0}, {1, 4, 0, AsminLayout::C2},
        {1, 0, 0, AsminLayout::C0}, {1, 0, 1, AsminLayout::C0}, {1, 0, 2, AsminLayout::C0},
        {1, 0, 3, AsminLayout::C2}, {1, 0, 4, AsminLayout::C2}, {1, 7, 1, AsminLayout::C0},
        // Beams: rule 1 B3, 2 B0, 3 B1, 4 B2; rule 0 by the edition: S55.5 B0, H2.2 and H6.2 B1,
        // H8.12 and H14.3 B2.
        {0, 1, 2, AsminLayout::B3}, {0, 2, 4, AsminLayout::B0}, {0, 3, 4, AsminLayout::B1},
        {0, 4, 0, AsminLayout::B2}, {0, 0, 0, AsminLayout::B0}, {0, 0, 1, AsminLayout::B1},
        {0, 0, 2, AsminLayout::B1}, {0, 0, 3, AsminLayout::B2}, {0, 0, 4, AsminLayout::B2},
        {0, -1, 4, AsminLayout::B2},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(results::ChooseAsminLayout(c.columnLayout, c.method, c.edition), c.layout)
            << c.columnLayout << " " << c.method << " " << c.edition;
}

TEST(AsminLayoutChoice, EachLayoutHasItsGridAndRowCount) {
    struct Info {
        AsminLayout layout;
        int rows, grid, height;
    };
    // The heights follow 10 × rows + 14: 18 rows give 194 and 8 rows give 94. B3 and B2 share
    // grid, rows and height, so these figures can't tell the two apart; the item texts can.
    const Info infos[] = {{AsminLayout::C3, 18, 1343, 194}, {AsminLayout::C0, 12, 1886, 134},
                          {AsminLayout::C2, 15, 1882, 164}, {AsminLayout::B3, 17, 1340, 184},
                          {AsminLayout::B0, 8, 1884, 94},   {AsminLayout::B1, 14, 1880, 154},
                          {AsminLayout::B2, 17, 1340, 184}};
    CRcMember member;
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    for (const Info& info : infos) {
        const results::AsminLayoutInfo got = results::GetAsminLayoutInfo(info.layout);
        EXPECT_EQ(got.rows, info.rows);
        EXPECT_EQ(got.gridId, info.grid);
        EXPECT_EQ(got.gridHeight, info.height);
    }
    // The table of every layout fills exactly its rows: the judgement is the last one.
    for (int column : {0, 1}) {
        // Rules 1 to 4 for beams and columns reach all seven layouts in eight passes, since column
        // rules 2 and 3 both give C0. With an explicit rule set each time, edition 4 has no say in
        // the choice.
        for (int method : {1, 2, 3, 4}) {
            member.m_material.m_nMinRebarStandard = method;
            // The selector stays 0 even for the column layouts, because a beam result has no
            // second record; with 1 the result columns would stay empty and the verdict below
            // could not be read.
            results::AsminResultInputs inputs{0, 0, column, &member, root.get(), &names};
            const results::ResultTable t = results::BuildAsminResultTable(inputs, 1, 4);
            const int rows = results::GetAsminLayoutInfo(results::ChooseAsminLayout(column, method, 4)).rows;
            ASSERT_EQ(t.Rows(), rows);
            EXPECT_EQ(RowTexts(t, rows - 1)[0], "判定");
            EXPECT_EQ(t.Text(rows - 1, 3), "OK");
            // The row above the verdict must hold an item of its own: this catches a layout that
            // leaves a row blank or writes the verdict twice.
            EXPECT_FALSE(t.Text(rows - 2, 0).empty());
            EXPECT_NE(t.Text(rows - 2, 0), "判定");
        }
    }
}

// GoogleTest makes a new fixture object for each test, so a flag set on the member in one test
// does not reach the next. Within a test, successive builds share the member, and what is set for
// one still holds for the following one.
class AsminTable : public ::testing::Test {
protected:
    // These two strengths are shown from the member, not from the stored results: they become the
    // σck 24.000 and σsy 345.000 rows.
    void SetUp() override {
        member.m_material.m_dDesignStrength = 24.0;
        member.m_material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    }
    // The selector picks the stored record, 0 for beam and 1 for column, while the column flag
    // picks the family of layouts. Unit system 1 is SI and 0 gravitational. The rule travels
    // inside the member, so it must be written before the build, and the inputs hold addresses
    // that must stay valid until it returns.
    results::ResultTable Build(const CRcResultRootBase& root, const std::vector<std::string>& names, int selector,
                               int column, int method, int edition, int unitSystem = 1) {
        member.m_material.m_nMinRebarStandard = method;
        results::AsminResultInputs inputs{0, selector, column, &member, &root, &names};
        return results::BuildAsminResultTable(inputs, unitSystem, edition);
    }
    CRcMember member;
};

// Results appear in stored order, not by case index: the second column is case 2 and takes the
// third name. Md is shown without its sign, so −2000 reads 2000.0, while the unchecked third
// result gets dashes from the first item down to the verdict.
TEST_F(AsminTable, BeamPositionAtH14ShowsTheUltimateMomentRule) {
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    const results::ResultTable t = Build(*root, names, 0, 0, 0, 4);
    // Ac = 2.0e6 mm² × 0.001² = 2.0000 m²; Zc = 6.6667e8 mm³ × 0.001³ = 0.6667 m³; 1.7 × |1234.56|
    // = 2098.752 and 1.7 × |−2000| = 3400.
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)←地", "(3)"},
        {"項目", "記号", "単位", "", "浮力", ""},
        {"項目", "記号", "単位", "死荷重時", "地震時", "活荷重時"},
        {"引張鉄筋量", "Ast", "mm2", "4000.0", "4000.0", "-"},
        {"設計曲げﾓｰﾒﾝﾄ", "Md", "kN･m", "1234.6", "2000.0", "-"},
        {"設計軸力(Mc算出用)", "Nd", "kN", "0.0", "150.0", "-"},
        {"設計軸力(Mu算出用)", "Nd", "kN", "0.0", "250.0", "-"},
        {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", "N/mm2", "24.000", "24.000", "-"},
        {"ｺﾝｸﾘｰﾄの曲げ引張強度", "σbt", "N/mm2", "1.909", "1.909", "-"},
        {"鉄筋の降伏応力度", "σsy", "N/mm2", "345.000", "345.000", "-"},
        {"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", "m2", "2.0000", "2.0000", "-"},
        {"ｺﾝｸﾘｰﾄ部材の断面係数", "Zc", "m3", "0.6667", "0.6667", "-"},
        {"ひびわれﾓｰﾒﾝﾄ", "Mc", "kN･m", "600.0", "600.0", "-"},
        {"1.7･設計曲げﾓｰﾒﾝﾄ", "1.7･Md", "kN･m", "2098.8", "3400.0", "-"},
        {"終局曲げﾓｰﾒﾝﾄ", "Mu", "kN･m", "2345.6", "2345.6", "-"},
        {"500mm2/m以上の断面積", "As5", "mm2", "1000.0", "1000.0", "-"},
        {"判定", "判定", "判定", "OK", "OUT", "-"},
    };
    ASSERT_EQ(t.Rows(), 17);
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    // Red marks the failed verdict alone: row 16 is the last one, and column 4 is the second
    // result.
    EXPECT_EQ(CellsColoured(t, results::kRed), (std::vector<std::pair<int, int>>{{16, 4}}));
    EXPECT_EQ(t.ColWidth(0), 2040);
    EXPECT_EQ(t.ColWidth(1), 730);
    EXPECT_EQ(t.RowHeightTimes(16), 2);
}

// The same stored records are shown under three layouts. Labels change with the rule while the
// minimum area is shown as stored: 2468 stands under 0.005･b･d in B0 and under 0.002･b･d in B1.
TEST_F(AsminTable, OlderBeamRulesShowFourThirdsOfTheRequiredAreaOrThreeQuartersOfMc) {
    const auto root = BeamPosition();
    const auto names = BeamCaseNames();
    // S55.5: 4/3 × 3456 = 4608.
    const results::ResultTable b0 = Build(*root, names, 0, 0, 0, 0);
    ASSERT_EQ(b0.Rows(), 8);
    EXPECT_EQ(RowTexts(b0, 4), (Row{"必要鉄筋量", "Asn", "mm2", "3456.0", "5000.0", "-"}));
    EXPECT_EQ(RowTexts(b0, 5), (Row{"4/3･必要鉄筋量", "4/3･Asn", "mm2", "4608.0", "6666.7", "-"}));
    // The fixture does not set a minimum area for the second result, so 0.0 is the field's initial
    // value, not a computed one.
    EXPECT_EQ(RowTexts(b0, 6), (Row{"0.005･b･d", "Asmin", "mm2", "2468.0", "0.0", "-"}));
    // H2.2: 0.75 × 600 = 450.
    const results::ResultTable b1 = Build(*root, names, 0, 0, 0, 1);
    ASSERT_EQ(b1.Rows(), 14);
    EXPECT_EQ(RowTexts(b1, 7), (Row{"ｺﾝｸﾘｰﾄの曲げ引張強度", "σck'", "N/mm2", "1.909", "1.909", "-"}));
    EXPECT_EQ(RowTexts(b1, 11), (Row{"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Mc", "kN･m", "450.0", "450.0", "-"}));
    EXPECT_EQ(RowTexts(b1, 12), (Row{"0.002･b･d", "Asmin", "mm2", "2468.0", "0.0", "-"}));
    // Ministry S55 (rule 1): σct and the failure-resisting moment.
    const results::ResultTable b3 = Build(*root, names, 0, 0, 1, 4);
    EXPECT_EQ(RowTexts(b3, 8), (Row{"ｺﾝｸﾘｰﾄの曲げ引張強度", "σct", "N/mm2", "1.909", "1.909", "-"}));
    EXPECT_EQ(RowTexts(b3, 13), (Row{"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Mc", "kN･m", "450.0", "450.0", "-"}));
    EXPECT_EQ(RowTexts(b3, 14), (Row{"破壊抵抗曲げﾓｰﾒﾝﾄ", "Mu", "kN･m", "2345.6", "2345.6", "-"}));
}

TEST_F(AsminTable, ColumnBaseFromH8ShowsBothAxialForcesOrDashesWithoutTheSecond) {
    const auto root = ColumnBase();
    const auto names = ColumnCaseNames();
    // This flag switches the second formula's rows, Nu and A'2, between values and dashes. It sits
    // on the member, so it must be set before the build.
    member.m_nSecondColumnFormula = 1;
    const results::ResultTable with = Build(*root, names, 1, 1, 0, 3);
    ASSERT_EQ(with.Rows(), 15);
    // A'1 = 12 × 125 = 1500; A'2 = 10 × 125 = 1250 (0.008·A' back to A'). A'1 = Na/(0.008·σsa + σca)
    // shows the axial allowables it takes, σca 8.5 and the bars' compressive σsa' 200.
    const std::vector<Row> expected = {
        {"全鉄筋量", "ΣAs", "mm2", "9000.0", "9000.0", "9000.0", "9000.0", "-"},
        {"設計軸力(A'1算出用)", "Na", "kN", "4000.0", "4000.0", "4000.0", "4000.0", "-"},
        {"設計軸力(A'2算出用)", "Nu", "kN", "3000.0", "3000.0", "3000.0", "3000.0", "-"},
        {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", "N/mm2", "24.000", "24.000", "24.000", "24.000", "-"},
        {"鉄筋の降伏応力度", "σsy", "N/mm2", "345.000", "345.000", "345.000", "345.000", "-"},
        {"ｺﾝｸﾘｰﾄの軸圧縮応力度", "σca", "N/mm2", "8.500", "8.500", "8.500", "8.500", "-"},
        {"鉄筋の圧縮応力度", "σsa", "N/mm2", "200.000", "200.000", "200.000", "200.000", "-"},
        {"計算上必要な断面積", "A'1", "mm2", "1500.0", "1500.0", "1500.0", "1500.0", "-"},
        {"計算上必要な断面積", "A'2", "mm2", "1250.0", "1250.0", "1250.0", "1250.0", "-"},
        {"0.008･A'  max(A'1,A'2)", "Asmin", "mm2", "12.0", "12.0", "12.0", "12.0", "-"},
        {"500mm2/m以上の断面積", "As5", "mm2", "1000.0", "1000.0", "1000.0", "1000.0", "-"},
        {"判定", "判定", "判定", "OK", "OK", "OK", "OUT", "-"},
    };
    for (int row = 3; row < with.Rows(); ++row)
        EXPECT_EQ(RowTexts(with, row), expected[static_cast<size_t>(row - 3)]) << row;
    EXPECT_EQ(with.RowHeightTimes(14), 1);

    member.m_nSecondColumnFormula = 0;
    const results::ResultTable without = Build(*root, names, 1, 1, 0, 3);
    EXPECT_EQ(RowTexts(without, 5), (Row{"設計軸力(A'2算出用)", "Nu", "kN", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(RowTexts(without, 11), (Row{"計算上必要な断面積", "A'2", "mm2", "-", "-", "-", "-", "-"}));
    // Entry 9 is the minimum-area row. It still reads 12.0 without the second formula, because the
    // stored minimum equals the A'1 part: 0.008 × 1500 = 12.
    EXPECT_EQ(RowTexts(without, 12), expected[9]);
    EXPECT_EQ(without.Cell(5, 3).align, results::kCentre);
}

TEST_F(AsminTable, ColumnRulesBeforeH8AndOfTheMinistry) {
    const auto root = ColumnBase();
    const auto names = ColumnCaseNames();
    const results::ResultTable c0 = Build(*root, names, 1, 1, 0, 2);
    ASSERT_EQ(c0.Rows(), 12);
    EXPECT_EQ(RowTexts(c0, 4), (Row{"設計軸力(A'算出用)", "Nd", "kN", "4000.0", "4000.0", "4000.0", "4000.0", "-"}));
    EXPECT_EQ(RowTexts(c0, 5), (Row{"ｺﾝｸﾘｰﾄの軸圧縮応力度", "σca", "N/mm2", "8.500", "8.500", "8.500", "8.500", "-"}));
    EXPECT_EQ(RowTexts(c0, 6), (Row{"鉄筋の圧縮応力度", "σsa", "N/mm2", "200.000", "200.000", "200.000", "200.000", "-"}))
        << "σsa of A' = Nd/(0.008·σsa + σca) is the bars' compressive allowable σsa' (200), not the tensile one (180)";
    EXPECT_EQ(RowTexts(c0, 7), (Row{"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", "m2", "2.0000", "2.0000", "2.0000", "2.0000", "-"}));
    // The value is the stored m_dAsMin2, not 0.0015 times the Ac above, which would be 3000 mm².
    // The layout from H8.12 on takes the same field as 0.008･A'2 and shows 1250 from it, so its
    // meaning depends on the rule.
    EXPECT_EQ(RowTexts(c0, 8), (Row{"0.0015･Ac", "Asmin", "mm2", "10.0", "10.0", "10.0", "10.0", "-"}));
    EXPECT_EQ(RowTexts(c0, 9), (Row{"計算上必要な断面積", "A'", "mm2", "1500.0", "1500.0", "1500.0", "1500.0", "-"}));
    EXPECT_EQ(RowTexts(c0, 10), (Row{"0.008･A'", "Asmin'", "mm2", "12.0", "12.0", "12.0", "12.0", "-"}));

    const results::ResultTable c3 = Build(*root, names, 1, 1, 1, 4);
    ASSERT_EQ(c3.Rows(), 18);
    EXPECT_EQ(RowTexts(c3, 7)[0], "設計軸力(A'算出用)");
    EXPECT_EQ(RowTexts(c3, 14), (Row{"計算上必要な断面積", "A'", "mm2", "1500.0", "1500.0", "1500.0", "1500.0", "-"}));
    EXPECT_EQ(RowTexts(c3, 15), (Row{"0.008･A'", "Asmin", "mm2", "12.0", "12.0", "12.0", "12.0", "-"}));
    EXPECT_EQ(RowTexts(c3, 16)[1], "As5");
}

TEST_F(AsminTable, TheTwoSelectorsShowTheBeamAndColumnRecordsOfTheSameResults) {
    const auto root = ColumnBase();
    const auto names = ColumnCaseNames();
    const results::ResultTable asBeam = Build(*root, names, 0, 0, 0, 4);
    const results::ResultTable asColumn = Build(*root, names, 1, 1, 0, 4);
    EXPECT_EQ(RowTexts(asBeam, 3), (Row{"引張鉄筋量", "Ast", "mm2", "3000.0", "3000.0", "3000.0", "3000.0", "-"}));
    EXPECT_EQ(RowTexts(asColumn, 3), (Row{"全鉄筋量", "ΣAs", "mm2", "9000.0", "9000.0", "9000.0", "9000.0", "-"}));
    // The verdict follows the stored flag of the chosen record: the beam record is satisfied in
    // each checked case, though the fixture leaves its Mu unset, while the column record of the
    // fourth case is not.
    EXPECT_EQ(RowTexts(asBeam, 16), (Row{"判定", "判定", "判定", "OK", "OK", "OK", "OK", "-"}));
    EXPECT_EQ(RowTexts(asColumn, 14), (Row{"判定", "判定", "判定", "OK", "OK", "OK", "OUT", "-"}));
    EXPECT_EQ(RowTexts(asBeam, 2), RowTexts(asColumn, 2));
}

TEST_F(AsminTable, AMissingRecordEndsTheTable) {
    const auto root = BeamPosition();  // a beam result keeps only record 0
    const auto names = BeamCaseNames();
    const results::ResultTable t = Build(*root, names, 1, 1, 0, 4);
    EXPECT_EQ(t.Cols(), 6);
    // Even the heading cells stay blank, so a result without the requested record gets neither
    // number nor name, although its column is still counted in the 6 above.
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(t.Text(row, 3), "") << row;
}

TEST_F(AsminTable, GravitationalUnitsConvertCentimetresAndNameFiveSquareCentimetres) {
    auto root = BeamPosition();
    // The same 1000 × 2000 section in cm: Ac = 2.0e4 cm² × 0.01² = 2.0000 m²;
    // Zc = 100 × 200² / 6 = 6.6667e5 cm³ × 0.01³ = 0.6667 m³.
    auto* r = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(0, 1));
    r->m_dAc = 2.0e4;
    r->m_dZc = 100.0 * 200.0 * 200.0 / 6.0;
    const auto names = BeamCaseNames();
    const results::ResultTable t = Build(*root, names, 0, 0, 0, 4, 0);
    // The first result alone was given centimetre figures; the second still holds millimetre ones,
    // so column 3 is the one to check.
    EXPECT_EQ(RowTexts(t, 10)[3], "2.0000");
    EXPECT_EQ(RowTexts(t, 11)[3], "0.6667");
    // The stored 1000 is not converted: the unit system changes the item text, the unit and the
    // number of decimals of this row.
    EXPECT_EQ(RowTexts(t, 15), (Row{"5cm2/m以上の断面積", "As5", "cm2", "1000.000", "1000.000", "-"}));
    EXPECT_EQ(RowTexts(t, 4), (Row{"設計曲げﾓｰﾒﾝﾄ", "Md", "tf･m", "1234.56", "2000.00", "-"}));
    EXPECT_EQ(RowTexts(t, 7)[3], "24.00");
}

}  // namespace
