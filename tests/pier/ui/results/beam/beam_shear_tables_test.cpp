// "せん断力に対する照査" of one cap-beam shear position (dialogs 739 and 749) and the list of the
// positions to choose from (678), on the stored results of the beam fixtures.

#include "pier/ui/results/beam/beam_shear_table.h"
#include "pier/ui/results/beam/shear_position_select.h"

#include "common/ui/results/table_rows.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/ui/results/member/beam_result_fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace beam_fixtures;
using result_tests::CellsColoured;
using result_tests::Row;
using result_tests::RowTexts;
using Cells = std::vector<std::pair<int, int>>;

// The position and the names are held by address, not copied, so both must outlive the table's
// construction. The tests keep them in named locals for that reason; a temporary list passed here
// would leave a dangling pointer.
pier::BeamShearTableInputs Inputs(const pier::CPierBeamShearPosition& position, const std::vector<std::string>& names,
                                  int deepBeam) {
    pier::BeamShearTableInputs in;
    in.m_nDeepBeam = deepBeam;
    in.m_pPosition = &position;
    in.m_pCaseNames = &names;
    return in;
}

TEST(BeamShearTable739, EveryCaseWithoutTheDeepBeamRows) {
    const auto position = ShearPosition(0);  // stirrups not arranged
    const auto names = CaseNames();
    // The flag false selects the layout of 739 and the last argument 1 the units kN and N/mm2; the
    // 749 test passes true and 0 and gets tf and cm2.
    const results::ResultTable t = pier::BuildBeamShearTable(Inputs(*position, names, 0), false, 1);
    ASSERT_EQ(t.Rows(), 17);
    ASSERT_EQ(t.Cols(), 7);  // every case result of the position, checked or not
    EXPECT_EQ(t.FixedRows(), 3);
    // Three label columns and four cases make the 7 columns. Case (2) keeps only its moment and
    // shear force and reads "-" everywhere below, the judgement included. With the deep beam flag
    // at 0, the rows from 柱端位置の有効高 to 割増係数 read "-" for the other cases too.
    const std::vector<Row> expected = {
        {"項目", "記号", "単位", "(1)", "(2)", "(3)←地", "(4)"},
        {"項目", "記号", "単位", "", "", "", ""},
        {"項目", "記号", "単位", "死荷重時", "活荷重時", "地震時", "活荷重時"},
        {"曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "1500.0", "300.0", "-1800.0", "2100.0"},
        {"せん断力", "Ｓ", "kN", "800.0", "150.0", "1200.0", "1600.0"},
        {"", "Ｓh", "kN", "750.0", "-", "1100.0", "1500.0"},
        {"部材幅", "ｂ", "mm", "2000.0", "-", "2000.0", "2000.0"},
        {"有効高", "ｄ", "mm", "1850.0", "-", "1850.0", "1850.0"},
        {"平均せん断応力度", "τm", "N/mm2", "0.203", "-", "0.400", "0.500"},
        {"柱端位置の有効高", "ｄo", "mm", "-", "-", "-", "-"},
        {"せん断ｽﾊﾟﾝ", "ａ", "mm", "-", "-", "-", "-"},
        {"割増係数", "α", "-", "-", "-", "-", "-"},
        {"", "τa1", "N/mm2", "0.350", "-", "0.350", "0.350"},
        {"", "τa2", "N/mm2", "1.900", "-", "1.900", "1.900"},
        {"使用鉄筋量", "Ａw", "mm2", "-", "-", "-", "-"},
        {"必要鉄筋量", "Ａwn", "mm2", "0.0", "-", "500.0", "1500.0"},
        {"判定", "判定", "判定", "OK", "-", "OK", "OUT"},
    };
    for (int row = 0; row < t.Rows(); ++row) EXPECT_EQ(RowTexts(t, row), expected[static_cast<size_t>(row)]) << row;
    // τm above τa1: yellow where the stirrups cover it, red where Awn > Aw; Aw red there too,
    // though it reads "-"; OUT on red.
    EXPECT_EQ(CellsColoured(t, results::kYellow), (Cells{{8, 5}}));
    // Cells are pairs of row and column. Column 6 is case (4): 0.500 exceeds 0.350 and the 1500.0
    // required exceeds the 1013.4 stored, so it fails. Column 5 also exceeds 0.350, with 0.400,
    // but needs only 500.0 and stays yellow. Column 3, at 0.203, has no colour.
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{8, 6}, {14, 6}, {16, 6}}));
    EXPECT_EQ(t.ColWidth(0), 1520);
    EXPECT_EQ(t.ColWidth(1), 700);
    EXPECT_EQ(t.ColWidth(2), 650);
    EXPECT_EQ(t.ColWidth(3), 1200);
    EXPECT_EQ(t.RowHeightTimes(16), 2);  // four cases: 7 columns
}

TEST(BeamShearTable749, FactorsAndTheDeepBeamRowsWithTheFlag) {
    const auto position = ShearPosition(0);
    const auto names = CaseNames();
    const results::ResultTable t = pier::BuildBeamShearTable(Inputs(*position, names, 1), true, 0);
    // Ｃe and Ｃpt are added at rows 9 and 10, and Ｃdc with Ｃds takes the place of the single α, so
    // 17 - 1 + 4 = 20. Ａw therefore moves from row 14 to 17 and the judgement from 16 to 19.
    ASSERT_EQ(t.Rows(), 20);
    // Gravitational units: forces "%10.2f", stresses "%10.2f", areas "%10.3f", factors "%10.3f".
    EXPECT_EQ(RowTexts(t, 4), (Row{"せん断力", "Ｓ", "tf", "800.00", "150.00", "1200.00", "1600.00"}));
    // The unit choice changes labels and decimals but converts nothing: the 0.203 of the other
    // test is printed here with two places, just as 800.0 kN becomes 800.00 tf.
    EXPECT_EQ(RowTexts(t, 8)[3], "0.20");
    EXPECT_EQ(RowTexts(t, 9), (Row{"補正係数", "Ｃe", "-", "1.000", "-", "1.000", "1.000"}));
    EXPECT_EQ(RowTexts(t, 10), (Row{"補正係数", "Ｃpt", "-", "0.900", "-", "0.900", "0.900"}));
    EXPECT_EQ(RowTexts(t, 11)[0], "柱端位置の有効高");
    EXPECT_EQ(RowTexts(t, 13), (Row{"割増係数", "Ｃdc", "-", "1.000", "-", "1.000", "1.000"}));
    EXPECT_EQ(RowTexts(t, 14), (Row{"低減係数", "Ｃds", "-", "1.000", "-", "1.000", "1.000"}));
    // 749 shows Aw whatever the stirrups, red where Awn > Aw.
    EXPECT_EQ(RowTexts(t, 17), (Row{"使用鉄筋量", "Ａw", "cm2", "1013.400", "-", "1013.400", "1013.400"}));
    EXPECT_EQ(RowTexts(t, 19)[6], "OUT");
    EXPECT_EQ(CellsColoured(t, results::kRed), (Cells{{8, 6}, {17, 6}, {19, 6}}));
}

TEST(BeamShearTable739, AMissingCaseNameEndsTheFilling) {
    const auto position = ShearPosition(1);
    const std::vector<std::string> names = {"死荷重時", "活荷重時"};  // no name for case index 2
    const results::ResultTable t = pier::BuildBeamShearTable(Inputs(*position, names, 0), false, 1);
    // The columns are counted from the case results, not from the names, so a short name list does
    // not shrink the table.
    ASSERT_EQ(t.Cols(), 7);
    // The number of case (3) is written before its name is looked up, so its heading stays
    // although the rest of column 5 is blank. Filling then stops instead of skipping the case,
    // which leaves column 6 empty altogether.
    EXPECT_EQ(RowTexts(t, 0), (Row{"項目", "記号", "単位", "(1)", "(2)", "(3)←地", ""}));
    EXPECT_EQ(RowTexts(t, 2), (Row{"項目", "記号", "単位", "死荷重時", "活荷重時", "", ""}));
    EXPECT_EQ(RowTexts(t, 3), (Row{"曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "1500.0", "300.0", "", ""}));
    // With stirrups arranged, 739 shows Aw.
    EXPECT_EQ(RowTexts(t, 14)[3], "1013.4");
}

TEST(ShearPositionSelect, OneLinePerPositionWithItsBearing) {
    // The bearing index is zero-based and printed plus one, so 2 reads as 3; a negative index
    // prints "-". The position number is printed as given.
    EXPECT_EQ(pier::ShearPositionLine(1, 4.0, 2), "  1 : 柱中心から    4.000 m  支承[  3]");
    EXPECT_EQ(pier::ShearPositionLine(12, 1.25, -1), " 12 : 柱中心から    1.250 m  支承[ - ]");

    pier::CPierBeamShearRoot root;
    const struct {
        double distance;
        int bearing0, bearing1;
    } positions[] = {{4.0, 0, -1}, {2.5, -1, 1}, {1.0, -1, -1}};
    for (const auto& p : positions) {
        auto position = std::make_unique<pier::CPierBeamShearPosition>();
        position->m_dDistance = p.distance;
        position->m_nBearing = {p.bearing0, p.bearing1};
        // The position is moved into the root, so its fields have to be set before this call.
        // Inserting at -1 appends, which keeps the lines in the order of the array.
        root.InsertPosition(-1, std::move(position));
    }
    pier::ShearPositionSelectPresenter select;
    select.CopyIn(root, 0);
    EXPECT_EQ(select.Lines(), (std::vector<std::string>{"  1 : 柱中心から    4.000 m  支承[  1]",
                                                        "  2 : 柱中心から    2.500 m  支承[  2]",  // line 2's bearing
                                                        "  3 : 柱中心から    1.000 m  支承[ - ]"}));
    EXPECT_EQ(select.InitialSelection(), 0);
    select.TakeSelection(2);
    EXPECT_EQ(select.Selection(), 2);
    select.TakeSelection(-1);  // nothing selected: the opener treats it as a cancel
    EXPECT_EQ(select.Selection(), -1);
    select.TakeSelection(3);
    EXPECT_EQ(select.Selection(), -1);
}

}  // namespace
