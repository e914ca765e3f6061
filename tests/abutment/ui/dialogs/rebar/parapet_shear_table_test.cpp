// The parapet's shear table of one face (802, and 306 with Ce and Cpt) read as an engineer reads it:
// each printed value under its label, the headings of a case, "-" below the forces of a case not yet
// evaluated, the colours of a failing τm and Awn, and the seven columns at least.

#include "abutment/model/parapet/parapet_records.h"
#include "abutment/ui/sheets/rebar/parapet_shear_table.h"
#include "common/rc/check/rc_shear_answer.h"
#include "../../../../common/ui/results/table_rows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using abutment::ui::BuildParapetShearTable;
using abutment::ui::ParapetShearTableInputs;
using result_tests::ColumnTexts;
using result_tests::Row;

constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kYellow = 0x00FFFF;

// A face of 1000 mm per metre, d 450 mm: case 0 "←地" with buoyancy, Sh 75 kN, so that
// τm = Sh / (b·d) = 75000 / 450000 = 0.167 N/mm² lies above τa1 0.150, with Awn 300 above Aw 250;
// case 1 not yet evaluated; case 7 (no name) ends the table.
class ParapetShearTable : public ::testing::Test {
protected:
    ParapetShearTable() {
        auto first = std::make_unique<CRcBeamShearResult>();
        first->SetCaseIndex(0);
        first->SetInertiaDirection(1);
        first->SetBuoyancy(1);
        first->SetMoment(120.5);
        first->SetShear(80.26);
        first->SetCalculated(1);
        first->m_dSh = 75.0;
        first->m_dB = 1000.0;
        first->m_dD = 450.0;
        first->m_dTauM = 75.0e3 / (1000.0 * 450.0);
        first->m_dCe = 1.2;
        first->m_dCpt = 0.95;
        first->m_dTauA1 = 0.15;
        first->m_dTauA2 = 1.9;
        first->m_dAw = 250.0;
        first->m_dAwn = 300.0;
        first->m_nJudgement = 0;
        root.AddResult(std::move(first));
        auto second = std::make_unique<CRcBeamShearResult>();
        second->SetCaseIndex(1);
        second->SetMoment(-40.0);
        second->SetShear(20.0);
        root.AddResult(std::move(second));
        auto unnamed = std::make_unique<CRcBeamShearResult>();
        unnamed->SetCaseIndex(7);
        root.AddResult(std::move(unnamed));
        inputs.root = &root;
        inputs.caseKindNames = &names;
        inputs.stirrupsArranged = true;
    }
    abutment::CParapetShearRoot root;
    std::vector<std::string> names{"常時", "地震時"};
    ParapetShearTableInputs inputs;
};

TEST_F(ParapetShearTable, EachCaseShowsItsHeadingsValuesAndVerdictUnderItsLabels) {
    const results::ResultTable table = BuildParapetShearTable(inputs, 1);
    ASSERT_EQ(table.Rows(), 14);
    ASSERT_EQ(table.Cols(), 7);
    EXPECT_EQ(table.RowHeightTimes(13), 2);
    const Row items{"項目", "項目", "項目", "曲げﾓｰﾒﾝﾄ", "せん断力", "", "部材幅", "有効高",
                    "平均せん断応力度", "", "", "使用鉄筋量", "必要鉄筋量", "判定"};
    for (int row = 0; row < 14; ++row) EXPECT_EQ(table.Text(row, 0), items[static_cast<std::size_t>(row)]) << row;
    EXPECT_EQ(table.Text(9, 1), "τa1");
    EXPECT_EQ(table.Text(10, 1), "τa2");
    EXPECT_EQ(ColumnTexts(table, 0), (Row{"(1)←地", "浮力", "常時", "120.5", "80.3", "75.0", "1000.0", "450.0",
                                          "0.167", "0.150", "1.900", "250.0", "300.0", "OUT"}));
    EXPECT_EQ(ColumnTexts(table, 1),
              (Row{"(2)", "", "地震時", "-40.0", "20.0", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    // The unnamed case ends the table after its number; the fourth column stays empty.
    EXPECT_EQ(ColumnTexts(table, 2), (Row{"(3)", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(table.Text(0, 6), "");
    EXPECT_EQ(result_tests::CellsColoured(table, kRed),
              (std::vector<std::pair<int, int>>{{8, 3}, {12, 3}, {13, 3}}));
}

TEST_F(ParapetShearTable, TheNewerTableAddsCeAndCptAndWithoutStirrupsAwIsADash) {
    inputs.withFactors = true;
    inputs.stirrupsArranged = false;
    auto* first = dynamic_cast<CRcShearAnswerInfo*>(root.GetResult(0, 1));
    first->m_dAwn = 200.0;  // the bars suffice: τm above τa1 is only yellow
    const results::ResultTable table = BuildParapetShearTable(inputs, 0);
    ASSERT_EQ(table.Rows(), 16);
    EXPECT_EQ(table.Text(9, 0), "補正係数");
    EXPECT_EQ(table.Text(9, 1), "Ｃe");
    EXPECT_EQ(table.Text(10, 1), "Ｃpt");
    EXPECT_EQ(table.Text(9, 2), "-");
    EXPECT_EQ(ColumnTexts(table, 0), (Row{"(1)←地", "浮力", "常時", "120.50", "80.26", "75.00", "1000.00", "450.00",
                                          "0.17", "1.200", "0.950", "0.15", "1.90", "-", "200.000", "OUT"}));
    EXPECT_EQ(result_tests::CellsColoured(table, kYellow), (std::vector<std::pair<int, int>>{{8, 3}}));
    EXPECT_EQ(result_tests::CellsColoured(table, kRed), (std::vector<std::pair<int, int>>{{15, 3}}));
}

TEST(ParapetShearTableSize, FiveCasesWidenTheTableAndKeepTheVerdictRowSingle) {
    abutment::CParapetShearRoot root;
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_unique<CRcBeamShearResult>();
        r->SetCaseIndex(0);
        root.AddResult(std::move(r));
    }
    const std::vector<std::string> names{"常時"};
    const results::ResultTable table = BuildParapetShearTable({&root, &names, false, false}, 1);
    EXPECT_EQ(table.Cols(), 8);
    EXPECT_EQ(table.RowHeightTimes(table.Rows() - 1), 1);
}

}  // namespace
