// The main-bar selection: which selection and decision dialogs each section shape opens, the
// one-face candidate grid (415) with its display unit and the cells that are not candidates, and
// the two-face grids (720) with their active side.

#include "common/rc/section/rc_rectangle.h"
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"
#include "main_bar_fixture.h"

#include <gtest/gtest.h>

namespace {

using mainbars_test::Candidate;
using mainbars_test::MainBarTest;
using rc_test::ShapeOnlySection;

// Runs from the section's shape through the design's dialog kind to the selection dialog, and for
// the one-face dialog on to the decision dialog that its presenter names.
TEST(MainBarDispatch, EachShapeOpensItsSelectionAndDecisionDialogs) {
    struct Row {
        int shape;
        // Goes into the member's flag for ignoring compression bars. It matters for the vertical
        // trapezoid, which is listed twice: with 1 it opens the one-face dialog 415, with 0 the
        // two-face dialog 720.
        int singleReinforcement;
        int selection;
        int decision;
    };
    const Row rows[] = {
        {kRcRectangleSingle, 0, 415, 416}, {kRcCircle, 0, 415, 416},    {kRcHTrapezoid, 0, 415, 416},
        {kRcHKoban, 0, 415, 346},          {kRcVKoban, 0, 415, 346},    {kRcRRectangle, 0, 415, 347},
        {kRcVTrapezoid, 1, 415, 416},      {kRcVTrapezoid, 0, 720, 721}, {kRcRectangleDbl, 0, 720, 721},
    };
    for (const Row& row : rows) {
        ShapeOnlySection section(row.shape);
        CRcMember member;
        member.m_nIgnoreCompressionBars = row.singleReinforcement;
        CRcArrangeDesign design;
        // The design holds plain pointers to the member and the section, so both are declared
        // before it and live until the end of the pass.
        design.m_pMember = &member;
        design.m_calc.m_pSection = &section;
        const int selection = mainbars::SelectionDialogOf(design.GetDialogKind());
        EXPECT_EQ(selection, row.selection) << "shape " << row.shape;
        if (selection == 415) {
            mainbars::RebarSelectPresenter select;
            // No candidate table is filled in this test, so the decision dialog has to follow from
            // the design alone.
            select.Open(&design, 1);
            EXPECT_EQ(static_cast<int>(select.Decision()), row.decision) << "shape " << row.shape;
        }
    }
    // These kinds are passed directly, since no row above leads to 707 or 719. A kind without a
    // selection dialog gives -1.
    EXPECT_EQ(mainbars::SelectionDialogOf(4), 707);
    EXPECT_EQ(mainbars::SelectionDialogOf(6), 719);
    EXPECT_EQ(mainbars::SelectionDialogOf(7), -1);
}

// The table's keys count half layers and start at 2, so grid column c shows key c + 1: column 1
// (1段) is key 2 and column 2 (1.5段) is key 3. Grid row r shows bar r − 1.
class RebarSelection : public MainBarTest {
protected:
    // The test framework calls only this override, so the base set-up has to be called from here,
    // before the section and the table are put in.
    void SetUp() override {
        MainBarTest::SetUp();
        UseSection(std::make_unique<CRcRectangleSingle>(1000.0, 800.0, 0.0, 0.0));
        // Nine layer options of seven bars (D6 to D25): key k, bar b: 10·k + b bars.
        FillTable(0, 9, 7, 0, [](int key, int bar) { return Candidate(bar, 10 * key + bar); });
    }
    mainbars::RebarSelectPresenter select;
};

TEST_F(RebarSelection, SevenBarsStillGiveElevenRowsAndTheEmptyRowsChooseNothing) {
    select.Open(&design, 1);
    const editgrid::StyledLayout grid = select.BuildLayout();
    // One heading row and at least ten bar rows: the seven sizes fill rows 1 to 7, and rows 8 to
    // 10 stay blank.
    EXPECT_EQ(grid.rows, 11);
    EXPECT_EQ(grid.cols, 10);
    const char* headings[] = {"鉄筋径", "1段", "1.5段", "2段", "2.5段", "3段", "3.5段", "4段", "4.5段", "5段"};
    for (int col = 0; col < 10; ++col) EXPECT_EQ(grid.Text(0, col), headings[col]);
    EXPECT_EQ(grid.Text(7, 0), "D25");
    for (int row = 8; row <= 10; ++row) EXPECT_EQ(grid.Text(row, 0), "") << row;
    EXPECT_EQ(grid.colWidths[0], 700);
    EXPECT_EQ(grid.colWidths[9], 900);
    EXPECT_EQ(grid.currentRow, 1);
    EXPECT_EQ(grid.currentCol, 1);

    // A candidate: key 3 of D16 (row 4): As 33 × 100, Asn 3000, in "%10.1f" untrimmed.
    ASSERT_TRUE(select.SelectCell(4, 2));
    EXPECT_EQ(select.AsText(), "    3300.0");
    EXPECT_EQ(select.AsnText(), "    3000.0");
    // An empty row, a heading and a column beyond the options change nothing.
    for (const auto& [row, col] : {std::pair{9, 3}, std::pair{0, 2}, std::pair{4, 0}}) {
        // Row 9 lies past the seven bars, row 0 is the heading, and column 0 holds the bar names
        // rather than an option.
        EXPECT_FALSE(select.SelectCell(row, col));
        EXPECT_FALSE(select.IsCandidateCell(row, col));
    }
    // The choice made at cell (4, 2) is still held, as indices without the heading row and the
    // name column: 4 − 1 = 3 and 2 − 1 = 1.
    EXPECT_EQ(select.ChosenBar(), 3);
    EXPECT_EQ(select.ChosenGroup(), 1);
    EXPECT_EQ(select.AsText(), "    3300.0");
    // A rebuilt grid puts the cursor back on the chosen bar, not on the first row.
    EXPECT_EQ(select.BuildLayout().currentRow, 4);
}

TEST_F(RebarSelection, PitchPriorityOpensOnPitchesAndTheButtonNamesTheUnitShown) {
    // Has to be set before Open, which takes the starting unit from it; ToggleDisplay then
    // switches the unit without touching this setting.
    design.m_nPitchPriority = 1;
    select.Open(&design, 1);
    EXPECT_TRUE(select.ShowsPitches());
    EXPECT_STREQ(select.ToggleCaption(), "ﾋﾟｯﾁ(mm)");
    EXPECT_EQ(select.BuildLayout().Text(3, 2), "102.0");  // D13: pitch 100 + 2
    select.ToggleDisplay();
    EXPECT_STREQ(select.ToggleCaption(), "本数(本)");
    EXPECT_EQ(select.BuildLayout().Text(3, 2), "32.00");  // key 3, D13: 30 + 2 bars
    // Read each time the layout is built, so the same cell goes from 32.00 to 31.75 without
    // opening again.
    member.m_nBarGroupSetting = 1;                           // real counts
    EXPECT_EQ(select.BuildLayout().Text(3, 2), "31.75");

    design.m_nPitchPriority = 0;
    select.Open(&design, 1);
    EXPECT_FALSE(select.ShowsPitches());
    EXPECT_STREQ(select.ToggleCaption(), "本数(本)");
}

TEST_F(RebarSelection, DirectionOneShowsTheTableOfFaceTwo) {
    // The 100 added here tells the tables apart: cell (1, 1) is 100 + 2 + 0 = 102 from this face,
    // but would be 10 × 2 + 0 = 20 from face 0.
    FillTable(2, 9, 7, 0, [](int key, int bar) { return Candidate(bar, 100 + key + bar); });
    design.m_nGoverningDirection = 1;
    select.Open(&design, 1);
    EXPECT_EQ(select.Face(), 2);
    EXPECT_EQ(select.BuildLayout().Text(1, 1), "102.00");
}

// Two faces with the same bars and options but different counts, so that each value shown tells
// which side's table it came from.
class PairSelection : public MainBarTest {
protected:
    void SetUp() override {
        MainBarTest::SetUp();
        UseSection(std::make_unique<CRcRectangleDbl>(1000.0, 800.0, 0.0, 0.0));
        // Three bar sizes (D19 to D25) and nine options on both faces; face 1 counts 50 more.
        FillTable(0, 9, 3, mainbars_test::kD19, [](int key, int bar) { return Candidate(bar, 10 * key + bar); });
        FillTable(1, 9, 3, mainbars_test::kD19, [](int key, int bar) { return Candidate(bar, 50 + 10 * key + bar); });
    }
    mainbars::PairSelectPresenter select;
};

TEST_F(PairSelection, ThreeBarsAndNineOptionsGiveSixRowsAndTenColumns) {
    select.Open(&design, 1);
    for (int side = 0; side < 2; ++side) {
        const editgrid::StyledLayout grid = select.BuildLayout(side);
        // One heading row and at least five bar rows, so three sizes leave rows 4 and 5 blank on
        // both sides.
        EXPECT_EQ(grid.rows, 6);
        EXPECT_EQ(grid.cols, 10);
        EXPECT_EQ(grid.Text(3, 0), "D25");
        EXPECT_EQ(grid.Text(4, 0), "");
        EXPECT_EQ(grid.Text(5, 1), "");
    }
    EXPECT_EQ(select.BuildLayout(1).Text(1, 1), "74.00");  // 50 + 20 + 4 (D19's index)
    EXPECT_EQ(select.SideLabel(0), "[上側鉄筋]");
    EXPECT_EQ(select.SideLabel(1), "[下側鉄筋]");
}

TEST_F(PairSelection, TheActiveSideFollowsTheGridAndAnEmptyCellKeepsTheChoice) {
    select.Open(&design, 1);
    EXPECT_EQ(select.ActiveSide(), 0);
    EXPECT_EQ(select.AsText(), "    2400.0");  // key 2, D19: 24 bars
    // The result tells the caller whether the area labels have to be written again. A change in
    // either grid also makes that side the active one.
    EXPECT_TRUE(select.OnCellChanged(1, 2, 3));  // the lower grid: the labels change
    EXPECT_EQ(select.ActiveSide(), 1);
    // The choice counts from the first size in the table: row 2 is index 1 here, although D22 is
    // index 5 in the full bar list.
    EXPECT_EQ(select.Chosen(1).bar, 1);
    EXPECT_EQ(select.Chosen(1).group, 2);
    EXPECT_EQ(select.AsText(), "    9500.0");  // key 4, D22 (index 5): 50 + 40 + 5 bars
    // Row 5 is past the three sizes, so the call reports no change and the earlier choice and its
    // area stand.
    EXPECT_FALSE(select.OnCellChanged(1, 5, 3));  // an empty row
    EXPECT_EQ(select.Chosen(1).bar, 1);
    EXPECT_EQ(select.AsText(), "    9500.0");
    EXPECT_EQ(select.Chosen(0).bar, 0) << "the other side keeps its own choice";
    select.SetReady(false);  // the grids are being written
    // Cell (2, 2) is a real candidate, so only the cleared ready flag turns it down. Without that,
    // filling the grids would itself move the active side and the choice.
    EXPECT_FALSE(select.OnCellChanged(0, 2, 2));
    EXPECT_EQ(select.ActiveSide(), 1);
}

}  // namespace
