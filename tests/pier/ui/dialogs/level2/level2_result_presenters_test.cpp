// The case selection (806), the verdicts (754), a case's values (755) and the notes (757) on a
// column whose results the tests set: the grid by edition, the flags a type not shown keeps, the
// verdict words and their colour, the print modes kept until OK, the stars, the edition's labels.

#include "common/model/globals.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"
#include "pier/ui/dialogs/level2/check_result_view_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace result_presenters_test {

using pier::CheckResultViewPresenter;
using pier::ColumnLv2ResultPresenter;
using Ids = CheckResultViewPresenter;

TEST(CheckCaseSelect, OldEditionsShowOneDoubleRowAndKeepTheTypeIIFlags) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 2;
    pier::Level2CaseValues flags{};
    flags[0][0] = {1, 1};
    flags[1][1] = {0, 1};
    pier::CheckCaseSelectPresenter cases;
    cases.CopyIn(flags);
    const auto grid = cases.Grid();
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.Text(2, 0), "計算対象");
    // The single row is twice as high, taking the space of the two type rows of later editions;
    // the grid has three rows here and four there.
    EXPECT_EQ(grid.rowHeightTimes.at(2), 2);
    EXPECT_EQ(grid.Text(0, 1), "橋軸方向");
    EXPECT_EQ(grid.Text(0, 3), "橋軸直角方向");
    EXPECT_EQ(grid.Text(1, 4), "右方向");
    EXPECT_EQ(grid.Text(0, 0), "慣性力の方向");
    EXPECT_TRUE(cases.IsTicked(2, 1));
    EXPECT_FALSE(cases.IsTicked(2, 4));
    // OK with no box ticked is accepted; type II passes through.
    cases.OnOk([](int, int) { return false; });
    EXPECT_EQ(cases.Result()[0][0][0], 0);
    EXPECT_EQ(cases.Result()[0][0][1], 1);
    EXPECT_EQ(cases.Result()[1][1][1], 1);
}

TEST(CheckCaseSelect, LaterEditionsShowBothTypes) {
    test_support::GlobalsScope globals;
    g_CodeEdition = 4;
    pier::CheckCaseSelectPresenter cases;
    cases.CopyIn({});
    const auto grid = cases.Grid();
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.Text(2, 0), "ﾀｲﾌﾟⅠ");
    EXPECT_EQ(grid.Text(3, 0), "ﾀｲﾌﾟⅡ");
    EXPECT_TRUE(grid.rowHeightTimes.empty());
    // Row 3, column 4 is type II in direction 1 on side 1, so only the last of the two flags
    // checked below may be set.
    cases.OnOk([](int row, int col) { return row == 3 && col == 4; });
    EXPECT_EQ(cases.Result()[1][1][1], 1);
    EXPECT_EQ(cases.Result()[1][1][0], 0);
}

// Of the eight cases, 2 directions × 2 sides × 2 types, two opposite corners get a result, one
// satisfied and one not. The others stay without a result, which gives the tests all three states
// a cell can show.
class Verdicts : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        g_UnitSystem = 1;
        column.SetLevel2Done(1);
        Result(0, 0, 0).SetResultPresent(1);
        Result(0, 0, 0).m_bOverallOk = 1;
        Result(1, 1, 1).SetResultPresent(1);
        Result(1, 1, 1).m_bOverallOk = 0;
    }
    // Returns a reference into the column, so whatever a test writes through it is what the
    // presenters read.
    pier::CColumnLevel2Result& Result(int d, int s, int k) { return *column.GetLevel2Result(d, s, k); }
    test_support::GlobalsScope globals;
    pier::CPierColumnInfo column;
};

TEST_F(Verdicts, EachCaseShowsItsVerdictOutInRed) {
    ColumnLv2ResultPresenter results;
    results.CopyIn(column);
    const auto grid = results.Grid();
    EXPECT_EQ(grid.Text(2, 1), "OK");
    EXPECT_EQ(grid.Text(2, 2), "-");
    EXPECT_EQ(grid.Text(3, 4), "OUT");
    // Windows colour values keep red in the lowest byte, so 0x0000FF is red and not blue.
    EXPECT_EQ(results.TextColour(3, 4), 0x0000FF);
    EXPECT_EQ(results.TextColour(2, 1), 0);
    EXPECT_EQ(grid.buttonCols, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(results.CanEdit(0, 1));
    EXPECT_FALSE(results.CanEdit(2, 1));
    EXPECT_FALSE(results.ReportEnabled());
    // The note is added after CopyIn and still enables the report, so the presenter reads the
    // column itself and not a snapshot. The column therefore has to outlive the presenter.
    column.m_eqBasic.AddMessage("保有水平耐力を満足しません。");
    EXPECT_TRUE(results.ReportEnabled());
}

TEST_F(Verdicts, ACaseWithoutResultOpensNothingAndPrintModesWaitForOk) {
    ColumnLv2ResultPresenter results;
    results.CopyIn(column);
    int opened = 0;
    // Cell (2, 2) is a case without a result and (1, 1) lies in the header. The callback would
    // count the call and return true, so both the false result and the zero count show that it was
    // never called.
    EXPECT_FALSE(results.OpenCase(2, 2, [&](CheckResultViewPresenter&) { return ++opened, true; }));
    EXPECT_FALSE(results.OpenCase(1, 1, [&](CheckResultViewPresenter&) { return ++opened, true; }));
    EXPECT_EQ(opened, 0);
    // The case's dialog: the print mode chosen, then Cancel there keeps the old one.
    EXPECT_FALSE(results.OpenCase(2, 1, [](CheckResultViewPresenter& view) {
        view.SetPrintMode(0);
        return false;
    }));
    // 2 is the mode the case had before its dialog was opened; the 0 chosen there is dropped
    // because the callback returned false.
    EXPECT_EQ(results.PrintMode({0, 0, 0}), 2);
    EXPECT_TRUE(results.OpenCase(3, 4, [](CheckResultViewPresenter& view) {
        EXPECT_EQ(view.Caption(), "橋軸直角方向 : 右方向 : ﾀｲﾌﾟⅡ");
        view.SetPrintMode(1);
        return true;
    }));
    EXPECT_EQ(Result(1, 1, 1).GetPrintMode(), 2);  // nothing written before OK
    // Two stages have to be confirmed: the case's dialog hands its mode to the verdicts, and only
    // their OK writes it to the column. The cancelled case is written back with its old mode 2.
    results.OnOk();
    EXPECT_EQ(Result(1, 1, 1).GetPrintMode(), 1);
    EXPECT_EQ(Result(0, 0, 0).GetPrintMode(), 2);
}

// The residual check is switched off and the capacity check fails, so the stars of the one must
// not disturb the verdict of the other. The forces are shown with one decimal: 1234.56 becomes
// 1234.6 and 2345.67 becomes 2345.7.
TEST_F(Verdicts, ACaseWithoutResidualCheckShowsStarsAndDisablesItsGroup) {
    pier::CColumnLevel2Result& r = Result(0, 0, 0);
    r.m_bResidualChecked = 0;
    r.m_bCapacityOk = 0;
    r.m_dPa = 1234.56;
    r.m_dKhW = 2345.67;
    r.m_states[3].m_dHeight = 1.25;
    CheckResultViewPresenter view;
    view.CopyIn(0, 0, 0, r, column.GetLevel2Direction(0), 2);
    EXPECT_EQ(view.Text(Ids::kIdDeltaR), "**************************");
    EXPECT_EQ(std::string(CheckResultViewPresenter::kStars).size(), 26u);
    EXPECT_EQ(view.Text(Ids::kIdResidualVerdict), CheckResultViewPresenter::kStars);
    // The group and a field in it are checked separately, because disabling a group box in Windows
    // does not disable the controls drawn inside it.
    EXPECT_FALSE(view.IsEnabled(Ids::kIdResidualGroup));
    EXPECT_FALSE(view.IsEnabled(Ids::kIdMuR));
    EXPECT_FALSE(view.IsRed(Ids::kIdResidualVerdict));  // without the check it counts as satisfied
    EXPECT_EQ(view.Text(Ids::kIdPa), "1234.6");
    EXPECT_EQ(view.Text(Ids::kIdKhw), "2345.7");
    // The relation stands between Pa and khc･W: 1234.6 is less than 2345.7, so the sign is "<",
    // and it turns red together with the verdict.
    EXPECT_EQ(view.Text(Ids::kIdCapacityRelation), "<");
    EXPECT_EQ(view.Text(Ids::kIdCapacityVerdict), "OUT");
    EXPECT_TRUE(view.IsRed(Ids::kIdCapacityRelation));
    EXPECT_TRUE(view.IsRed(Ids::kIdCapacityVerdict));
    EXPECT_EQ(view.Text(Ids::kIdPosition), "1.250 m");
    EXPECT_EQ(view.Text(Ids::kIdPaUnit), "kN");
    EXPECT_EQ(view.Text(Ids::kIdKhwLabel), "khc･W");
    EXPECT_EQ(view.Text(Ids::kIdMuRLabel), "(μr");
}

// The residual check is on and fails in each edition, so its value and red verdict must stay the
// same while the labels around them change. Edition 3 shares the older labels with edition 2 but
// already has the two types, Pso and the relation between Pu and Pc.
TEST_F(Verdicts, TheEditionDecidesCaptionLabelsPsoAndThePuPcRelation) {
    pier::CColumnLevel2Result& r = Result(0, 1, 0);
    r.m_bResidualChecked = 1;
    r.m_bResidualOk = 0;
    r.m_dDeltaR = 0.012345;
    struct Case {
        int edition;
        const char* caption;
        const char* khw;
        const char* mur;
        bool pso;
        bool puPc;
    } cases[] = {{4, "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅠ", "khc･W", "(μr", true, true},
                 {3, "橋軸方向 : 終点方向 : ﾀｲﾌﾟⅠ", "khe･W", "(μR", true, true},
                 {2, "橋軸方向 : 終点方向", "khe･W", "(μR", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is set before the view is made and filled, and each edition gets a view of
        // its own, so no label can be left over from the previous round.
        g_CodeEdition = c.edition;
        CheckResultViewPresenter view;
        view.CopyIn(0, 1, 0, r, nullptr, 0);
        EXPECT_EQ(view.Caption(), c.caption);
        EXPECT_EQ(view.Text(Ids::kIdKhwLabel), c.khw);
        EXPECT_EQ(view.Text(Ids::kIdMuRLabel), c.mur);
        // Both sides are truth values: the field must show stars exactly when the edition has no
        // Pso, and a number otherwise.
        EXPECT_EQ(view.Text(Ids::kIdPso) == CheckResultViewPresenter::kStars, !c.pso);
        EXPECT_EQ(view.IsEnabled(Ids::kIdPso), c.pso);
        EXPECT_EQ(view.IsShown(Ids::kIdPuPcRelation), c.puPc);
        EXPECT_EQ(view.Text(Ids::kIdDeltaR), "0.01235");
        EXPECT_TRUE(view.IsRed(Ids::kIdResidualVerdict));
        EXPECT_EQ(view.Text(Ids::kIdResidualVerdict), "OUT");
    }
}

// The line break follows each note, the last one included, and does not merely separate them.
// Without notes the text is empty, with no stray line break.
TEST(CheckReport, EachNoteEndsWithALineBreak) {
    pier::CColumnEqBasicInfo basic;
    EXPECT_EQ(pier::CheckReportText(basic), "");
    basic.AddMessage("許容塑性率が制限されました。");
    EXPECT_EQ(pier::CheckReportText(basic), "許容塑性率が制限されました。\r\n");
    basic.AddMessage("残留変位を満足しません。");
    EXPECT_EQ(pier::CheckReportText(basic), "許容塑性率が制限されました。\r\n残留変位を満足しません。\r\n");
}

}  // namespace result_presenters_test
