// The column's shear check pages without a window: the case grid (none, OK and OUT, a load case
// that is missing), the buttons by embedder, the tie dialog chosen and what its OK stores, and the
// case table the page opens with its caption; then the case table itself: its columns and verdict
// row by the number of positions, the factor rows of both layouts and the colours of τm and Aw.

#include "common/model/globals.h"
#include "common/ui/results/column_shear_table.h"
#include "common/ui/results/table_rows.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/column/column_fixture.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"
#include "pier/ui/sheets/column/column_shear_case_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace column_shear_case_test {

using pier::ColumnShearCasePage;
using result_tests::Row;
using result_tests::RowTexts;

// Takes the place of the real dialogs: it notes what the page asked to open and plays the user's
// part in the tie dialog. The answer field decides between OK and Cancel.
struct StandInWindows : pier::ShearCaseWindows {
    bool EditTies(bool withTies, const std::function<void(pier::ShearBarListPresenter&)>& fill,
                  const std::function<void(const pier::ShearBarListPresenter&)>& take) override {
        tieDialogs.push_back(withTies ? 355 : 761);
        pier::ShearBarListPresenter list(withTies, 1);
        // The page fills the list first, so the two values read next describe what it supplied.
        // The count is taken before the new range goes in and therefore leaves that range out.
        fill(list);
        editable = list.IsEditable();
        shownRanges = list.Count();
        // The user adds a range starting at the base.
        auto range = std::make_unique<CRcShearConfinedArrInfo>();
        range->m_dTieBarArea = 100.0;
        list.InsertRange(std::move(range));
        // Just an OK hands the list back to the page. On Cancel the added range is dropped
        // together with the local list.
        if (answer) take(list);
        return answer;
    }
    void ShowShearCapacity(const pier::CPierColumnInfo&, int direction) override { capacity.push_back(direction); }
    void ShowShearTable(const results::ColumnShearTableInputs& table, const std::string& caption) override {
        // Keeps a copy of the inputs, so a test can examine them after the page's call has
        // returned.
        tables.push_back(table);
        captions.push_back(caption);
    }
    bool answer = true;
    bool editable = false;
    // Stays at -1 until a tie dialog is opened, which tells that state from a dialog showing no
    // ranges.
    int shownRanges = -1;
    std::vector<int> tieDialogs;
    std::vector<int> capacity;
    std::vector<results::ColumnShearTableInputs> tables;
    std::vector<std::string> captions;
};

class ShearCasePage : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        // Edition 2 is the starting point: the tie dialog is then 761 and the table has a single
        // factor row. Tests that need the later behaviour raise it to 3 themselves.
        g_CodeEdition = 2;
        for (int d = 0; d < 2; ++d) {
            // The order fixes the load case numbers used by GiveCases: 0 is 常時 and 1 is 地震時(左), in
            // both directions.
            for (const char* name : {"常時", "地震時(左)"}) {
                auto c = pier_calc_test::MakeCase(CaseInertiaDirection::None, 3000.0, 0.0, 0.0);
                c->m_strName = name;
                model.AddCalcCase(d, std::move(c));
            }
        }
        // No shear case exists yet at this point. Cases added later by GiveCases still appear,
        // because the tests ask for the grid afterwards.
        sheet.Setup(model, Column());
    }
    pier::CPierColumnInfo& Column() { return model.GetColumnInfo(); }
    // Shear cases of direction 0 from the base section's results: case 1 (inertia to the left,
    // buoyancy considered) and case 0.
    void GiveCases(int missingIndex = -1) {
        // A missingIndex of zero or more replaces load case 0 in the second result. Passing 7
        // makes it point at a load case that the model does not have.
        auto base = column_model_test::Section(0x1, 0.0);
        // Load case 1 goes in first and becomes shear case 0. The grid order thus differs from the
        // load case order, which shows that names are found by case number and not by row.
        base->AddResult(0, column_model_test::CaseResult({.caseIndex = 1, .inertia = 1, .buoyancy = 1}));
        base->AddResult(0, column_model_test::CaseResult({.caseIndex = missingIndex >= 0 ? missingIndex : 0}));
        Column().AddSection(std::move(base));
        Column().SetSectionResult(0, 1);
        // A fatal assertion inside a helper leaves the helper but not the calling test, so a test
        // continues even when this one fails.
        ASSERT_EQ(Column().BuildShearCases(), 1);
    }
    Row GridRow(const editgrid::StyledLayout& grid, int row) const {
        Row texts;
        for (int col = 0; col < 5; ++col) texts.push_back(grid.Text(row, col));
        return texts;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    pier::CTarvoPCalc model;
    pier::ColumnShearCaseSheetPresenter sheet;
    StandInWindows windows;
};

TEST_F(ShearCasePage, WithoutCasesOneRowNotCalculatedAndNoTable) {
    ColumnShearCasePage& page = sheet.Page(0);
    const editgrid::StyledLayout grid = page.Grid();
    // Two heading rows and one placeholder row, which stands in while the direction has no case.
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.fixedRows, 2);
    EXPECT_EQ(GridRow(grid, 0), (Row{"ｹｰｽ", "計算ｹｰｽ", "計算ｹｰｽ", "計算ｹｰｽ", "判定"}));
    EXPECT_EQ(GridRow(grid, 1), (Row{"ｹｰｽ", "慣性力", "浮力", "ｹｰｽ名", "判定"}));
    EXPECT_EQ(GridRow(grid, 2), (Row{"", "-", "-", "(未計算)", "-"}));
    EXPECT_FALSE(page.ResultsEnabled());
    // Without a case the page answers with a message and must not reach the table window.
    page.ShowTable(windows);
    EXPECT_EQ(Shown(), std::vector<std::string>{"この位置は表示できません"});
    EXPECT_TRUE(windows.tables.empty());
    EXPECT_EQ(pier::ColumnShearCaseSheetPresenter::TabCaption(0), "橋軸方向");
    EXPECT_EQ(pier::ColumnShearCaseSheetPresenter::TabCaption(1), "橋軸直角方向");
}

TEST_F(ShearCasePage, CasesWithTheirLoadCaseTitlesAndVerdicts) {
    GiveCases();
    // GiveCases adds no shear positions, so the number of failing ones is set by hand. The second
    // case is left untouched and reads OK.
    Column().GetShearCase(0, 0)->m_nShearCaseWord = 2;  // two failing positions
    ColumnShearCasePage& page = sheet.Page(0);
    const editgrid::StyledLayout grid = page.Grid();
    ASSERT_EQ(grid.rows, 4);
    // Grid rows are offset by the two heading rows: shear case 0 is in row 2 and shear case 1 in
    // row 3.
    EXPECT_EQ(GridRow(grid, 2), (Row{"1", "←左", "考慮", "地震時(左)", "OUT"}));
    EXPECT_EQ(GridRow(grid, 3), (Row{"2", "なし", "無視", "常時", "OK"}));
    EXPECT_EQ(grid.BackOf(2, 4), 0x0000FF);
    EXPECT_NE(grid.BackOf(3, 4), 0x0000FF);
    page.SetCurrentRow(3);
    EXPECT_TRUE(page.ResultsEnabled());
    // Row 4 lies just past the last case, so there is no result to open.
    page.SetCurrentRow(4);
    EXPECT_FALSE(page.ResultsEnabled());
    EXPECT_EQ(sheet.Page(1).Grid().rows, 3);  // direction 1 has no case
}

TEST_F(ShearCasePage, ACaseWhoseLoadCaseIsMissingEndsTheList) {
    // The second case refers to load case 7 while the model has 0 and 1. Its row stays blank, even
    // in the number column, and the first case is still listed.
    GiveCases(7);
    const editgrid::StyledLayout grid = sheet.Page(0).Grid();
    EXPECT_EQ(grid.Text(2, 3), "地震時(左)");
    EXPECT_EQ(grid.Text(3, 0), "");
    EXPECT_EQ(grid.Text(3, 3), "");
}

// In the calculation form: no figure button, ties only where the direction has some. In the
// result view: the table on a double click, ties shown in 355 with lateral ties, nothing stored.
TEST_F(ShearCasePage, ButtonsAndTiesByEmbedder) {
    GiveCases();
    ColumnShearCasePage& form = sheet.Page(0);
    form.SetCapacityFigure(false);
    form.SetTiesEditable(false);
    EXPECT_FALSE(form.CapacityShown());
    EXPECT_FALSE(form.TiesEnabled());
    // With editing off and no ties in this direction there is nothing to show, so the call returns
    // false before any dialog opens.
    EXPECT_FALSE(form.EditTies(windows));
    EXPECT_TRUE(windows.tieDialogs.empty());
    auto tie = std::make_unique<CRcShearConfinedArrInfo>();
    tie->m_dTieBarArea = 50.0;
    // One existing tie is enough to enable the button again, although the ties still cannot be
    // changed.
    Column().InsertTie(0, std::move(tie), -1);
    EXPECT_TRUE(form.TiesEnabled());

    g_CodeEdition = 3;
    Column().m_segment.m_nStressStrainLaw = 1;  // lateral ties in use
    ColumnShearCasePage& view = sheet.Page(0);
    view.SetResultView(true);
    EXPECT_FALSE(view.EditTies(windows));
    EXPECT_EQ(windows.tieDialogs, std::vector<int>{355});
    EXPECT_FALSE(windows.editable);
    EXPECT_EQ(windows.shownRanges, 1);
    EXPECT_EQ(Column().GetTieCount(0), 1);
    EXPECT_FALSE(view.IsModified());

    // Row 2 is the first case. A double click opens its table in the result view; once that view
    // is switched off, the second double click adds nothing to the count.
    view.SetCurrentRow(2);
    view.DoubleClick(windows);
    ASSERT_EQ(windows.captions.size(), 1u);
    view.SetResultView(false);
    view.DoubleClick(windows);
    EXPECT_EQ(windows.captions.size(), 1u);

    // Two conditions have to hold for the figure button: the embedder allows it and the column's
    // shear check is done.
    view.SetCapacityFigure(true);
    EXPECT_FALSE(view.CapacityShown());  // the shear check is not done
    Column().SetShearDone(1);
    EXPECT_TRUE(view.CapacityShown());
    view.ShowCapacity(windows);
    EXPECT_EQ(windows.capacity, std::vector<int>{0});
}

// The check dialog's pages store the ties of their own direction and find its cases again.
TEST_F(ShearCasePage, OkInTheTieDialogStoresTheDirectionsTies) {
    GiveCases();
    // Direction 1 has no shear case here, which shows that editing ties does not depend on having
    // cases.
    ColumnShearCasePage& page = sheet.Page(1);
    ASSERT_TRUE(page.TiesEnabled());
    EXPECT_TRUE(page.EditTies(windows));
    EXPECT_EQ(windows.tieDialogs, std::vector<int>{761});
    EXPECT_TRUE(windows.editable);
    EXPECT_EQ(Column().GetTieCount(1), 1);
    EXPECT_EQ(Column().GetTieCount(0), 0);
    EXPECT_TRUE(page.IsModified());
    // The modified mark belongs to the page whose ties were stored. The sheet reports a change as
    // soon as one of its pages has one.
    EXPECT_FALSE(sheet.Page(0).IsModified());
    EXPECT_TRUE(sheet.IsModified());

    windows.answer = false;  // Cancel: nothing more
    EXPECT_FALSE(sheet.Page(0).EditTies(windows));
    EXPECT_EQ(Column().GetTieCount(0), 0);
    EXPECT_FALSE(sheet.Page(0).IsModified());
}

TEST_F(ShearCasePage, TheTableOfACaseAndItsCaption) {
    GiveCases();
    // These titles take the place of the load case names and are indexed by load case number.
    // Shear case 0 comes from load case 1, so its caption ends in "case B".
    const std::vector<std::string> titles{"case A", "case B"};
    ColumnShearCasePage& page = sheet.Page(0);
    page.SetCaseTitles(&titles);
    Column().m_bAxialCorrection = 1;
    pier::CColumnShearCaseInfo& shearCase = *Column().GetShearCase(0, 0);
    shearCase.AddShearPosition(0.0, 0);
    shearCase.AddShearPosition(3.0, 0);
    // Grid row 2 is shear case 0, which the caption numbers from one as (1).
    page.SetCurrentRow(2);
    page.ShowTable(windows);
    ASSERT_EQ(windows.tables.size(), 1u);
    EXPECT_EQ(windows.captions[0], "(1)[慣性力:←][浮力:考慮]case B");
    EXPECT_FALSE(windows.tables[0].threeFactors);
    EXPECT_TRUE(windows.tables[0].axialCorrection);
    g_CodeEdition = 3;  // the results hold Ｃe, Ｃpt and ＣN from H8.12 on
    // TableOf and TableCaption take the shear case index counted from 0, not a grid row. The
    // inputs are put together anew on the call, so the edition set just above already counts.
    EXPECT_TRUE(page.TableOf(0).threeFactors);
    EXPECT_EQ(page.TableCaption(1), "(2)[慣性力:無][浮力:無視]case A");
}

// ---- the case table ----

results::ShearTablePosition Checked(double tauM, double tauA1, double Aw, double Awn) {
    // Fixed figures for a position with results. The four parameters are the ones that steer the
    // colours and the verdict.
    results::ShearTablePosition p;
    p.height = 1.5;
    p.M = 1234.56;
    p.N = 3000.0;
    p.S = 250.0;
    p.checked = true;
    p.Sh = 240.0;
    p.b = 3000.0;
    p.d = 1900.0;
    p.tauM = tauM;
    p.tauA1 = tauA1;
    p.tauA2 = 1.6;
    p.Ce = 0.9;
    p.Cpt = 1.1;
    p.CN = 1.25;
    p.Aw = Aw;
    p.Awn = Awn;
    // Equality passes. With Aw at 500, an Awn of 0 or 300 is OK and 600 is OUT.
    p.ok = Awn <= Aw;
    return p;
}

TEST(ColumnShearTable, ThreePositionsSixColumnsAndADoubleVerdictRow) {
    results::ColumnShearTableInputs in;
    in.axialCorrection = true;
    // One passing position, one failing and one left at its defaults, which counts as unchecked.
    // Three label columns plus three positions make the six columns.
    in.positions = {Checked(0.2, 0.35, 500.0, 0.0), Checked(0.5, 0.35, 500.0, 600.0), results::ShearTablePosition{}};
    // The second argument selects the units and with them the number format: 1234.56 prints as
    // 1234.6 here and as 1234.56 with 0 in the next test.
    const results::ResultTable t = results::BuildColumnShearTable(in, 1);
    ASSERT_EQ(t.Rows(), 14);
    ASSERT_EQ(t.Cols(), 6);
    EXPECT_EQ(t.RowHeightTimes(13), 2);
    EXPECT_EQ(RowTexts(t, 0), (Row{"柱基部からの位置", "柱基部からの位置", "柱基部からの位置", "1.500 m", "1.500 m", "0.000 m"}));
    EXPECT_EQ(RowTexts(t, 1), (Row{"曲げﾓｰﾒﾝﾄ", "Ｍ", "kN･m", "1234.6", "1234.6", "0.0"}));
    // In this layout the α row shows the position's CN, 1.25, and leaves Ce and Cpt out.
    EXPECT_EQ(RowTexts(t, 8), (Row{"補正係数", "α", "-", "1.250", "1.250", "-"}));
    EXPECT_EQ(RowTexts(t, 13), (Row{"判定", "判定", "判定", "OK", "OUT", "-"}));
    // A position without results: its forces, then "-".
    EXPECT_EQ(t.Text(3, 5), "0.0");
    for (int row = 4; row < 14; ++row) EXPECT_EQ(t.Text(row, 5), "-") << row;
    // τm above τa1 and enough bars: yellow; not enough: red with Aw.
    EXPECT_EQ(result_tests::CellsColoured(t, results::kYellow), (std::vector<std::pair<int, int>>{}));
    // Columns are the position index plus three, so column 4 is the second position. Its τm of 0.5
    // exceeds 0.35 and its Awn of 600 exceeds 500, which reddens τm, Aw and the verdict. The first
    // position stays plain with 0.2 below 0.35.
    EXPECT_EQ(result_tests::CellsColoured(t, results::kRed),
              (std::vector<std::pair<int, int>>{{7, 4}, {11, 4}, {13, 4}}));

    // Now 300 is within 500, while τm is still above its limit, so just the τm cell turns yellow.
    // The ok flag has to be set as well, because Checked worked it out once from the old value.
    in.positions[1].Awn = 300.0;
    in.positions[1].ok = true;
    EXPECT_EQ(result_tests::CellsColoured(results::BuildColumnShearTable(in, 1), results::kYellow),
              (std::vector<std::pair<int, int>>{{7, 4}}));
    // NaN compares false with any limit, so a plain test for "above" would miss it. The τm cell
    // must turn red all the same, while Aw and the verdict keep their passing state.
    in.positions[1].tauM = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(result_tests::CellsColoured(results::BuildColumnShearTable(in, 1), results::kRed),
              (std::vector<std::pair<int, int>>{{7, 4}}));
}

TEST(ColumnShearTable, FivePositionsAndTheThreeFactorLayout) {
    results::ColumnShearTableInputs in;
    in.threeFactors = true;
    in.axialCorrection = false;
    // Here τm is within its limit but Awn exceeds Aw. The last row still reads OUT, as the verdict
    // follows the ok flag.
    for (int i = 0; i < 5; ++i) in.positions.push_back(Checked(0.2, 0.35, 500.0, 600.0));
    const results::ResultTable t = results::BuildColumnShearTable(in, 0);
    // Three factor rows replace the single α row: 14 - 1 + 3 = 16. The rows below move down by
    // two, which puts Ａw in row 13 instead of 11.
    ASSERT_EQ(t.Rows(), 16);
    ASSERT_EQ(t.Cols(), 8);
    EXPECT_EQ(t.RowHeightTimes(15), 1);
    EXPECT_EQ(RowTexts(t, 8)[1], "Ｃe");
    EXPECT_EQ(t.Text(8, 3), "0.900");
    EXPECT_EQ(t.Text(9, 3), "1.100");
    EXPECT_EQ(RowTexts(t, 10)[1], "ＣN");
    // The position does hold a CN of 1.25. The dash comes from the switch in the inputs and not
    // from a missing value.
    EXPECT_EQ(t.Text(10, 3), "-");  // correction for the axial force off
    EXPECT_EQ(RowTexts(t, 13), (Row{"使用鉄筋量", "Ａw", "cm2", "500.000", "500.000", "500.000", "500.000", "500.000"}));
    EXPECT_EQ(t.Text(15, 7), "OUT");
    // Older units: forces "%10.2f", stresses "%10.2f".
    EXPECT_EQ(t.Text(1, 3), "1234.56");
    EXPECT_EQ(t.Text(7, 3), "0.20");
}

}  // namespace column_shear_case_test
