// What the column's grid dialogs decide, without their windows: the grids' layouts and texts, which
// cells may be edited, and what a committed edit does: stored, refused with the titled range
// message, or left alone while the focus goes to Cancel.

#include "common/model/globals.h"
#include "pier/ui/dialogs/column/equivalent_kh_presenter.h"
#include "pier/ui/dialogs/column/inertia_position_presenter.h"
#include "pier/ui/dialogs/column/natural_period_presenter.h"
#include "pier/ui/dialogs/column/section_correction_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fields::FocusPlace;

// These tests drive the grid presenters as a grid control would: CopyIn loads the values,
// BuildLayout and CanEdit describe the cells, and ValidateEdit receives a typed text together with
// the place the focus is going to. The outcome is read from the edit itself (its cancel flag and
// the text left in the cell), from Result, and from the messages caught by the fixture's recording
// service. Values are stored as typed, while cell texts are rounded to the grid's decimals.
const FocusPlace kOnGrid{FocusPlace::Control, 1525};
// With the focus going here, a commit must pass without a range check, or a bad value would keep
// the user from cancelling.
const FocusPlace kOnCancel{FocusPlace::CancelButton, 2};

class ColumnGridPresenters : public ::testing::Test {
protected:
    ColumnGridPresenters() : scope(messages) {}

    // Commits a typed text into a cell; the edit as the logic left it.
    static editgrid::Edit Commit(editgrid::GridLogic& logic, int row, int col, const std::string& text,
                                 const FocusPlace& focus = kOnGrid) {
        // ValidateEdit answers by changing this edit: cancel set means the value was refused, and
        // text becomes what the cell or editor shows next.
        editgrid::Edit edit{row, col, text, false};
        logic.ValidateEdit(edit, focus);
        return edit;
    }
    // Needs at least one message shown beforehand, since back() on an empty list is undefined.
    const platform::RecordingMessageService::Record& Last() const { return messages.Shown().back(); }

    // Declared before scope, which is built from it, so the service exists first and outlives its
    // installation.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(ColumnGridPresenters, NaturalPeriodsShowDashesForADirectionWithoutLevel2Input) {
    pier::NaturalPeriodPresenter dialog;
    // One flag per direction, bridge axis first. The second direction has periods too, 0.6 and
    // 0.65, but its flag is off, so the grid must show dashes instead.
    dialog.CopyIn({true, false}, {{{0.5, 0.55}, {0.6, 0.65}}});
    const editgrid::Layout layout = dialog.BuildLayout();
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.cols, 5);
    EXPECT_EQ(layout.fixedRows, 2);
    EXPECT_EQ(layout.fixedCols, 1);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{1400, 1100, 1100, 1100, 1100}));
    EXPECT_EQ(layout.mergeRows, (std::vector<int>{0, 1}));
    // The headings repeat their text in each cell they span: the direction names across two
    // columns, the corner title down both heading rows.
    EXPECT_EQ(layout.mergeCols, (std::vector<int>{0, 1, 2, 3, 4}));
    const std::vector<std::vector<std::string>> texts = {
        {"慣性力の方向", "橋軸方向", "橋軸方向", "橋軸直角方向", "橋軸直角方向"},
        {"慣性力の方向", "起点方向", "終点方向", "左方向", "右方向"},
        {"固有周期 Ｔ(s)", "0.5000", "0.5500", "-", "-"}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 5; ++col) EXPECT_EQ(layout.Text(row, col), texts[row][col]) << row << "," << col;
    }
    EXPECT_EQ(layout.AlignOf(0, 1), editgrid::kCentre);
    EXPECT_EQ(layout.AlignOf(2, 1), editgrid::kRight);
    // A dash is centred like a heading, whereas a period is aligned right.
    EXPECT_EQ(layout.AlignOf(2, 3), editgrid::kCentre);
    EXPECT_EQ(std::make_pair(layout.currentRow, layout.currentCol), std::make_pair(2, 1));
    EXPECT_TRUE(dialog.CanEdit(2, 1));
    EXPECT_TRUE(dialog.CanEdit(2, 2));
    EXPECT_FALSE(dialog.CanEdit(2, 3));
    EXPECT_FALSE(dialog.CanEdit(2, 4));
    EXPECT_FALSE(dialog.CanEdit(1, 1));
    EXPECT_FALSE(dialog.CanEdit(2, 0));
}

TEST_F(ColumnGridPresenters, APeriodOfAThousandSecondsIsRefusedAndJustBelowIsKept) {
    pier::NaturalPeriodPresenter dialog;
    dialog.CopyIn({true, true}, {});
    editgrid::Edit refused = Commit(dialog, 2, 3, "1000");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "1000");  // the editor keeps what was typed
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(Last().text, "0.0000以上1000.0000より小 の範囲で入力してください");
    EXPECT_EQ(Last().caption, "橋の固有周期の設定");
    // Columns 1 to 4 map to direction and side as (col - 1) / 2 and (col - 1) % 2, so column 3 is
    // [1][0]. The refused 1000 leaves the initial zero there.
    EXPECT_EQ(dialog.Result()[1][0], 0.0);

    const editgrid::Edit kept = Commit(dialog, 2, 3, "999.9999");
    EXPECT_FALSE(kept.cancel);
    EXPECT_EQ(kept.text, "999.9999");
    EXPECT_EQ(dialog.Result()[1][0], 999.9999);
    EXPECT_EQ(Commit(dialog, 2, 2, "0").text, "0.0000");
    // The leading space is accepted; the cell rounds to four decimals, but the result keeps
    // 1.23456.
    EXPECT_EQ(Commit(dialog, 2, 4, " 1.23456").text, "1.2346");
    EXPECT_EQ(dialog.Result()[1][1], 1.23456);
    // Still the one message from the refusal: accepted edits, the lower limit 0 included, say
    // nothing.
    EXPECT_EQ(messages.Shown().size(), 1u);
}

TEST_F(ColumnGridPresenters, AnEditCommittedAsTheFocusGoesToCancelIsNeitherCheckedNorStored) {
    pier::NaturalPeriodPresenter dialog;
    dialog.CopyIn({true, true}, {{{0.5, 0.5}, {0.5, 0.5}}});
    // Besides the Cancel button, a focus place of Self and a default one are treated the same way.
    // 5000 is out of range, so a check would show up as a message.
    for (const FocusPlace focus : {kOnCancel, FocusPlace{FocusPlace::Self, -1}, FocusPlace{}}) {
        const editgrid::Edit edit = Commit(dialog, 2, 1, "5000", focus);
        EXPECT_FALSE(edit.cancel);
        EXPECT_EQ(edit.text, "0.5000");  // the cell shows the stored period again
    }
    EXPECT_EQ(dialog.Result()[0][0], 0.5);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ColumnGridPresenters, SectionCorrectionFactorsLieStrictlyBetweenZeroAndTen) {
    pier::SectionCorrectionPresenter dialog;
    // The order is alpha solid, alpha hollow, beta solid, beta hollow: rows are the factors,
    // columns the solid and hollow parts.
    dialog.CopyIn({0.2, 0.3, 0.4, 0.5});
    const editgrid::Layout layout = dialog.BuildLayout();
    EXPECT_EQ(layout.colWidths, (std::vector<int>{800, 1000, 1000}));
    EXPECT_EQ(layout.Text(0, 0), "断面");
    EXPECT_EQ(layout.Text(0, 2), "中空部");
    EXPECT_EQ(layout.Text(2, 0), "β");
    EXPECT_EQ(layout.Text(1, 2), "0.300");
    EXPECT_EQ(layout.Text(2, 1), "0.400");

    // Both limits are themselves refused, and so is text that is no number. Unlike the period
    // grid, the editor returns to the held value.
    for (const char* typed : {"0", "10", "abc"}) {
        const editgrid::Edit edit = Commit(dialog, 1, 1, typed);
        EXPECT_TRUE(edit.cancel) << typed;
        EXPECT_EQ(edit.text, "0.200") << typed;  // the editor shows the factor it held
    }
    EXPECT_EQ(Last().text, "0.000より大10.000より小 の範囲で入力してください");
    EXPECT_EQ(Last().caption, "断面補正係数の設定");
    EXPECT_EQ(Commit(dialog, 2, 2, "0.001").text, "0.001");
    // The range check uses the typed number, not its rounded text: 9.9999 is below 10 and is
    // stored, although three decimals show it as 10.000.
    EXPECT_EQ(Commit(dialog, 2, 1, "9.9999").text, "10.000");
    EXPECT_EQ(dialog.Result().betaHollow, 0.001);
    EXPECT_EQ(dialog.Result().betaSolid, 9.9999);
    EXPECT_EQ(dialog.Result().alphaSolid, 0.2);

    // Constructed with false, the presenter is for display only and no cell accepts an edit.
    pier::SectionCorrectionPresenter display(false);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) EXPECT_FALSE(display.CanEdit(row, col));
    }
}

TEST_F(ColumnGridPresenters, TheInertiaForceHeightIsBelowAHundredMetres) {
    pier::InertiaPositionPresenter dialog;
    dialog.CopyIn({1.5, 2.0});
    const editgrid::Layout layout = dialog.BuildLayout();
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{800, 1300, 1300}));
    EXPECT_EQ(layout.Text(0, 0), "方向");
    EXPECT_EQ(layout.Text(0, 2), "橋軸直角方向");
    EXPECT_EQ(layout.Text(1, 0), "Ｈo(m)");
    EXPECT_EQ(layout.Text(1, 1), "1.500");
    EXPECT_FALSE(dialog.CanEdit(0, 1));
    EXPECT_FALSE(dialog.CanEdit(1, 0));

    // The upper limit is excluded and zero is allowed, as the message says; the refused cell
    // returns to its held 2.000.
    const editgrid::Edit refused = Commit(dialog, 1, 2, "100");
    EXPECT_TRUE(refused.cancel);
    EXPECT_EQ(refused.text, "2.000");
    EXPECT_EQ(Last().text, "0.000以上100.000より小 の範囲で入力してください");
    EXPECT_EQ(Last().caption, "上部構造慣性力作用位置の設定");
    EXPECT_EQ(Commit(dialog, 1, 2, "0").text, "0.000");
    EXPECT_EQ(Commit(dialog, 1, 1, "99.999").text, "99.999");
    EXPECT_EQ(dialog.Result(), (pier::InertiaPositionPresenter::Heights{99.999, 0.0}));
}

TEST_F(ColumnGridPresenters, EquivalentCoefficientsHaveOneRowBeforeEditionThreeAndTwoFromIt) {
    struct Case {
        int edition;
        int rows;
        const char* caption;
        std::vector<std::string> rowTitles;
    };
    // The row count includes two heading rows, so editions 0 and 2 have one value row and editions
    // 3 and 4 have two, one per type. Edition 4 also changes the dialog's caption.
    const Case cases[] = {{0, 3, "等価水平震度", {"等価水平震度"}},
                          {2, 3, "等価水平震度", {"等価水平震度"}},
                          {3, 4, "等価水平震度", {"ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"}},
                          {4, 4, "設計水平震度", {"ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"}}};
    pier::EquivalentKhPresenter::Coefficients values{};
    values[0][1] = {0.7, 1.2};  // bridge axis, end side: type I, type II
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        pier::EquivalentKhPresenter dialog;
        dialog.CopyIn(c.edition, {true, false}, values);
        const editgrid::Layout layout = dialog.BuildLayout();
        EXPECT_EQ(dialog.Caption(), std::string(c.caption));
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.fixedRows, 2);
        for (std::size_t t = 0; t < c.rowTitles.size(); ++t) EXPECT_EQ(layout.Text(2 + static_cast<int>(t), 0), c.rowTitles[t]);
        // Row 2 has a height entry of its own only when it is the single value row.
        EXPECT_EQ(layout.rowHeightTimes.count(2) != 0, c.rows == 3);
        EXPECT_EQ(layout.Text(0, 3), "橋軸直角方向");
        EXPECT_EQ(layout.Text(1, 2), "終点方向");
        EXPECT_EQ(layout.Text(2, 2), "0.70");
        EXPECT_EQ(layout.Text(2, 3), "-");
        if (c.rows == 4) {
            EXPECT_EQ(layout.Text(3, 2), "1.20");
        }
        // With one value row, row 3 does not exist and must not be editable.
        EXPECT_EQ(dialog.CanEdit(3, 1), c.rows == 4);
        EXPECT_FALSE(dialog.CanEdit(2, 4));
    }
}

TEST_F(ColumnGridPresenters, AnEquivalentCoefficientIsBelowAThousandAndADirectionOutOfUseKeepsItsValues) {
    pier::EquivalentKhPresenter::Coefficients values{};
    // These belong to the direction switched off below; the grid shows dashes for them, yet they
    // must come back unchanged in the result.
    values[1][0] = {0.4, 0.9};
    pier::EquivalentKhPresenter dialog;
    dialog.CopyIn(4, {true, false}, values);
    EXPECT_EQ(Commit(dialog, 2, 1, "0").text, "0.00");
    // Row 3, column 2 is type II on the end side of the bridge axis, read back below as [0][1][1].
    EXPECT_EQ(Commit(dialog, 3, 2, "999.99").text, "999.99");
    const editgrid::Edit refused = Commit(dialog, 2, 2, "1000");
    EXPECT_TRUE(refused.cancel);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(Last().text, "0.00以上1000.00より小 の範囲で入力してください");
    EXPECT_EQ(Last().caption, "等価水平震度の設定");
    // A cell of the direction out of use takes nothing.
    EXPECT_EQ(Commit(dialog, 2, 3, "0.5").text, "-");
    const pier::EquivalentKhPresenter::Coefficients& result = dialog.Result();
    EXPECT_EQ(result[0][0][0], 0.0);
    EXPECT_EQ(result[0][1][1], 999.99);
    // Neither the dash display nor the attempted 0.5 has overwritten the hidden direction's
    // coefficients.
    EXPECT_EQ(result[1][0][0], 0.4);
    EXPECT_EQ(result[1][0][1], 0.9);
}

}  // namespace
