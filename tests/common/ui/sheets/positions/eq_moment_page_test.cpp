// The page of the level-2 footing bending sheet, headless, on a fake host. One position per side,
// half the column width 0.75 m and an overhang of 2.0 m: from the column centre [0.750, 2.750),
// from the face [0.000, 2.000) (by hand, as for the level-1 pages).

#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/ui/sheets/positions/eq_moment_page.h"
#include "common/ui/sheets/positions/position_cells.h"
#include "platform/core/message_service.h"
#include "position_page_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace positions_test {
namespace {

using platform::MessageAnswer;
using positions::CheckPositionPageSetup;
using positions::EqMomentPage;


class EqPage : public ::testing::Test {
protected:
    void SetUp() override {
        Shape(upper);
        Shape(lower);
    }
    CheckPositionPageSetup PageSetup(int editMode = 1) {
        CheckPositionPageSetup setup;
        setup.level1 = 0;
        setup.editMode = editMode;
        setup.roots = {&upper, &lower};
        return setup;
    }
    std::string Type(EqMomentPage& page, int col, const std::string& text) {
        if (!page.CanEdit(2, col)) return "<refused>";
        editgrid::Edit edit{2, col, text, false};
        page.ValidateEdit(edit, kOnGrid);
        return edit.text;
    }
    std::vector<std::string> Texts() const { return TextsOf(messages); }

    CEqMomentCheckRoot upper, lower;
    FakeHost host;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(EqPage, OneRowShowsTheFirstPositionOfEachSide) {
    AddPosition(upper, 0.75, kPositionDefault);
    AddPosition(lower, 1.0, kPositionDefault, 1, 0);
    lower.SetEnabled(1);
    lower.CountActivePositions();
    EqMomentPage page(host, PageSetup());
    const editgrid::StyledLayout grid = page.GridLayout();
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.Text(2, 0), "設定");
    EXPECT_EQ(grid.Text(2, 2), "0.750");
    EXPECT_EQ(grid.Text(2, 3), "0.000");
    EXPECT_EQ(grid.Text(2, 5), "1.000");
    EXPECT_EQ(grid.Text(2, 6), "0.250");
    EXPECT_EQ(grid.ForeOf(2, 2), positions::kUncalculatedText);
    EXPECT_EQ(grid.ForeOf(2, 5), positions::kFailedText);
    EXPECT_EQ(grid.currentRow, 2);
    EXPECT_EQ(grid.currentCol, 2);
}

TEST_F(EqPage, TheDistanceShownRunsTheCheckAgainInsteadOfRefusing) {
    AddPosition(upper, 0.75, kPositionDefault);
    EqMomentPage page(host, PageSetup());
    EXPECT_EQ(Type(page, 3, "0.00004"), "0.000");
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_EQ(host.checks.size(), 1u);
    EXPECT_DOUBLE_EQ(host.checks[0].distance, 0.75);
    EXPECT_EQ(upper.m_nCalculated, 1);
    EXPECT_TRUE(page.IsChanged());
}

TEST_F(EqPage, AMovedPositionKeepsItsRangeInTheColumnsMeasure) {
    AddPosition(upper, 0.75, kPositionDefault);
    struct Case {
        int col;
        const char* typed;
        double centre;  // where the position ends up
        const char* message;
    };
    const Case cases[] = {
        {2, "2.75", 0.75, "0.750 から 2.750 の範囲で入力してください"},
        {3, "2", 0.75, "0.000 から 2.000 の範囲で入力してください"},
        {3, "1.9996", 2.75, nullptr},  // rounds to 2.000: refused too
        {2, "1.2", 1.2, nullptr},
        {3, "0", 0.75, nullptr},       // back to the lower bound, accepted
        {3, "abc", 0.75, "0.000 から 2.000 の範囲で入力してください"},  // no number: refused, kept
        {2, "", 0.75, "0.750 から 2.750 の範囲で入力してください"},
        {2, "１．２", 1.2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        EqMomentPage page(host, PageSetup());
        Type(page, c.col, c.typed);
        if (c.centre == 2.75) {
            EXPECT_EQ(Texts(), std::vector<std::string>{"0.000 から 2.000 の範囲で入力してください"});
            continue;
        }
        EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dDistance, c.centre);
        EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dReference, c.centre - 0.75);
        if (c.message != nullptr) EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
        else EXPECT_TRUE(messages.Shown().empty());
    }
}

TEST_F(EqPage, AFailedCheckRestoresTheOldDistanceAndColours) {
    AddPosition(upper, 1.0, kPositionDefault, 1, 1);
    upper.SetEnabled(1);
    EqMomentPage page(host, PageSetup());
    const editgrid::StyledLayout before = page.GridLayout();
    host.checkAnswer = 0;
    EXPECT_EQ(Type(page, 2, "1.5"), "1.000");
    EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dDistance, 1.0);
    EXPECT_EQ(upper.GetPosition(0)->IsEnabled(), 1);
    const editgrid::StyledLayout after = page.GridLayout();
    EXPECT_EQ(after.Text(2, 2), before.Text(2, 2));
    EXPECT_EQ(after.ForeOf(2, 2), before.ForeOf(2, 2));
    EXPECT_FALSE(page.IsChanged());
    // A cancelled section step likewise.
    host.checkAnswer = 1;
    host.sectionAnswer = 0;
    page.SetCurrentCell(2, 2);
    page.Recalculate();
    EXPECT_DOUBLE_EQ(upper.GetPosition(0)->m_dDistance, 1.0);
    EXPECT_FALSE(page.IsChanged());
}

TEST_F(EqPage, EnterOpensTheResultTableInBothModes) {
    AddPosition(upper, 1.0, kPositionDefault, 1, 1);
    upper.SetEnabled(1);
    for (int mode : {1, 0}) {
        EqMomentPage page(host, PageSetup(mode));
        page.SetCurrentCell(2, 1);
        page.ShowDetail();
    }
    EXPECT_EQ(host.results.size(), 2u);
    // A side switched off: "この位置は計算していません".
    AddPosition(lower, 1.0, kPositionDefault);
    EqMomentPage page(host, PageSetup());
    page.SetCurrentCell(2, 4);
    page.ShowDetail();
    page.ShowBars();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"この位置は計算していません", "この位置は計算していません"}));
}

// A section without overhang has no default position: the side shows "-" and every command there
// answers "指定位置が不正です" instead of reaching for a position that is not there.
TEST_F(EqPage, ASideWithoutAPositionIsShownAndRefusedSafely) {
    AddPosition(upper, 1.0, kPositionDefault, 1, 1);
    upper.SetEnabled(1);
    EqMomentPage page(host, PageSetup());
    const editgrid::StyledLayout grid = page.GridLayout();
    for (int col = 4; col <= 6; ++col) EXPECT_EQ(grid.Text(2, col), "-");
    for (int col = 4; col <= 6; ++col) EXPECT_FALSE(page.CanEdit(2, col));
    editgrid::Edit edit{2, 4, "詳細", false};
    page.ValidateEdit(edit, kOnGrid);
    EXPECT_EQ(edit.text, "-");
    page.SetCurrentCell(2, 5);
    EXPECT_FALSE(page.Buttons().recalculate);
    page.Recalculate();
    page.ShowBars();
    page.ShowDetail();
    EXPECT_EQ(Texts(), std::vector<std::string>(3, "指定位置が不正です"));
    EXPECT_TRUE(host.checks.empty());
    EXPECT_TRUE(page.Marks().empty());
}

TEST_F(EqPage, DisplayModeChangesPrintLevelsOnly) {
    AddPosition(upper, 1.0, kPositionDefault, 1, 1);
    EqMomentPage page(host, PageSetup(0));
    EXPECT_FALSE(page.CanEdit(2, 2));
    EXPECT_TRUE(page.CanEdit(2, 1));
    EXPECT_EQ(Type(page, 1, "概略"), "概略");
    EXPECT_EQ(upper.GetPosition(0)->m_nPrintMode, 1);
    page.Recalculate();
    page.Reset();
    EXPECT_TRUE(host.checks.empty());
    EXPECT_TRUE(host.resets.empty());
}

TEST_F(EqPage, ResetAndCancel) {
    AddPosition(upper, 1.0);
    EqMomentPage page(host, PageSetup());
    messages.Script(MessageAnswer::Yes);
    page.Reset();
    EXPECT_EQ(host.resets, std::vector<int>{0});
    messages.Script(MessageAnswer::No);
    EXPECT_FALSE(page.OnQueryCancel());
    EXPECT_EQ(Texts().back(), "変更を無効にしてよろしいですか");
}

}  // namespace
}  // namespace positions_test

namespace positions_test {
namespace {

// The abutment's page: a side without a position shows "-" in its two distance cells (the print
// cell empty) and takes a position when a distance is computed there; a refused or failed run
// leaves the side without one. The pier's setup refuses the same side (the test above).
class EqPageCreatingPositions : public EqPage {
protected:
    CheckPositionPageSetup AbutmentSetup(int editMode = 1) {
        CheckPositionPageSetup setup = PageSetup(editMode);
        setup.createMissingEqPosition = 1;
        setup.centreHeading = "壁中心";
        setup.faceHeading = "壁端";
        return setup;
    }
};

TEST_F(EqPageCreatingPositions, ASideWithoutAPositionTakesOneWhenItsDistanceIsComputed) {
    AddPosition(upper, 1.0, kPositionDefault, 1, 1);
    upper.SetEnabled(1);
    EqMomentPage page(host, AbutmentSetup());
    editgrid::StyledLayout grid = page.GridLayout();
    EXPECT_EQ(grid.Text(1, 2), "壁中心");
    EXPECT_EQ(grid.Text(1, 6), "壁端");
    EXPECT_EQ(grid.Text(2, 4), "");
    EXPECT_EQ(grid.Text(2, 5), "-");
    EXPECT_EQ(grid.Text(2, 6), "-");
    EXPECT_FALSE(page.CanEdit(2, 4));

    // Out of range from the wall edge [0.000, 2.000): refused, nothing run, nothing created.
    EXPECT_EQ(Type(page, 6, "2.0"), "-");
    EXPECT_EQ(Texts(), std::vector<std::string>{"0.000 から 2.000 の範囲で入力してください"});
    EXPECT_EQ(lower.GetPositionCount(0), 0u);

    // A failed run creates nothing either.
    host.checkAnswer = 0;
    EXPECT_EQ(Type(page, 5, "1.5"), "-");
    EXPECT_EQ(lower.GetPositionCount(0), 0u);
    EXPECT_FALSE(page.IsChanged());

    // 1.25 from the wall centre: the edge distance is 1.25 - 0.75 = 0.50.
    host.checkAnswer = 1;
    EXPECT_EQ(Type(page, 5, "1.25"), "1.250");
    ASSERT_EQ(lower.GetPositionCount(0), 1u);
    EXPECT_DOUBLE_EQ(lower.GetPosition(0)->m_dReference, 0.5);
    ASSERT_EQ(host.sections.size(), 2u);
    EXPECT_EQ(host.sections.back().flag, 1);  // a new position
    EXPECT_DOUBLE_EQ(host.checks.back().reference, 0.5);
    EXPECT_EQ(lower.m_nCalculated, 1);
    EXPECT_TRUE(page.IsChanged());
    grid = page.GridLayout();
    EXPECT_EQ(grid.Text(2, 4), "詳細");  // a new position prints in detail
    EXPECT_EQ(grid.Text(2, 6), "0.500");
}

TEST_F(EqPageCreatingPositions, ReadOnlyPagesCreateNothing) {
    EqMomentPage page(host, AbutmentSetup(0));
    for (int col = 1; col <= 6; ++col) EXPECT_FALSE(page.CanEdit(2, col));
    EXPECT_FALSE(page.Buttons().recalculate);
}

}  // namespace
}  // namespace positions_test
