// The page of the footing check-position sheet, headless, on a fake host and scripted message boxes.
// The lists of the section: half the column width 0.75 m, overhang 2.0 m, so a distance from the
// column centre lies in [0.750, 2.750) and one from the column face in [0.000, 2.000) (worked by
// hand: lower bound the half width or 0, upper bound lower + overhang).

#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/ui/sheets/positions/check_position_page.h"
#include "common/ui/sheets/positions/position_cells.h"
#include "platform/core/message_service.h"
#include "position_page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace positions_test {
namespace {

using platform::MessageAnswer;
using platform::MessageIcon;
using positions::CheckPositionPage;
using positions::CheckPositionPageSetup;


class PositionPage : public ::testing::Test {
protected:
    void SetUp() override {
        Shape(upper);
        Shape(lower);
    }
    CheckPositionPageSetup PageSetup(int editMode = 1, int shear = 0) {
        CheckPositionPageSetup setup;
        setup.section = 0;
        setup.shear = shear;
        setup.editMode = editMode;
        setup.bendingAvailable = {1, 1};
        setup.roots = {&upper, &lower};
        return setup;
    }
    // Types `text` into the cell and commits it, as the grid does: before-edit, then validate.
    std::string Type(CheckPositionPage& page, int row, int col, const std::string& text) {
        if (!page.CanEdit(row, col)) return "<refused>";
        editgrid::Edit edit{row, col, text, false};
        page.ValidateEdit(edit, kOnGrid);
        return edit.text;
    }
    std::vector<std::string> Texts() const { return TextsOf(messages); }

    CMomentCheckRoot upper, lower;
    FakeHost host;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(PositionPage, GridHeadingsRowsAndColoursFollowTheLists) {
    AddPosition(upper, 0.75, kPositionDefault);                // not calculated: blue
    AddPosition(upper, 1.5, kPositionUser, 1, 1).m_nPrintMode = 1;  // calculated, OK: black
    AddPosition(lower, 2.0, kPositionUser, 1, 0);              // calculated, failed: red
    CheckPositionPage page(host, PageSetup());
    const editgrid::StyledLayout grid = page.GridLayout();
    EXPECT_EQ(grid.rows, 2 + 2 + 1);  // the longer list and one row for a new position
    EXPECT_EQ(grid.cols, 7);
    EXPECT_EQ(grid.colWidths, (std::vector<int>{450, 450, 750, 750, 450, 750, 750}));
    const char* top[] = {"位置", "上側鉄筋", "上側鉄筋", "上側鉄筋", "下側鉄筋", "下側鉄筋", "下側鉄筋"};
    const char* second[] = {"位置", "印刷", "柱中心", "柱端", "印刷", "柱中心", "柱端"};
    for (int col = 0; col < 7; ++col) {
        EXPECT_EQ(grid.Text(0, col), top[col]);
        EXPECT_EQ(grid.Text(1, col), second[col]);
    }
    EXPECT_EQ(grid.dropDowns.at(1).size(), 3u);
    EXPECT_EQ(grid.dropDowns.at(4).at(2).second, "詳細");
    // Row 2: the upper default position, centre 0.750 and face 0.000.
    EXPECT_EQ(grid.Text(2, 0), "1");
    EXPECT_EQ(grid.Text(2, 1), "詳細");
    EXPECT_EQ(grid.Text(2, 2), "0.750");
    EXPECT_EQ(grid.Text(2, 3), "0.000");
    EXPECT_EQ(grid.AlignOf(2, 3), editgrid::kRight);
    EXPECT_EQ(grid.Text(3, 1), "概略");
    EXPECT_EQ(grid.Text(3, 3), "0.750");
    EXPECT_EQ(grid.Text(2, 5), "2.000");
    EXPECT_EQ(grid.Text(2, 6), "1.250");
    EXPECT_EQ(grid.Text(3, 4), "");  // the lower list has one position
    EXPECT_EQ(grid.Text(4, 0), "");
    EXPECT_EQ(grid.ForeOf(2, 2), positions::kUncalculatedText);
    EXPECT_EQ(grid.ForeOf(3, 2), positions::kCalculatedText);
    EXPECT_EQ(grid.ForeOf(2, 6), positions::kFailedText);
    EXPECT_EQ(positions::kUncalculatedText, 0xFF0000);
    EXPECT_EQ(positions::kFailedText, 0x0000FF);
    // The first upper position from the column face is current as the page opens.
    EXPECT_EQ(grid.currentRow, 2);
    EXPECT_EQ(grid.currentCol, 3);
}

TEST_F(PositionPage, AnEmptySideHasOneEntryRowInEditModeAndNoneInDisplayMode) {
    CheckPositionPage edit(host, PageSetup(1));
    EXPECT_EQ(edit.GridLayout().rows, 3);
    EXPECT_TRUE(edit.CanEdit(2, 2));
    EXPECT_FALSE(edit.CanEdit(2, 1));  // no position to print
    CheckPositionPage display(host, PageSetup(0));
    EXPECT_EQ(display.GridLayout().rows, 2);
}

TEST_F(PositionPage, TypedDistancesAreRangeCheckedInTheColumnsMeasure) {
    struct Case {
        int col;
        const char* typed;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {2, "0.75", true, nullptr},   // the lower bound: the half width
        {2, "2.75", false, "0.750 から 2.750 の範囲で入力してください"},
        {3, "0", true, nullptr},
        {3, "2.0", false, "0.000 から 2.000 の範囲で入力してください"},
        {5, "0.7", false, "0.750 から 2.750 の範囲で入力してください"},
        // Full-width text as an input method types it reads as the number it shows.
        {3, "１．５", true, nullptr},
        {6, "－０", true, nullptr},
        // Text that is no number is refused like a value out of range: no position at 0.
        {3, "", false, "0.000 から 2.000 の範囲で入力してください"},
        {2, "1,5", false, "0.750 から 2.750 の範囲で入力してください"},
        {3, "0x1p0", false, "0.000 から 2.000 の範囲で入力してください"},
        {6, "1.5m", false, "0.000 から 2.000 の範囲で入力してください"},
        {3, "1e-400", false, "0.000 から 2.000 の範囲で入力してください"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
        upper.DeleteAllPositions();
        lower.DeleteAllPositions();
        messages.Clear();
        host.checks.clear();
        CheckPositionPage page(host, PageSetup());
        const std::string shown = Type(page, 2, c.col, c.typed);
        const CCheckPositionRoot& list = c.col > 3 ? lower : upper;
        EXPECT_EQ(list.GetPositionCount(0), c.accepted ? 1u : 0u);
        EXPECT_EQ(host.checks.size(), c.accepted ? 1u : 0u);
        if (c.message != nullptr) {
            ASSERT_EQ(Texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::Warning);
            EXPECT_EQ(shown, "");
        } else {
            EXPECT_TRUE(messages.Shown().empty());
        }
        EXPECT_EQ(page.IsChanged(), c.accepted);
    }
}

TEST_F(PositionPage, ANewPositionIsRoundedToMillimetresAndBothDistancesFollow) {
    CheckPositionPage page(host, PageSetup());
    // 1.23456 from the face rounds to 1.235; from the centre 1.235 + 0.75 = 1.985.
    EXPECT_EQ(Type(page, 2, 3, "1.23456"), "1.235");
    ASSERT_EQ(upper.GetPositionCount(0), 1u);
    EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dReference, 1.235);
    EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dDistance, 1.985);
    ASSERT_EQ(host.sections.size(), 1u);
    EXPECT_EQ(host.sections[0].flag, 1);  // a new entry
    EXPECT_EQ(upper.m_nCalculated, 1);
    EXPECT_EQ(page.GridLayout().Text(2, 2), "1.985");
    // Typed full-width, 1.5 from the face is 2.25 from the centre.
    EXPECT_EQ(Type(page, 3, 3, "１．５"), "1.500");
    ASSERT_EQ(upper.GetPositionCount(0), 2u);
    EXPECT_DOUBLE_EQ(upper.GetPosition(1)->m_dDistance, 2.25);
}

TEST_F(PositionPage, DuplicatesAreRefusedOnTheSameSideOnly) {
    AddPosition(upper, 1.5);
    AddPosition(lower, 1.5);
    CheckPositionPage page(host, PageSetup());
    // 1.5 from the centre again (row 3, the upper entry row), 0.75 from the face is the same place.
    for (auto [col, typed] : {std::pair{2, "1.5"}, std::pair{3, "0.75"}, std::pair{3, "0.75004"}}) {
        messages.Clear();
        EXPECT_EQ(Type(page, 3, col, typed), "");
        EXPECT_EQ(Texts(), std::vector<std::string>{"既に同じ照査位置が計算済みです"});
        EXPECT_EQ(upper.GetPositionCount(0), 1u);
    }
    // The lower side's 1.5 does not stop the upper side at 1.5 from the face (2.25 from the centre).
    messages.Clear();
    EXPECT_EQ(Type(page, 3, 6, "1.0"), "1.000");
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(lower.GetPositionCount(0), 2u);
}

TEST_F(PositionPage, APilePositionKeepsItsDistanceButItsPrintLevelMayChange) {
    AddPosition(upper, 1.25, kPositionPileRow);
    CheckPositionPage page(host, PageSetup());
    EXPECT_FALSE(page.CanEdit(2, 2));
    EXPECT_FALSE(page.CanEdit(2, 3));
    EXPECT_EQ(Type(page, 2, 1, "概略"), "概略");
    EXPECT_EQ(upper.GetPosition(0)->m_nPrintMode, 1);
    EXPECT_EQ(Type(page, 2, 1, "0"), "なし");
    EXPECT_EQ(upper.GetPosition(0)->m_nPrintMode, 0);
    EXPECT_FALSE(page.IsChanged());
}

TEST_F(PositionPage, MovingAPositionReplacesItAndKeepsItsKindBits) {
    AddPosition(upper, 0.75, kPositionDefault, 1, 1);
    AddPosition(upper, 1.5);
    CheckPositionPage page(host, PageSetup());
    // The default position (face 0.000) moves to 1.0 from the face: the list stays in order, so the
    // edited row now shows the user's position at 0.750 and the moved one comes second.
    EXPECT_EQ(Type(page, 2, 3, "1.0"), "0.750");
    ASSERT_EQ(upper.GetPositionCount(0), 2u);
    EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dReference, 0.75);
    EXPECT_DOUBLE_EQ(upper.GetPosition(1)->m_dReference, 1.0);
    EXPECT_DOUBLE_EQ(upper.GetPosition(1)->m_dDistance, 1.75);
    EXPECT_EQ(upper.GetPosition(1)->m_nKindBits, kPositionDefault);
    EXPECT_EQ(host.checks.at(0).flag, 0);  // checked at its old index
    EXPECT_EQ(page.GridLayout().Text(3, 3), "1.000");
}

TEST_F(PositionPage, ACancelledSectionOrAFailedCheckLeavesTheListAndTheOldText) {
    AddPosition(upper, 1.5);
    for (int which = 0; which < 2; ++which) {
        host.sectionAnswer = which == 0 ? 0 : 1;
        host.checkAnswer = which == 0 ? 1 : 0;
        CheckPositionPage page(host, PageSetup());
        EXPECT_EQ(Type(page, 2, 2, "2.0"), "1.500");
        EXPECT_EQ(upper.GetPositionCount(0), 1u);
        EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dDistance, 1.5);
        EXPECT_EQ(upper.GetPosition(0)->IsEnabled(), 0);
        EXPECT_FALSE(page.IsChanged());
    }
}

TEST_F(PositionPage, AutomaticSectionDataAreMarkedForSetUp) {
    host.dimensionOption = 0;
    CheckPositionPage page(host, PageSetup());
    Type(page, 2, 2, "1.0");
    ASSERT_EQ(host.sections.size(), 1u);
    EXPECT_EQ(upper.GetPosition(0)->m_nNeedsSetup, 1);
}

TEST_F(PositionPage, ShearPositionsNeedTheBendingChecksThatGiveTheirBars) {
    CShearCheckRoot up, low;
    Shape(up);
    Shape(low);
    AddPosition(up, 1.0);
    AddPosition(low, 1.0);
    const std::string noBars = "曲げﾓｰﾒﾝﾄに対する照査が未計算です\n参照する軸方向鉄筋が特定できません";
    const std::string noLower = "下側鉄筋の曲げﾓｰﾒﾝﾄに対する照査が未計算です\n柱端部の有効高を特定できません";
    struct Case {
        int upperBending, lowerBending, needsLower, col;
        std::string message;  // empty: the check runs
    };
    const Case cases[] = {
        {1, 0, 0, 5, noBars},   {0, 1, 0, 2, noBars}, {1, 0, 1, 2, noLower},
        {1, 0, 0, 2, ""},       {0, 1, 0, 6, ""},     {1, 1, 1, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        messages.Clear();
        host.checks.clear();
        CheckPositionPageSetup setup = PageSetup(1, 1);
        setup.roots = {&up, &low};
        setup.bendingAvailable = {c.upperBending, c.lowerBending};
        setup.upperNeedsLowerDepth = c.needsLower;
        CheckPositionPage page(host, setup);
        // Typing and recalculating alike.
        Type(page, 2, c.col, "1.2");
        page.SetCurrentCell(2, c.col);
        page.Recalculate();
        if (c.message.empty()) {
            EXPECT_TRUE(messages.Shown().empty());
            EXPECT_EQ(host.checks.size(), 2u);
        } else {
            EXPECT_EQ(Texts(), (std::vector<std::string>{c.message, c.message}));
            EXPECT_TRUE(host.checks.empty());
            EXPECT_DOUBLE_EQ((c.col > 3 ? low : up).GetPosition(0)->m_dDistance, 1.0);
        }
    }
}

TEST_F(PositionPage, RecalculatingTheUpperSideNotesTheEffectiveWidthUnderOlderEditions) {
    AddPosition(upper, 1.0, kPositionUser, 1, 1);
    struct Case {
        int edition, widthFlag, lowerCalculated, col;
        bool note;
    };
    const Case cases[] = {{3, 1, 0, 3, true}, {4, 1, 0, 3, false}, {3, 0, 0, 3, false}, {3, 1, 1, 3, false}};
    for (const Case& c : cases) {
        messages.Clear();
        host.checks.clear();
        host.edition = c.edition;
        lower.m_nCalculated = c.lowerCalculated;
        CheckPositionPageSetup setup = PageSetup();
        setup.effectiveWidthFromDepth = c.widthFlag;
        CheckPositionPage page(host, setup);
        page.SetCurrentCell(2, c.col);
        page.Recalculate();
        EXPECT_EQ(!messages.Shown().empty(), c.note);
        if (c.note) {
            EXPECT_EQ(messages.Shown()[0].text, positions::kLowerNotCalculatedNote);
            EXPECT_EQ(messages.Shown()[0].icon, MessageIcon::None);
        }
        // Recalculated in place, at its distance, not as a new entry.
        ASSERT_EQ(host.sections.size() > 0, true);
        EXPECT_EQ(host.sections.back().flag, 0);
        EXPECT_EQ(upper.GetPositionCount(0), 1u);
        EXPECT_TRUE(page.IsChanged());
        EXPECT_EQ(page.CurrentRow(), 2);
        EXPECT_EQ(page.CurrentCol(), 3);
    }
}

TEST_F(PositionPage, DeletingAsksByTheKindOfThePosition) {
    AddPosition(upper, 0.75, kPositionDefault, 1, 1);
    AddPosition(upper, 1.25, kPositionPileRow, 0);
    AddPosition(upper, 1.5);
    CheckPositionPage page(host, PageSetup());
    // A calculated default position is only switched off, after Yes.
    page.SetCurrentCell(2, 3);
    messages.Script(MessageAnswer::Yes);
    page.Remove();
    EXPECT_EQ(Texts().back(), "上側鉄筋 : 1\n既定位置は未計算とするだけで削除できません\n未計算にしますか");
    EXPECT_EQ(upper.GetPositionCount(0), 3u);
    EXPECT_EQ(upper.GetPosition(0)->IsEnabled(), 0);
    // An uncalculated pile position: information only.
    page.SetCurrentCell(3, 2);
    page.Remove();
    EXPECT_EQ(Texts().back(), "上側鉄筋 : 2\n杭位置は未計算とするだけで削除できません");
    EXPECT_EQ(messages.Shown().back().icon, MessageIcon::Information);
    // A user position: No keeps it, Yes deletes it.
    page.SetCurrentCell(4, 3);
    messages.Script(MessageAnswer::No);
    page.Remove();
    EXPECT_EQ(Texts().back(), "上側鉄筋 : 3\n削除してもよろしいですか");
    EXPECT_EQ(upper.GetPositionCount(0), 3u);
    messages.Script(MessageAnswer::Yes);
    page.Remove();
    EXPECT_EQ(upper.GetPositionCount(0), 2u);
    // No position under the cell.
    page.SetCurrentCell(4, 3);
    page.Remove();
    EXPECT_EQ(Texts().back(), "指定位置が不正です\n削除できません");
    // Deleting is no change that Cancel asks about.
    EXPECT_FALSE(page.IsChanged());
    EXPECT_TRUE(page.OnQueryCancel());
}

TEST_F(PositionPage, CancelAsksOnceAPositionWasAdded) {
    CheckPositionPage page(host, PageSetup());
    Type(page, 2, 2, "1.0");
    messages.Script(MessageAnswer::No);
    EXPECT_FALSE(page.OnQueryCancel());
    EXPECT_EQ(Texts().back(), "変更を無効にしてよろしいですか");
    messages.Script(MessageAnswer::Yes);
    EXPECT_TRUE(page.OnQueryCancel());
}

TEST_F(PositionPage, ResetAsksAndHandsBothListsToTheHost) {
    AddPosition(upper, 1.5);
    CheckPositionPage page(host, PageSetup());
    messages.Script(MessageAnswer::No);
    page.Reset();
    EXPECT_EQ(Texts().back(), "A-A断面の照査位置を既定位置に初期化します\nよろしいですか");
    EXPECT_TRUE(host.resets.empty());
    messages.Script(MessageAnswer::Yes);
    page.Reset();
    EXPECT_EQ(host.resets, std::vector<int>{0});
    EXPECT_TRUE(page.IsChanged());
}

TEST_F(PositionPage, ResultsAndBarsOpenOnlyForACalculatedPosition) {
    AddPosition(upper, 1.0, kPositionUser, 1, 1);
    AddPosition(lower, 1.0);
    CheckPositionPage page(host, PageSetup());
    page.SetCurrentCell(2, 2);
    EXPECT_TRUE(page.Buttons().detail);
    page.ShowDetail();
    page.ShowBars();
    EXPECT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.bars.size(), 1u);
    page.SetCurrentCell(2, 5);
    EXPECT_FALSE(page.Buttons().detail);
    EXPECT_TRUE(page.Buttons().recalculate);
    page.ShowDetail();
    page.ShowBars();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"この位置は計算していません", "この位置は計算していません"}));
    page.SetCurrentCell(2, 1);
    page.ShowBars();
    EXPECT_EQ(Texts().back(), "指定位置が不正です");
    EXPECT_FALSE(page.Buttons().recalculate);
    EXPECT_EQ(host.results.size(), 1u);
}

TEST_F(PositionPage, DisplayModeEditsPrintLevelsAndOpensResultsOnEnter) {
    AddPosition(upper, 1.0, kPositionUser, 1, 1);
    CheckPositionPage display(host, PageSetup(0));
    EXPECT_FALSE(display.CanEdit(2, 2));
    EXPECT_FALSE(display.CanEdit(3, 2));
    EXPECT_TRUE(display.CanEdit(2, 1));
    EXPECT_FALSE(display.Buttons().recalculate);
    EXPECT_FALSE(display.Buttons().remove);
    display.SetCurrentCell(2, 3);
    display.OnEnterKey();
    EXPECT_EQ(host.results.size(), 1u);
    // Enter in edit mode is the grid's own.
    CheckPositionPage edit(host, PageSetup(1));
    edit.SetCurrentCell(2, 3);
    edit.OnEnterKey();
    EXPECT_EQ(host.results.size(), 1u);
}

TEST_F(PositionPage, TheSketchMarksTheSelectedSideAndHighlightsTheSelection) {
    AddPosition(upper, 1.0);
    AddPosition(upper, 2.0);
    AddPosition(lower, 1.5);
    CheckPositionPage page(host, PageSetup());
    page.SetCurrentCell(3, 2);
    auto marks = page.Marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_DOUBLE_EQ(marks[0].distance, 1.0);
    EXPECT_EQ(marks[0].highlighted, 0);
    EXPECT_DOUBLE_EQ(marks[1].distance, 2.0);
    EXPECT_EQ(marks[1].highlighted, 1);
    // Column 0 clears the selection: the lower list's marks, none highlighted.
    page.SetCurrentCell(2, 0);
    marks = page.Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].highlighted, 0);
}

}  // namespace
}  // namespace positions_test
