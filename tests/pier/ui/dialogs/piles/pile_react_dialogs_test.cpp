// What the pile-reaction dialogs decide, without their windows: the grids of 697 (per pile row) and
// 698 (per pile), which cells may be edited, the range check of a reaction and what happens when it
// cannot be asked, where Enter moves the current cell, and the options of dialog 264 on both pages.

#include "pier/ui/dialogs/piles/pile_react_dialog_presenter.h"
#include "pier/ui/dialogs/piles/pile_react_row_presenter.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using fields::FocusPlace;
using pier::ui::PileReactRowPresenter;
using RowKind = PileReactRowPresenter::Kind;

// Reactions of rows of the given pile counts; pile j of row i has R = 100 i + j, H = R / 10, M = R / 100.
PileReactRowBlock Block(std::vector<int> piles, std::int32_t pileHead = 1, std::int32_t editMode = 1) {
    PileReactRowBlock block;
    block.pileHeadOption = pileHead;
    block.editMode = editMode;
    block.title = "ケース1";
    for (std::size_t r = 0; r < piles.size(); ++r) {
        CPileRowReactInfo row;
        row.SetSize(piles[r]);
        for (int j = 0; j < piles[r]; ++j) {
            const double R = 100.0 * static_cast<double>(r + 1) + j;
            row.SetReact(j, CPileReactInfo{});
            CPileReactInfo react;
            react.m_dR = R;
            react.m_dH = R / 10;
            react.m_dM = R / 100;
            row.SetReact(j, react);
        }
        block.reacts.AddRow(row);
    }
    return block;
}

CPileReactInfo React(const PileReactRowPresenter& p, int row, int index) {
    CPileReactInfo react;
    p.Reacts().GetReact(row, index, react);
    return react;
}

const FocusPlace kInGrid{FocusPlace::Control, PileReactRowPresenter::kGridId};

class PileReactDialogs : public ::testing::Test {
protected:
    PileReactDialogs() : scope(messages) {}
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(PileReactDialogs, ThePerPileGridNamesEachPilesRowAndPlace) {
    PileReactRowBlock block = Block({3, 2});
    PileReactRowPresenter p(RowKind::PerPile698, block, 1);
    const editgrid::Layout layout = p.BuildLayout();
    EXPECT_EQ(layout.rows, 6);
    EXPECT_EQ(layout.cols, 5);
    EXPECT_EQ(layout.fixedCols, 2);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{600, 600, 1000, 1000, 1000}));
    const char* expected[][2] = {{"1 列", "1 列"}, {"1 列", "2 列"}, {"1 列", "3 列"}, {"2 列", "1 列"}, {"2 列", "2 列"}};
    for (int line = 1; line <= 5; ++line) {
        EXPECT_EQ(layout.Text(line, 0), expected[line - 1][0]) << line;
        EXPECT_EQ(layout.Text(line, 1), expected[line - 1][1]) << line;
    }
    EXPECT_EQ(layout.Text(0, 2), "Ｒ(kN)");
    EXPECT_EQ(layout.Text(0, 4), "Ｍ(kN･m)");
    // Pile 2 of row 2: R 201, H 20.1, M 2.01 in "%10.1f".
    EXPECT_EQ(layout.Text(5, 2), "201.0");
    EXPECT_EQ(layout.Text(5, 3), "20.1");
    EXPECT_EQ(layout.Text(5, 4), "2.0");
    EXPECT_EQ(layout.AlignOf(5, 2), editgrid::kRight);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 2);

    // Enter after M on line 3 (the last pile of row 1) goes on to R of line 4.
    EXPECT_EQ(p.NextCell(3, 4), std::make_pair(4, 2));
    EXPECT_EQ(p.NextCell(3, 2), std::make_pair(3, 3));
    EXPECT_EQ(p.NextCell(5, 4), std::make_pair(5, 4)) << "the last line keeps the current cell";
}

TEST_F(PileReactDialogs, ThePerRowGridInGravitationalUnitsAndEnterOnItsLastLine) {
    PileReactRowBlock block = Block({2, 2, 2});
    PileReactRowPresenter p(RowKind::PerRow697, block, 0);
    const editgrid::Layout layout = p.BuildLayout();
    EXPECT_EQ(layout.rows, 4);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{600, 1200, 1200, 1200}));
    EXPECT_EQ(layout.Text(0, 0), "列");
    EXPECT_EQ(layout.Text(0, 1), "Ｒ(tf)");
    EXPECT_EQ(layout.Text(0, 3), "Ｍ(tf･m)");
    EXPECT_EQ(layout.Text(3, 0), "3");
    EXPECT_EQ(layout.Text(3, 1), "300.00");
    EXPECT_EQ(layout.Text(2, 2), "20.00");
    EXPECT_EQ(p.NextCell(1, 3), std::make_pair(2, 1));
    // Enter after the last entry column of the last line stays on that line.
    EXPECT_EQ(p.NextCell(3, 3), std::make_pair(3, 3));

    // A typed value with Enter: stored and the move is told once.
    p.PressEnter();
    editgrid::Edit edit{3, 3, "7.5"};
    p.ValidateEdit(edit, kInGrid);
    EXPECT_FALSE(edit.cancel);
    EXPECT_EQ(edit.text, "7.50");
    EXPECT_EQ(React(p, 2, 0).m_dM, 7.5);
    EXPECT_EQ(p.TakeMove(), std::make_optional(std::make_pair(3, 3)));
    EXPECT_FALSE(p.TakeMove().has_value());
}

TEST_F(PileReactDialogs, WithoutPileHeadForcesHAndMShowDashesAndOnlyRIsEdited) {
    PileReactRowBlock block = Block({2}, /*pileHead=*/0);
    for (RowKind kind : {RowKind::PerRow697, RowKind::PerPile698}) {
        PileReactRowPresenter p(kind, block, 1);
        const int r = p.FirstEntryColumn();
        const editgrid::Layout layout = p.BuildLayout();
        EXPECT_EQ(layout.Text(1, r + 1), "-");
        EXPECT_EQ(layout.Text(1, r + 2), "-");
        EXPECT_EQ(layout.AlignOf(1, r + 1), editgrid::kCentre);
        EXPECT_TRUE(p.CanEdit(1, r));
        EXPECT_FALSE(p.CanEdit(1, r + 1));
        EXPECT_FALSE(p.CanEdit(1, r + 2));
        EXPECT_FALSE(p.CanEdit(0, r)) << "the heading";
        EXPECT_FALSE(p.CanEdit(1, r - 1)) << "the row numbers";
        // Enter after R goes to the next line at once.
        EXPECT_EQ(p.NextCell(1, r), kind == RowKind::PerPile698 ? std::make_pair(2, r) : std::make_pair(1, r));
    }
}

TEST_F(PileReactDialogs, AReactionIsCheckedAgainstTenMillionWhenTheFocusAllowsIt) {
    PileReactRowBlock block = Block({2, 1});
    PileReactRowPresenter p(RowKind::PerPile698, block, 1);
    struct Case {
        const char* typed;
        bool passes;
    };
    for (const Case c : {Case{"10000000", true}, Case{"-10000000", true}, Case{"10000000.1", false},
                         Case{"-10000001", false}}) {
        editgrid::Edit edit{2, 3, c.typed};
        p.ValidateEdit(edit, kInGrid);
        EXPECT_EQ(edit.cancel, !c.passes) << c.typed;
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "-10000000.0 から 10000000.0 の範囲で入力してください");
    // Pile 2 of row 1 took the last passing value.
    EXPECT_EQ(React(p, 0, 1).m_dH, -10000000.0);
    EXPECT_TRUE(p.IsChanged());
}

TEST_F(PileReactDialogs, TheSameValueTypedAgainChangesNothing) {
    PileReactRowBlock block = Block({2});
    PileReactRowPresenter p(RowKind::PerRow697, block, 1);
    editgrid::Edit edit{1, 1, " 100.00"};
    p.ValidateEdit(edit, kInGrid);
    EXPECT_FALSE(edit.cancel);
    EXPECT_EQ(edit.text, "100.0");
    EXPECT_FALSE(p.IsChanged());
    EXPECT_TRUE(messages.Shown().empty());
}

// Nothing may be asked while the focus is on Cancel, on the dialog or outside the program: a value
// within the bounds is kept without marking the dialog changed, one outside them never reaches the
// reactions.
TEST_F(PileReactDialogs, AnUncheckedEditKeepsOnlyAValueWithinTheBounds) {
    for (const FocusPlace focus : {FocusPlace{FocusPlace::CancelButton, 2}, FocusPlace{FocusPlace::Self, -1},
                                   FocusPlace{FocusPlace::Nowhere, -1}}) {
        PileReactRowBlock block = Block({2});
        PileReactRowPresenter p(RowKind::PerRow697, block, 1);
        editgrid::Edit beyond{1, 1, "99999999"};
        p.ValidateEdit(beyond, focus);
        EXPECT_FALSE(beyond.cancel);
        EXPECT_EQ(beyond.text, "100.0");
        EXPECT_EQ(React(p, 0, 0).m_dR, 100.0);
        editgrid::Edit within{1, 2, "-55.5"};
        p.ValidateEdit(within, focus);
        EXPECT_EQ(React(p, 0, 0).m_dH, -55.5);
        EXPECT_FALSE(p.IsChanged());
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PileReactDialogs, ALookOnlyRunRefusesEveryEditAndClosesWithClose) {
    PileReactRowBlock block = Block({2, 2}, 1, /*editMode=*/0);
    block.direction = 1;
    PileReactRowPresenter p(RowKind::PerPile698, block, 1);
    EXPECT_EQ(p.CancelCaption(), "閉じる");
    EXPECT_EQ(p.DirectionText(), "橋軸直角方向");
    EXPECT_EQ(p.BitmapId(), 299);
    for (int col = 0; col < 5; ++col) EXPECT_FALSE(p.CanEdit(1, col)) << col;
    PileReactRowBlock editable = Block({1});
    EXPECT_EQ(PileReactRowPresenter(RowKind::PerRow697, editable, 1).CancelCaption(), "キャンセル");
    EXPECT_EQ(PileReactRowPresenter(RowKind::PerRow697, editable, 1).BitmapId(), 290);
}

TEST_F(PileReactDialogs, TheTwoBoxesSetBothPagesAndCancelAsksOnlyAfterAChange) {
    PileReactSheetPresenter sheet;
    for (int d = 0; d < 2; ++d) sheet.Page(d).SetUp(1, d, 1, 1, 1);
    pier::ui::PileReactDialogPresenter dialog(sheet);
    dialog.CopyIn(1, 1);
    EXPECT_TRUE(dialog.OnCancel());
    EXPECT_TRUE(messages.Shown().empty());
    dialog.SetSameRowReaction(false);
    dialog.SetPileHeadForces(false);
    // The pages now open 698 without H and M: a row dialog sees both.
    for (int d = 0; d < 2; ++d) {
        PileReactPagePresenter& page = sheet.Page(d);
        EXPECT_EQ(page.Level2(), 1);
        EXPECT_EQ(page.Direction(), d);
        std::string opened;
        std::int32_t pileHead = -1;
        page.SetReactsOf(&pier::ui::PierPileReacts);
        page.AddRecord(std::make_unique<pier::CTarvoSafetyLV2PileResult>());
        page.RunRowDialog(1, [&](const char* name, int, PileReactRowBlock& b) {
            opened = name;
            pileHead = b.pileHeadOption;
            return false;
        });
        EXPECT_EQ(opened, "CPileReact698Dlg") << d;
        EXPECT_EQ(pileHead, 0) << d;
    }
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.OnCancel());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
}

}  // namespace
