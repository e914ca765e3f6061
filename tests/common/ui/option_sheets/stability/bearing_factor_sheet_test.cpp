// The bearing-capacity factor sheet without its windows: the grid the calculation shows per direction
// (texts, locked cells, the slope factors), the range of an entered factor, the changed flag the two
// pages share, and the factors handed back in the results.

#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"
#include "platform/core/message_service.h"
#include "stability_fixtures.h"

#include <gtest/gtest.h>

namespace {

using stability_test::Cases;
using stability_test::DirectResult;

// Both pages are filled from the same results and case list; they differ in the slope flag, 1 for
// page 0 and 0 for page 1, which decides whether columns 9 and 10 can be edited. The framework
// builds a new fixture for each test, so an edit made in one test can't reach the next.
class BearingFactorSheet : public ::testing::Test {
protected:
    BearingFactorSheet() : scope(messages) {
        // Case 1 with the inertia force to the left: V 1000, H -300 (tanθ = 300/1000 = 0.30 by hand).
        auto first = DirectResult(1, 1, 1, 1000.0, -300.0);
        // Stored with two decimals while the grid shows one, so the expected text is "12.3".
        first->m_caseRecord.m_dSlopeAngle = 12.34;
        // Four decimals on purpose: the grid shows 20.72, so typing back the shown text is not the
        // same number as the stored one. The unchanged-value test rests on this.
        first->m_checkRecord.m_dNc = 20.7214;
        first->m_checkRecord.m_dNq = 10.66;
        first->m_checkRecord.m_dNgamma = 7.0;
        first->m_checkRecord.m_dNcSlope = 15.0;
        results.push_back(std::move(first));
        // Case index 0 gives this second row the first case name, as index 1 gives row 1 the
        // second name. V = 0 leaves H/V without a value.
        results.push_back(DirectResult(0, 0, 0, 0.0, 50.0));
        const CCalcCaseRootBase cases = Cases({"常時", "地震時(橋軸)"});
        sheet.Page(0).CopyIn(30.0, 1, results, cases);
        sheet.Page(1).CopyIn(30.0, 0, results, cases);
    }
    // ValidateEdit rewrites the text and the cancel flag in place, so a new edit is made for each
    // entry.
    static editgrid::Edit Edit(int row, int col, const char* text) { return {row, col, text, false}; }

    // Declared before the scope that refers to it, so the recorder exists first and is destroyed
    // last.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    BearingFactorPagePresenter::Results results;
    BearingFactorSheetPresenter sheet;
    const fields::FocusPlace grid{fields::FocusPlace::Control, BearingFactorPagePresenter::kGridId};
};

TEST_F(BearingFactorSheet, TheGridShowsEveryResultWithTanThetaWorkedFromTheCaseForces) {
    const editgrid::StyledLayout layout = sheet.Page(0).Layout();
    // One heading row and one row for each of the two results, so result i stands in row i + 1.
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.cols, 11);
    EXPECT_EQ(layout.Text(0, 9), "Ｎｃ'");
    const std::vector<std::string> row1{"1", "地震時(橋軸)", "←左", "考慮", "12.3", "0.30", "20.72", "10.66", "7.00", "15.00", "0.00"};
    for (int col = 0; col < 11; ++col) EXPECT_EQ(layout.Text(1, col), row1[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(layout.Text(2, 1), "常時");
    EXPECT_EQ(layout.Text(2, 2), "なし");
    EXPECT_EQ(layout.Text(2, 3), "無視");
    EXPECT_EQ(layout.Text(2, 5), "-");  // no vertical force: no tangent
    EXPECT_EQ(layout.AlignOf(1, 1), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(1, 6), editgrid::kRight);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 6);
    EXPECT_EQ(sheet.Page(0).LabelText(), "内部摩擦角φ=30.00 度");
}

TEST_F(BearingFactorSheet, OnlyTheFactorsAreEditableAndTheSlopeFactorsOnlyWithTheSlopeFlag) {
    for (int page = 0; page < 2; ++page) {
        const editgrid::StyledLayout layout = sheet.Page(page).Layout();
        // Row 0 is the heading and row 3 lies one past the last result; CanEdit must answer false
        // for both.
        for (int row = 0; row <= 3; ++row) {
            for (int col = 0; col < 11; ++col) {
                const bool slope = page == 0;
                // Page 0 opens columns 6 to 10 of rows 1 and 2, page 1 columns 6 to 8.
                const bool editable = row >= 1 && row <= 2 && col >= 6 && (col <= 8 || slope);
                EXPECT_EQ(sheet.Page(page).CanEdit(row, col), editable) << page << ":" << row << "," << col;
                if (row >= 1 && row <= 2 && col >= 1) {
                    EXPECT_EQ(layout.BackOf(row, col), editable ? editgrid::kWhite : editgrid::kCyan);
                }
            }
        }
    }
    // Result 0 does hold a slope factor of 15.0, but a page without the slope flag shows a dash in
    // its place.
    const editgrid::StyledLayout across = sheet.Page(1).Layout();
    EXPECT_EQ(across.Text(1, 9), "-");
    EXPECT_EQ(across.Text(1, 10), "-");
    EXPECT_EQ(across.AlignOf(1, 9), editgrid::kCentre);
}

TEST_F(BearingFactorSheet, AFactorFromZeroBelowTenThousandIsTakenIntoTheResult) {
    // The upper bound itself is refused while zero is taken further down. After a refusal the text
    // returns to the stored factor and the result keeps 10.66.
    editgrid::Edit refused = Edit(1, 7, "10000");
    sheet.Page(0).ValidateEdit(refused, grid);
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "10.66");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.00 から 10000.00 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(sheet.Page(0).GetResults()[0]->m_checkRecord.m_dNq, 10.66);

    editgrid::Edit zero = Edit(1, 7, "0");
    sheet.Page(0).ValidateEdit(zero, grid);
    EXPECT_FALSE(zero.cancel);
    EXPECT_EQ(zero.text, "0.00");
    EXPECT_EQ(sheet.Page(0).GetResults()[0]->m_checkRecord.m_dNq, 0.0);
    // Row 2 writes into result 1. The leading blank is accepted, and the cell shows two decimals
    // while the result keeps 9999.994 in full.
    editgrid::Edit slope = Edit(2, 10, " 9999.994");
    sheet.Page(0).ValidateEdit(slope, grid);
    EXPECT_EQ(slope.text, "9999.99");
    EXPECT_EQ(sheet.Page(0).GetResults()[1]->m_checkRecord.m_dNgammaSlope, 9999.994);
    // The model's results are not touched by the sheet.
    EXPECT_EQ(results[0]->m_checkRecord.m_dNq, 10.66);
}

TEST_F(BearingFactorSheet, TheSameValueMarksNothingAndAChangeMarksBothPages) {
    // Equal to the shown text of 20.7214, so it counts as no edit and Cancel closes without
    // asking.
    editgrid::Edit same = Edit(1, 6, "20.72");
    sheet.Page(0).ValidateEdit(same, grid);
    EXPECT_FALSE(sheet.Page(0).IsChanged());
    EXPECT_TRUE(sheet.Sheet().OnCancel(0));
    EXPECT_TRUE(messages.Shown().empty());

    BearingFactorSheetPresenter fresh;
    fresh.Page(0).CopyIn(30.0, 1, results, Cases({"a", "b"}));
    fresh.Page(1).CopyIn(30.0, 0, results, Cases({"a", "b"}));
    // Typed on page 1, yet page 0 must report the change too.
    editgrid::Edit changed = Edit(2, 8, "1.5");
    fresh.Page(1).ValidateEdit(changed, grid);
    EXPECT_TRUE(fresh.Page(0).IsChanged());
    EXPECT_TRUE(fresh.Page(1).IsChanged());
    // Cancel on the other tab asks; No keeps the sheet open, Yes lets it close.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(fresh.Sheet().OnCancel(0));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(fresh.Sheet().OnCancel(0));
}

// Leaving an edit for Cancel checks nothing and keeps the old value.
TEST_F(BearingFactorSheet, AnEditEndedByCancelIsNotChecked) {
    editgrid::Edit edit = Edit(1, 6, "-5");
    // -5 is below the range, so the empty message list shows that the check was skipped and not
    // passed.
    sheet.Page(0).ValidateEdit(edit, {fields::FocusPlace::CancelButton, 2});
    EXPECT_FALSE(edit.cancel);
    EXPECT_EQ(edit.text, "20.72");
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
