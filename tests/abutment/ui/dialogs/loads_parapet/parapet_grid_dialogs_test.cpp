// The parapet's two small grids, "土圧係数の設定" and "任意荷重": their layout, which cells edit, the
// ranges, the edits that end with the focus where no check may run, and where each cell lands.

#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "platform/core/message_service.h"

#include "loads_parapet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using abutment::ui::ParapetAnyloadPresenter;
using abutment::ui::ParapetEpCoefPresenter;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;
using loads_parapet_test::kToOk;

// Rows and columns count the headings, so the first cell that can be edited is (1, 1) and holds
// values[0][0].
struct GridEditCase {
    int row, col;
    const char* typed;
    const char* message;  // empty: taken
    const char* shown;    // the cell afterwards
};

// Each case sends one edit through ValidateEdit with the focus going to OK, where the range check
// runs. It then compares the message, the cancel flag, the text and, for a refusal, the stored
// value.
template <class Presenter, class Block>
void CheckGridEdits(Block& block, const GridEditCase* begin, const GridEditCase* end) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    for (const GridEditCase* c = begin; c != end; ++c) {
        // A fresh copy for each case keeps an accepted value from reaching the next one. In the
        // first grid "0" is taken in cell (1, 1), yet the later refusal of "1000" there must show
        // 0.300 again. The presenter writes into the copy it was given, which is why the copy is
        // read afterwards.
        Block copy = block;
        Presenter grid(copy);
        const double before = copy.values[c->row - 1][c->col - 1];
        messages.Clear();
        // The edit carries data both ways: ValidateEdit reads the typed text, replaces it with
        // what the cell is to show and sets cancel when it refuses.
        editgrid::Edit edit{c->row, c->col, c->typed};
        grid.ValidateEdit(edit, kToOk);
        const std::string message = messages.Shown().empty() ? "" : messages.Shown().back().text;
        EXPECT_EQ(message, c->message) << c->typed;
        EXPECT_EQ(edit.cancel, !std::string(c->message).empty()) << c->typed;
        EXPECT_EQ(edit.text, c->shown) << c->typed;
        if (edit.cancel) EXPECT_EQ(copy.values[c->row - 1][c->col - 1], before) << "a refused value is never stored";
    }
}

TEST(ParapetGridDialogs, TheRangesOfBothGrids) {
    abutment::ui::ParapetEpCoefBlock ep;
    ep.values = {{{0.3, 0.5}, {15.0, 0.0}}};
    // KA includes 0 and excludes 1000, while δ excludes both ends. Text that is no number is
    // refused with the same range message, and the cell returns to its stored value.
    const GridEditCase epCases[] = {
        {1, 1, "0", "", "0.000"},
        {1, 2, "999.999", "", "999.999"},
        {1, 1, "1000", "0.000以上1000.000より小 の範囲で入力してください", "0.300"},
        {2, 1, "90", "-90.00より大90.00より小 の範囲で入力してください", "15.00"},
        {2, 2, "-90", "-90.00より大90.00より小 の範囲で入力してください", "0.00"},
        {2, 2, "89.99", "", "89.99"},
        {2, 1, "abc", "-90.00より大90.00より小 の範囲で入力してください", "15.00"},
    };
    CheckGridEdits<ParapetEpCoefPresenter>(ep, std::begin(epCases), std::end(epCases));

    // The values keep their defaults, so a refused cell returns to zero in the format of its row:
    // "0.0" for H and "0.000" for y.
    abutment::ui::ParapetAnyloadBlock load;
    const GridEditCase loadCases[] = {
        {1, 1, "-10000000", "", "-10000000.0"},
        {1, 2, "10000000", "-10000000.0以上10000000.0より小 の範囲で入力してください", "0.0"},
        {2, 1, "9999.999", "", "9999.999"},
        {2, 2, "10000", "0.000以上10000.000より小 の範囲で入力してください", "0.000"},
    };
    CheckGridEdits<ParapetAnyloadPresenter>(load, std::begin(loadCases), std::end(loadCases));
    // Unit system 0 changes H's format to two decimals, in the cell and in the message. The bounds
    // remain the same numbers.
    load.unitSystem = 0;
    const GridEditCase gravCases[] = {{1, 1, "10000000", "-10000000.00以上10000000.00より小 の範囲で入力してください", "0.00"}};
    CheckGridEdits<ParapetAnyloadPresenter>(load, std::begin(gravCases), std::end(gravCases));
}

TEST(ParapetGridDialogs, TheSameValueAgainAndEditsLeftUncheckedAreNeverStoredOutOfRange) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    // With the focus in these places the edit is dropped: no check, no message and no cancel, and
    // the cell shows its stored value again.
    for (const fields::FocusPlace::Kind place :
         {fields::FocusPlace::Self, fields::FocusPlace::CancelButton, fields::FocusPlace::Nowhere}) {
        abutment::ui::ParapetEpCoefBlock ep;
        ep.values = {{{0.3, 0.5}, {15.0, 0.0}}};
        ParapetEpCoefPresenter grid(ep);
        // "1000" is out of range and "0.4" is within it, and both have to be dropped. Accepting
        // the second would mean storing a value that had not been through the check.
        for (const char* typed : {"1000", "0.4"}) {
            editgrid::Edit edit{1, 1, typed};
            grid.ValidateEdit(edit, {place, -1});
            EXPECT_FALSE(edit.cancel);
            EXPECT_EQ(edit.text, "0.300") << typed;
            EXPECT_DOUBLE_EQ(ep.values[0][0], 0.3) << typed;
        }
        abutment::ui::ParapetAnyloadBlock load;
        ParapetAnyloadPresenter anyload(load);
        editgrid::Edit edit{2, 2, "10000"};
        anyload.ValidateEdit(edit, {place, -1});
        EXPECT_DOUBLE_EQ(load.values[1][1], 0.0);
    }
    // One check after the loop covers the edits made for all three places.
    EXPECT_TRUE(messages.Shown().empty());

    // The value stored already: shown again in its format, no check (a stored value outside the range,
    // from an older file, is not refused by retyping it).
    abutment::ui::ParapetEpCoefBlock ep;
    // 1500 is beyond KA's bound of 1000. Typing it again counts as no change, so it passes without
    // a message even with the focus on OK and is only rewritten with three decimals.
    ep.values = {{{1500.0, 0.5}, {15.0, 0.0}}};
    ParapetEpCoefPresenter grid(ep);
    editgrid::Edit edit{1, 1, "1500.0"};
    grid.ValidateEdit(edit, kToOk);
    EXPECT_FALSE(edit.cancel);
    EXPECT_EQ(edit.text, "1500.000");
    EXPECT_TRUE(messages.Shown().empty());
}

// The layout is built from the block without a window, so the headings, formats, alignment and the
// cells that can be edited are checked as plain data.
TEST(ParapetGridDialogs, LayoutHeadingsAndTheEditableBlock) {
    abutment::ui::ParapetAnyloadBlock load;
    // Each row has its own format: -3.0 keeps one decimal in the H row, and 1.25 becomes 1.250 in
    // the y row.
    load.values = {{{12.5, -3.0}, {1.25, 0.5}}};
    ParapetAnyloadPresenter grid(load);
    const editgrid::Layout layout = grid.BuildLayout();
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.fixedRows, 1);
    EXPECT_EQ(layout.fixedCols, 1);
    // The parentheses are needed because the macro would otherwise take the commas between the
    // braces as separators of its arguments.
    EXPECT_EQ(layout.colWidths, (std::vector<int>{1770, 1650, 1650}));
    EXPECT_TRUE(layout.mergeRows.empty() && layout.mergeCols.empty());
    EXPECT_EQ(layout.Text(0, 1), "前面鉄筋計算用");
    EXPECT_EQ(layout.Text(0, 2), "背面鉄筋計算用");
    EXPECT_EQ(layout.Text(1, 0), "作用力 H(kN)");
    EXPECT_EQ(layout.Text(2, 0), "作用位置 y(m)");
    // Layout cells count the headings, so Text(1, 2) shows values[0][1] and Text(2, 1) shows
    // values[1][0].
    EXPECT_EQ(layout.Text(1, 2), "-3.0");
    EXPECT_EQ(layout.Text(2, 1), "1.250");
    EXPECT_EQ(layout.AlignOf(1, 1), editgrid::kRight);
    EXPECT_EQ(layout.AlignOf(1, 0), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(0, 1), editgrid::kCentre);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 1);
    // All nine cells are tried: a cell can be edited only when it is in neither the heading row
    // nor the heading column.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_EQ(grid.CanEdit(row, col), row > 0 && col > 0) << row << col;

    abutment::ui::ParapetEpCoefBlock ep;
    // The presenter exists only for this statement. The layout is held by value and can be read
    // after it is gone.
    const editgrid::Layout epLayout = ParapetEpCoefPresenter(ep).BuildLayout();
    EXPECT_EQ(epLayout.Text(1, 0), "主働土圧係数 KA");
    EXPECT_EQ(epLayout.Text(2, 0), "壁面摩擦角 δ(度)");
    EXPECT_EQ(epLayout.Text(0, 2), "地震時");
}

// Each cell lands in the field its row and column name: a distinct value per cell, read back from
// the parapet record after the opener's OK.
TEST(ParapetGridDialogs, EveryCellLandsInItsOwnFieldThroughTheOpener) {
    AllDoneDocument fixture;
    const std::int32_t before = DoneBits(fixture.Model());
    forms::ScriptedOpener opener;
    // The answer runs a real presenter on the opener's own block, so the values pass through the
    // typed text, the check and the cell index before the opener writes them to the model.
    opener.Answer<abutment::ui::ParapetEpCoefBlock>("CParapetEpCoefDlg", [](abutment::ui::ParapetEpCoefBlock& b) {
        ParapetEpCoefPresenter grid(b);
        for (auto [row, col, typed] : {std::tuple{1, 1, "0.11"}, std::tuple{1, 2, "0.22"}, std::tuple{2, 1, "33"},
                                       std::tuple{2, 2, "-44"}}) {
            editgrid::Edit edit{row, col, typed};
            grid.ValidateEdit(edit, kToOk);
        }
        return forms::kIdOk;
    });
    opener.Answer<abutment::ui::ParapetAnyloadBlock>("CParapetAnyloadDlg", [](abutment::ui::ParapetAnyloadBlock& b) {
        ParapetAnyloadPresenter grid(b);
        for (auto [row, col, typed] : {std::tuple{1, 1, "101"}, std::tuple{1, 2, "-202"}, std::tuple{2, 1, "3.03"},
                                       std::tuple{2, 2, "4.04"}}) {
            editgrid::Edit edit{row, col, typed};
            grid.ValidateEdit(edit, kToOk);
        }
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment::ui::EditParapetEpCoef(opener, fixture.document));
    ASSERT_TRUE(abutment::ui::EditParapetAnyload(opener, fixture.document));
    const abutment::CParapetInfo& parapet = fixture.Model().GetParapetInfo();
    EXPECT_DOUBLE_EQ(parapet.m_dKA, 0.11);
    EXPECT_DOUBLE_EQ(parapet.m_dKEA, 0.22);
    EXPECT_DOUBLE_EQ(parapet.m_dDelta, 33.0);
    EXPECT_DOUBLE_EQ(parapet.m_dDeltaE, -44.0);
    // Here the column selects the entry of m_anyloads and the row selects H or y. Cell (1, 2) with
    // -202 therefore lands in m_anyloads[1].m_dH, and cell (2, 1) with 3.03 in m_anyloads[0].m_dY.
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[0].m_dH, 101.0);  // "前面鉄筋計算用"
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[1].m_dH, -202.0);  // "背面鉄筋計算用"
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[0].m_dY, 3.03);
    EXPECT_DOUBLE_EQ(parapet.m_anyloads[1].m_dY, 4.04);
    // The two openers together clear only the two lowest bits.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x3);
    EXPECT_TRUE(fixture.document.IsModified());

    // Cancel is tried on a new document because the first already holds 101 in this cell.
    // Comparing with the earlier bits relies on both fixtures starting out the same.
    AllDoneDocument untouched;
    forms::ScriptedOpener cancel;
    cancel.Answer<abutment::ui::ParapetAnyloadBlock>("CParapetAnyloadDlg", [](abutment::ui::ParapetAnyloadBlock& b) {
        b.values[0][0] = 5.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditParapetAnyload(cancel, untouched.document));
    EXPECT_DOUBLE_EQ(untouched.Model().GetParapetInfo().m_anyloads[0].m_dH, 0.0);
    EXPECT_EQ(DoneBits(untouched.Model()), before);
}

}  // namespace
